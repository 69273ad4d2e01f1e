#include "CycleFixture.h"

#include "core/payroll/PayPeriod.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"

namespace {

const char* const kNewMonth =
    "The pay date you have entered starts a new month~and there are employees with "
    "accumulated month-to-date~totals from a previous month.~~Do you want to process this "
    "payroll anyway?~~";
const char* const kNewQuarter =
    "The pay date you have entered starts a new quarter~and there are employees with "
    "accumulated quarter-to-date~totals from a previous quarter.~~Do you want to process this "
    "payroll anyway?~~";

TEST(PayPeriod, ValidationRefusesTheFirstFaultyFieldWithItsMessage) {
    const struct {
        const char *from, *to, *pay, *start;
        bool generateChk;
        const char *field, *message; // field nullptr: accepted
    } cases[] = {
        {"01/06/2025", "01/12/2025", "01/17/2025", "0", false, nullptr, nullptr},
        {"12/22/2025", "12/28/2025", "12/31/2025", "", false, nullptr, nullptr},
        {"12/29/2025", "12/31/2025", "12/31/2025", "1001", true, nullptr, nullptr},
        {"02/30/2025", "01/12/2025", "bad", "0", true, "PayDateFrom",
         "The starting pay period date is invalid."},
        {"01/06/2025", "  /  /    ", "01/17/2025", "0", false, "PayDateTo",
         "The ending pay period date is invalid."},
        {"01/06/2025", "01/06/2025", "01/17/2025", "0", false, "PayDateTo",
         "The ending pay period date is invalid."},
        {"01/06/2025", "01/05/2025", "01/17/2025", "0", false, "PayDateTo",
         "The ending pay period date cannot be~before the starting pay period date."},
        {"01/06/2025", "01/12/2025", "  /  /    ", "0", false, "PayDate",
         "The pay date is invalid"},
        {"12/22/2025", "12/28/2025", "01/01/2026", "0", false, "PayDate",
         "The pay date must be within calendar year 2025"},
        {"12/16/2024", "12/22/2024", "12/31/2024", "0", false, "PayDate",
         "The pay date must be within calendar year 2025"},
        {"01/06/2025", "01/12/2025", "01/11/2025", "0", false, "PayDate",
         "The pay date cannot be before~the ending pay period date."},
        {"01/06/2025", "01/12/2025", "01/17/2025", "0", true, "StartChkNum",
         "The starting check number cannot be \"0\"~when generate checks has been selected."},
        {"01/06/2025", "01/12/2025", "01/17/2025", "12x", true, "StartChkNum",
         "The starting check number cannot be \"0\"~when generate checks has been selected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.pay + " " + c.start);
        const TPayPeriodEntry entry{c.from, c.to, c.pay, c.start, 0};
        if (!c.field) {
            EXPECT_NO_THROW(ValidatePayPeriod(entry, c.generateChk));
            continue;
        }
        try {
            ValidatePayPeriod(entry, c.generateChk);
            ADD_FAILURE() << "accepted";
        } catch (const EFieldException& e) {
            EXPECT_EQ(e.FieldName(), c.field);
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(PayPeriod, FieldsShownAsWrongWhileTyping) {
    // Unlike the validation, every faulty field is marked at once, and an end
    // equal to the start is not marked.
    const struct {
        const char *from, *to, *pay, *start;
        bool generateChk;
        TPayPeriodFaults faults;
    } cases[] = {
        {"01/06/2025", "01/12/2025", "01/17/2025", "0", false, {}},
        {"01/06/2025", "01/06/2025", "01/06/2025", "1", true, {}},
        {"  /  /    ", "01/12/2025", "01/17/2025", "0", true, {true, false, false, true}},
        {"01/06/2025", "01/05/2025", "01/04/2025", "7", true, {false, true, true, false}},
        {"12/22/2025", "12/28/2025", "01/02/2026", "", false, {false, false, true, false}},
        {"01/06/2025", "  /  /    ", "  /  /    ", "x", false, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.pay + " " + c.start);
        const TPayPeriodFaults f =
            PayPeriodFaults({c.from, c.to, c.pay, c.start, 0}, c.generateChk);
        EXPECT_EQ(f.PayDateFrom, c.faults.PayDateFrom);
        EXPECT_EQ(f.PayDateTo, c.faults.PayDateTo);
        EXPECT_EQ(f.PayDate, c.faults.PayDate);
        EXPECT_EQ(f.StartChkNum, c.faults.StartChkNum);
    }
}

TEST(PayPeriod, StartingCheckNumberStepsWithinItsField) {
    const struct {
        const char* text;
        int step;
        const char* result;
    } cases[] = {
        {"1001", 1, "1002"}, {"1001", -1, "1000"}, {"0", -1, "0"},          {"", 1, "1"},
        {"abc", -1, "0"},    {"-5", 1, "0"},       {"999999", 1, "999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepStartCheckNumber(c.text, c.step), c.result) << c.text << " " << c.step;
}

TEST(PayPeriod, NewMonthAndNewQuarterFollowTheLastPostedMonthAndCurrentQuarter) {
    const struct {
        int lastPostedMonth, currentQuarter;
        const char* payDate;
        bool newMonth, newQuarter;
    } cases[] = {
        {0, 0, "05/02/2025", false, false}, // nothing posted yet, quarter closed
        {4, 2, "04/30/2025", false, false},
        {4, 2, "05/02/2025", true, false},
        {6, 2, "07/03/2025", true, true},
        {3, 1, "03/31/2025", false, false},
        {3, 1, "04/01/2025", true, true},
        {12, 4, "10/01/2025", true, false},
        {1, 4, "01/10/2025", false, true},
        {1, 5, "01/10/2025", false, true}, // a damaged quarter always asks
        {1, -1, "01/10/2025", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.payDate) + " after month " + std::to_string(c.lastPostedMonth) +
                     ", quarter " + std::to_string(c.currentQuarter));
        TCompanyRec company;
        ZeroRecord(company);
        company.LastPostedMonth = c.lastPostedMonth;
        company.CurrentQuarter = c.currentQuarter;
        EXPECT_EQ(StartsNewMonth(company, c.payDate), c.newMonth);
        EXPECT_EQ(StartsNewQuarter(company, c.payDate), c.newQuarter);
    }
}

class PayPeriodFile : public CycleFixture {
protected:
    const TPayPeriodEntry entry{"07/07/2025", "07/13/2025", "07/18/2025", "2001", 2};

    void SetUp() override {
        CycleFixture::SetUp();
        TCompanyRec& c = Dm().CompanyRec;
        c.LastPostedMonth = 6;
        c.CurrentQuarter = 2;
        c.StartChkNum = 500;
        Dm().RSCompany.PostRec();
    }
    void ExpectStoredPeriodUnchanged() {
        Reopen();
        const TCompanyRec& c = Dm().CompanyRec;
        EXPECT_FALSE(IsValidDate(c.PayDate));
        EXPECT_EQ(c.StartChkNum, 500);
        EXPECT_EQ(c.PayFrequencyFilter, 0);
    }
};

TEST_F(PayPeriodFile, AcceptedPeriodIsStoredAfterTheQuestionsOfTheEnabledClosings) {
    // Both closings possible: both questions, declining the second keeps the file as it was.
    QStringList asked;
    QList<bool> answers = {true, false};
    const auto goOn = [&](const QString& question) {
        asked << question;
        return answers.takeFirst();
    };
    EXPECT_FALSE(ProcessPayPeriod(Dm(), entry, true, true, goOn));
    EXPECT_EQ(asked, (QStringList{kNewMonth, kNewQuarter}));
    EXPECT_TRUE(prompt.Shown.isEmpty()) << "the command asks, not the pay period";
    ExpectStoredPeriodUnchanged();
    // Without anyone to ask, the question is declined.
    EXPECT_FALSE(ProcessPayPeriod(Dm(), entry, true, false, {}));
    ExpectStoredPeriodUnchanged();

    // With the closings done (their items disabled) nothing is asked.
    asked.clear();
    EXPECT_TRUE(ProcessPayPeriod(Dm(), entry, false, false, goOn));
    EXPECT_TRUE(asked.isEmpty());
    Reopen();
    const TCompanyRec& c = Dm().CompanyRec;
    EXPECT_EQ(c.PayDateFrom.Str(), "07/07/2025");
    EXPECT_EQ(c.PayDateTo.Str(), "07/13/2025");
    EXPECT_EQ(c.PayDate.Str(), "07/18/2025");
    EXPECT_EQ(c.StartChkNum, 2001);
    EXPECT_EQ(c.PayFrequencyFilter, 2);
}

TEST_F(PayPeriodFile, RefusedEntriesAndBrowseModeChangeNothing) {
    TPayPeriodEntry bad = entry;
    bad.PayDate = "07/12/2025";
    EXPECT_THROW(ProcessPayPeriod(Dm(), bad, false, false, {}), EFieldException);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    ExpectStoredPeriodUnchanged();

    // A second program holding the set opens it browse-only.
    TDataModule other;
    other.SetTableFiles(program->Paths().StateTableFile(), program->Paths().CityTableFile());
    ASSERT_TRUE(other.OpenClientFile(File()));
    ASSERT_TRUE(other.RSEmployee.BrowseOnly());
    try {
        ProcessPayPeriod(other, entry, false, false, {});
        ADD_FAILURE() << "browse mode accepted";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "Function is not executable in browse mode.");
    }
    other.CloseClientFile();
    ExpectStoredPeriodUnchanged();
}

TEST_F(PayPeriodFile, CancellingTheEntryKeepsWhatWasTypedButBlanksThePayDate) {
    CancelPayPeriodEntry(Dm(), entry);
    Reopen();
    const TCompanyRec& c = Dm().CompanyRec;
    EXPECT_EQ(c.PayDateFrom.Str(), "07/07/2025");
    EXPECT_EQ(c.PayDate.Str(), "  /  /    ");
    EXPECT_EQ(c.StartChkNum, 2001);
    EXPECT_EQ(PayPeriodEntryOf(c).PayFrequencyFilter, 2);
}

// "All" pays every frequency a whole period of its own, whatever the dates:
// a period of another length pays those employees for time not worked.
TEST_F(PayPeriodFile, AllAsksBeforePayingFrequenciesThePeriodDoesNotFit) {
    const auto paid = [](int frequency, double rate = 20) {
        return [=](TEmployeeRec& e) {
            e.Frequency = frequency;
            e.RegularRate = rate;
        };
    };
    SetEmployees({paid(1), paid(2), paid(4), paid(3, 0)}); // no rate: not paid
    const struct {
        const char* from;
        const char* to;
        int filter;
        QStringList misfits;
    } cases[] = {
        {"07/07/2025", "07/13/2025", 0, {"biweekly", "monthly"}},
        {"07/07/2025", "07/20/2025", 0, {"weekly", "monthly"}},
        {"07/01/2025", "07/31/2025", 0, {"weekly", "biweekly"}},
        {"07/07/2025", "07/13/2025", 1, {}}, // one frequency: nothing else is paid
    };
    for (const auto& c : cases) {
        const TPayPeriodEntry period{c.from, c.to, "08/01/2025", "2001", c.filter};
        EXPECT_EQ(FrequenciesNotFitting(Dm(), period), c.misfits) << c.from << "-" << c.to;
    }

    const TPayPeriodEntry week{"07/07/2025", "07/13/2025", "07/18/2025", "2001", 0};
    prompt.Answers = {id::No};
    EXPECT_FALSE(ProcessPayPeriod(Dm(), week, false, false, {}));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(
        "The pay period from 07/07/2025 to 07/13/2025 lasts 7 days, but the frequency \"All\" "
        "also pays the biweekly and monthly employees"))
        << prompt.Shown[0].Text.toStdString();
    EXPECT_EQ(prompt.Shown[0].Flags, mb::YesNo | mb::IconWarning | mb::DefButton1);
    ExpectStoredPeriodUnchanged();
    // A warning: unanswered, the period goes on.
    EXPECT_TRUE(ProcessPayPeriod(Dm(), week, false, false, {}));
}

} // namespace
