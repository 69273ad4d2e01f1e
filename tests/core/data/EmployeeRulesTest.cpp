#include "core/data/EmployeeRules.h"
#include "core/util/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using TFailure = std::pair<std::string, std::string>; // message, field

const std::string DuplicateMessage =
    "There already exists an employee with the same~social security number in the database.";

struct TSetup {
    TEmployeeRec Rec;
    TCompanyRec Company;
    TEmployeeContext Context;
};

std::unique_ptr<TSetup> ValidSetup() {
    auto s = std::make_unique<TSetup>();
    TEmployeeRec& r = s->Rec;
    TEmployeeRec::InitNew(r);
    r.FirstName = "Maria";
    r.MiddleName = "Elena";
    r.LastName = "Lopez";
    r.Address = "12 Main St";
    r.City = "Newark";
    r.State = "NJ";
    r.ZipCode = "07102";
    r.EmployeeNum = 7;
    r.WorkState = "NJ";
    r.PhoneNumber = "973-555-1212";
    r.Gender = u'F';
    r.SocSecNum = "078-05-1120";
    r.Department = "Sales";
    r.Position = "Clerk";
    r.EmailAddress = "maria@example.com";
    r.DirDeposit = true;
    r.BankAcctNum = "123456789";
    r.BankRouting = "021000021";
    r.EmployeeID = "E7";
    r.AccountType = "Checking";
    r.DateOfBirth = "07/04/1990";
    r.DateHired = "01/15/2020";
    r.DatePromoted = "  /  /    "; // the untouched date edit
    r.Frequency = 1;
    r.Single = true;
    r.RegularRate = 12.5;
    r.OverTimeRate = 18.75;
    r.StdRegTime = 40;
    TCompanyRec::InitNew(s->Company);
    s->Context.OtherSocSecNums = {"212-34-5678", "301-22-4444"};
    s->Context.CityNames = {"NONE", "NEWARK"};
    return s;
}

TFailure FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EFieldException& e) {
        return {e.Message().toStdString(), e.FieldName().toStdString()};
    }
    return {};
}

TFailure Validate(const TSetup& s) {
    return FailureOf([&] { EmployeeRules::Validate(s.Rec, s.Company, s.Context); });
}

TFailure ValidateNew(const TSetup& s) {
    return FailureOf([&] { EmployeeRules::ValidateNew(s.Rec, s.Company, s.Context); });
}

struct TBreak {
    std::function<void(TSetup&)> Apply;
    std::string Message;
    std::string Field;
};

// One case per rule of the employee window, in the order the rules are checked.
const std::vector<TBreak>& EditBreaks() {
    static const std::vector<TBreak> breaks = {
        {[](TSetup& s) { s.Rec.FirstName = " "; }, "Employee's first name is missing", "FirstName"},
        {[](TSetup& s) { s.Rec.LastName = ""; }, "Employee's last name is missing", "LastName"},
        {[](TSetup& s) { s.Rec.Address = ""; }, "Employee's street address is missing", "Address"},
        {[](TSetup& s) { s.Rec.City = ""; }, "Employee's City name is missing", "City"},
        {[](TSetup& s) { s.Rec.State = "ZZ"; }, "Employee's state name is missing", "State"},
        {[](TSetup& s) { s.Rec.ZipCode = "0710"; }, "Employee's Zip Code is invalid", "ZipCode"},
        {[](TSetup& s) { s.Rec.EmployeeNum = 0; }, "Employee number is missing", "EmployeeNum"},
        {[](TSetup& s) { s.Rec.WorkState = ""; }, "Employee's Work State name is missing",
         "WorkState"},
        {[](TSetup& s) { s.Rec.PhoneNumber = "973-555-121"; },
         "Employee's telephone number is invalid", "PhoneNumber"},
        {[](TSetup& s) { s.Rec.Gender = u' '; }, "Employee's gender is missing", "Gender"},
        {[](TSetup& s) { s.Rec.SocSecNum = "666-12-3456"; },
         "Employee's social security number is invalid. Enter it as nine digits in the form "
         "212-56-7890.",
         "SocSecNum"},
        {[](TSetup& s) { s.Rec.SocSecNum = "301-22-4444"; }, DuplicateMessage, "SocSecNum"},
        {[](TSetup& s) { s.Rec.Department = ""; }, "Employee's department name is missing",
         "Department"},
        {[](TSetup& s) { s.Rec.Position = ""; }, "Employee's department position name is missing",
         "Position"},
        {[](TSetup& s) { s.Rec.EmailAddress = "maria@"; }, "E-mail address is invalid",
         "EmailAddress"},
        {[](TSetup& s) { s.Rec.BankAcctNum = ""; }, "Bank account number is missing",
         "BankAcctNum"},
        {[](TSetup& s) { s.Rec.BankRouting = "021000022"; },
         "Bank Routing Transit Number is invalid", "BankRouting"},
        {[](TSetup& s) { s.Rec.EmployeeID = ""; }, "Employee identification string is missing",
         "EmployeeID"},
        {[](TSetup& s) { s.Rec.AccountType = ""; }, "Account type is missing", "AccountType"},
        {[](TSetup& s) { s.Rec.DateOfBirth = "02/30/1990"; }, "Employee's date of birth is invalid",
         "DateOfBirth"},
        {[](TSetup& s) { s.Rec.DateHired = "13/01/2020"; }, "Employee's date hired is invalid",
         "DateHired"},
        {[](TSetup& s) { s.Rec.DatePromoted = "01/01/20"; },
         "Employee's date of last promotion is invalid", "DatePromoted"},
        {[](TSetup& s) { s.Rec.DateOfRaise = "x"; }, "Employee's date of last raise is invalid",
         "DateOfRaise"},
        {[](TSetup& s) { s.Rec.DateReviewed = "00/10/2024"; },
         "Employee's date of last review is invalid", "DateReviewed"},
        {[](TSetup& s) { s.Rec.DateNextRev = "06/31/2025"; },
         "Employee's date of next review is invalid", "DateNextRev"},
        {[](TSetup& s) { s.Rec.DateSuspend = "02/29/2025"; },
         "Employee's date suspended is invalid", "DateSuspend"},
        {[](TSetup& s) { s.Rec.DateSuspEnds = "05/32/2025"; },
         "Employee's date suspension ends is invalid", "DateSuspEnds"},
        {[](TSetup& s) {
             s.Rec.DateSuspend = "";
             s.Rec.DateSuspEnds = "05/01/2025";
         },
         "Date suspension ends has a valid entry~however, date suspended is invalid",
         "DateSuspend"},
        {[](TSetup& s) {
             s.Rec.DateSuspend = "05/01/2025";
             s.Rec.DateSuspEnds = "  /  /    ";
         },
         "Date suspended has a valid entry, however~date suspension ends is invalid",
         "DateSuspEnds"},
        {[](TSetup& s) {
             s.Rec.DateSuspend = "05/10/2025";
             s.Rec.DateSuspEnds = "05/01/2025";
         },
         "Date suspended is after the date suspension ends.", "DateSuspend"},
        {[](TSetup& s) { s.Rec.Frequency = 0; }, "Employee's payroll frequency is missing",
         "Frequency"},
        {[](TSetup& s) { s.Rec.Single = false; }, "You must check one of the Marital Status boxes",
         "Single"},
        {[](TSetup& s) { s.Rec.RegularRate = 0; }, "Employee's hourly or daily rate is missing",
         "RegularRate"},
        {[](TSetup& s) { s.Rec.OverTimeRate = 0; },
         "Employee's hourly or daily over-time rate is missing", "OverTimeRate"},
        {[](TSetup& s) { s.Rec.StdRegTime = 0; },
         "Employee's standard regular hours/days is missing", "StdRegTime"},
        {[](TSetup& s) {
             s.Rec.OtherRateDesc = "";
             s.Rec.OtherRate = 5;
         },
         "Employee's other rate description is missing", "OtherRateDesc"},
        {[](TSetup& s) {
             s.Rec.OtherRateDesc = "Piece work";
             s.Rec.OtherRate = 0;
         },
         "Employee's other rate amount is missing", "OtherRate"},
    };
    return breaks;
}

} // namespace

TEST(EmployeeRules, FixtureIsValidForBothWindows) {
    const auto s = ValidSetup();
    EXPECT_EQ(Validate(*s), TFailure{});
    EXPECT_EQ(ValidateNew(*s), TFailure{});
}

TEST(EmployeeRules, EachRuleReportsItsMessageAndField) {
    for (const TBreak& b : EditBreaks()) {
        auto s = ValidSetup();
        b.Apply(*s);
        EXPECT_EQ(Validate(*s), (TFailure{b.Message, b.Field})) << b.Message;
    }
}

// A number a message offers as the example must be one the rule takes.
TEST(EmployeeRules, TheSocialSecurityExampleIsAcceptable) {
    for (const TBreak& b : EditBreaks()) {
        if (b.Field != "SocSecNum") continue;
        const QString message = QString::fromStdString(b.Message);
        const qsizetype at = message.indexOf(QStringLiteral("form "));
        if (at < 0) continue;
        auto s = ValidSetup();
        s->Rec.SocSecNum = message.mid(at + 5, 11);
        EXPECT_EQ(Validate(*s), TFailure()) << message.toStdString();
    }
}

// Breaking rule i together with every later rule must still report rule i:
// this checks the whole order, pair by pair. Later breaks are applied first so
// that rule i's own change wins where two touch the same field.
TEST(EmployeeRules, RulesAreCheckedInOrder) {
    const auto& breaks = EditBreaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        auto s = ValidSetup();
        for (std::size_t j = breaks.size(); j-- > i;)
            breaks[j].Apply(*s);
        EXPECT_EQ(Validate(*s).first, breaks[i].Message) << "from rule " << i;
    }
}

// The highlighting names every failing field once, not only the first.
TEST(EmployeeRules, InvalidFieldsListsEveryFailingField) {
    auto s = ValidSetup();
    EXPECT_TRUE(EmployeeRules::InvalidFields(s->Rec, s->Company, s->Context).isEmpty());
    s->Rec.LastName = "";
    s->Rec.SocSecNum = "212-34-5678"; // duplicate only: the number is well formed
    s->Rec.DateSuspend = "05/10/2025";
    s->Rec.DateSuspEnds = "05/01/2025";
    s->Rec.DatePromoted = "13/45/2025";
    s->Rec.OverTimeRate = 0;
    EXPECT_EQ(
        EmployeeRules::InvalidFields(s->Rec, s->Company, s->Context),
        QStringList({"LastName", "SocSecNum", "DatePromoted", "DateSuspend", "OverTimeRate"}));
    // The new-employee window has no promotion or suspension dates.
    EXPECT_EQ(EmployeeRules::InvalidNewFields(s->Rec, s->Company, s->Context),
              QStringList({"LastName", "SocSecNum", "OverTimeRate"}));
}

TEST(EmployeeRules, AcceptedEdgeValues) {
    const std::function<void(TSetup&)> accepted[] = {
        [](TSetup& s) { s.Rec.DateSuspend = s.Rec.DateSuspEnds = "05/01/2025"; },
        [](TSetup& s) { s.Rec.DateResigned = "99/99/9999"; },
        [](TSetup& s) { s.Rec.EmailAddress = "  "; },
        [](TSetup& s) {
            s.Rec.DirDeposit = false;
            s.Rec.BankRouting = "";
            s.Rec.AccountType = "";
        },
        [](TSetup& s) {
            s.Rec.Single = false;
            s.Rec.HOH = true;
        },
        [](TSetup& s) { s.Rec.AccountType = "Savings"; },
    };
    for (const auto& apply : accepted) {
        auto s = ValidSetup();
        apply(*s);
        EXPECT_EQ(Validate(*s), TFailure{});
    }
}

// Values no payroll can have are refused by both windows with the field
// named; the bounds themselves still pass.
TEST(EmployeeRules, ImplausibleValuesAreRefusedWithTheirField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::function<void(TEmployeeRec&)> Apply;
        std::string Field;
    } cases[] = {
        {[](TEmployeeRec& r) { r.RegularRate = -12.5; }, "RegularRate"},
        {[&](TEmployeeRec& r) { r.OverTimeRate = nan; }, "OverTimeRate"},
        {[](TEmployeeRec& r) { r.RegularRate = 1e9; }, "RegularRate"},
        {[](TEmployeeRec& r) { r.StdRegTime = 169; }, "StdRegTime"},
        {[](TEmployeeRec& r) { r.OverTime = -1; }, "OverTime"},
        {[](TEmployeeRec& r) { r.Plan401kPct = 100.01; }, "Plan401kPct"},
        {[](TEmployeeRec& r) { r.FedWithAllow = -2; }, "FedWithAllow"},
        {[](TEmployeeRec& r) { r.StAddTax = -5; }, "StAddTax"},
        {[&](TEmployeeRec& r) { r.ToDate(tdGrossWages, iYtd) = inf; }, "GrossWages[3]"},
        {[&](TEmployeeRec& r) { r.History[tdNetPay][65] = nan; }, "NetPay_Hist[65]"},
    };
    for (const auto& c : cases) {
        auto s = ValidSetup();
        c.Apply(s->Rec);
        EXPECT_EQ(Validate(*s).second, c.Field);
        EXPECT_EQ(ValidateNew(*s).second, c.Field);
        EXPECT_EQ(EmployeeRules::ImplausibleField(s->Rec).toStdString(), c.Field);
        EXPECT_TRUE(EmployeeRules::InvalidFields(s->Rec, s->Company, s->Context)
                        .contains(QString::fromStdString(c.Field)) ||
                    c.Field.find('[') != std::string::npos)
            << c.Field;
    }
    auto s = ValidSetup();
    s->Rec.Plan401kPct = 100;
    s->Rec.StdRegTime = 168;
    s->Rec.RegularRate = 9999.999999;
    s->Rec.OverTimeRate = 0.01;
    EXPECT_EQ(Validate(*s), TFailure{});
    s->Rec.RegularRate = -1;
    EXPECT_EQ(Validate(*s).first,
              "Employee's hourly or daily rate must be from 0 to 9999.999999, not -1");
}

TEST(EmployeeRules, DuplicateSocSecNumOnlyWhenEditedOrNew) {
    auto s = ValidSetup();
    s->Rec.SocSecNum = "212-34-5678";
    s->Context.SocSecNumEdited = false;
    EXPECT_EQ(Validate(*s), TFailure{});
    EXPECT_EQ(ValidateNew(*s), (TFailure{DuplicateMessage, "SocSecNum"}));
    s->Context.SocSecNumEdited = true;
    s->Context.OtherSocSecNums = {" 212-34-5678 "};
    EXPECT_EQ(Validate(*s), (TFailure{DuplicateMessage, "SocSecNum"}));
}

TEST(EmployeeRules, NewEmployeeDifferences) {
    const std::vector<TBreak> cases = {
        {[](TSetup& s) { s.Rec.City = ""; }, "Employee's City, State, and Zip Code are missing",
         "City"},
        {[](TSetup& s) { s.Rec.ZipCode = ""; }, "Employee's Zip Code is missing", "ZipCode"},
        {[](TSetup& s) { s.Rec.ZipCode = "0710"; }, "Employee's Zip Code is invalid", "ZipCode"},
        {[](TSetup& s) { s.Rec.ZipCode = "07102-12"; }, "Employee's Zip+4 is invalid", "ZipCode"},
        {[](TSetup& s) { s.Rec.ZipCode = "071021234"; }, "Employee's Zip+4 is invalid", "ZipCode"},
        {[](TSetup& s) { s.Rec.DateNextRev = "06/31/2025"; },
         "Employee's date of next review is invalid", "DateNextRev"},
        // Dates the new-employee window does not have are not checked.
        {[](TSetup& s) {
             s.Rec.DatePromoted = s.Rec.DateOfRaise = s.Rec.DateReviewed = "x";
             s.Rec.DateSuspend = "05/10/2025";
             s.Rec.DateSuspEnds = "05/01/2025";
         },
         "", ""},
        {[](TSetup& s) { s.Company.PayFrequencyFilter = 1; }, "", ""},
        {[](TSetup& s) { s.Company.PayFrequencyFilter = 2; },
         "This employee's payroll frequency is not consistent with~the current payroll "
         "frequency that is being processed.",
         "Frequency"},
        {[](TSetup& s) {
             s.Company.PayFrequencyFilter = 2;
             s.Rec.Frequency = 0;
         },
         "Employee's payroll frequency is missing", "Frequency"},
        {[](TSetup& s) {
             s.Company.PayFrequencyFilter = 2;
             s.Rec.Single = false;
         },
         "This employee's payroll frequency is not consistent with~the current payroll "
         "frequency that is being processed.",
         "Frequency"},
    };
    for (const TBreak& c : cases) {
        auto s = ValidSetup();
        c.Apply(*s);
        EXPECT_EQ(ValidateNew(*s), (TFailure{c.Message, c.Field})) << c.Message;
    }
    // The employee window ignores the frequency of the payroll in process.
    auto s = ValidSetup();
    s->Company.PayFrequencyFilter = 2;
    EXPECT_EQ(Validate(*s), TFailure{});
}

TEST(EmployeeRules, DerivedFields) {
    auto s = ValidSetup();
    TEmployeeRec& r = s->Rec;
    r.FirstName = " Maria ";
    r.LastName = "Lopez  ";
    r.City = "Newark ";
    r.WorkState = "NJ";
    r.CityName = "NEWARK";
    EmployeeRules::ApplyDerivedFields(r, s->Context);
    EXPECT_EQ(r.FirstName.Str(), "Maria");
    EXPECT_EQ(r.LastName.Str(), "Lopez");
    EXPECT_EQ(r.MiddleInitial.Str(), "E");
    EXPECT_EQ(r.FullName.Str(), "Maria Elena Lopez");
    EXPECT_EQ(r.CityStateZip.Str(), "Newark NJ 07102");
    EXPECT_EQ(r.WorkStateNum, 33);
    EXPECT_EQ(r.CityNum, 2);
    EXPECT_EQ(r.EmployeeAge, 34);

    r.Suffix = "JR";
    r.State = "";
    r.WorkState = "";
    r.CityName = "GOTHAM";
    r.DateOfBirth = "  /  /    ";
    EmployeeRules::ApplyDerivedFields(r, s->Context);
    EXPECT_EQ(r.FullName.Str(), "Maria Elena Lopez JR");
    EXPECT_EQ(r.CityStateZip.Str(), "Newark  07102");
    EXPECT_EQ(r.WorkStateNum, 0);
    EXPECT_EQ(r.CityNum, 0);
    EXPECT_EQ(r.EmployeeAge, 0);

    // Only a non-blank middle name replaces the initial.
    r.MiddleName = "";
    EmployeeRules::ApplyDerivedFields(r, s->Context);
    EXPECT_EQ(r.FullName.Str(), "Maria Lopez JR");
    EXPECT_EQ(r.MiddleInitial.Str(), "E");
}

TEST(EmployeeRules, FullNameFallsBackToMiddleInitialPast43Characters) {
    auto s = ValidSetup();
    TEmployeeRec& r = s->Rec;
    r.FirstName = "Bartholomew";
    r.MiddleName = "Fitzgerald";
    r.LastName = "Worthington Smythe";
    r.Suffix = "J"; // 43 characters in all
    EmployeeRules::ApplyDerivedFields(r, s->Context);
    EXPECT_EQ(r.FullName.Str(), "Bartholomew Fitzgerald Worthington Smythe J");

    r.Suffix = "JR"; // 44
    EmployeeRules::ApplyDerivedFields(r, s->Context);
    EXPECT_EQ(r.FullName.Str(), "Bartholomew F Worthington Smythe JR");
}

TEST(EmployeeRules, OvertimeRateAndRaiseFollowTheEntries) {
    auto s = ValidSetup();
    TEmployeeRec& r = s->Rec;
    r.OverTimeRate = 0;
    r.RegularRate = 12.5;
    EmployeeRules::DefaultOverTimeRate(r);
    EXPECT_DOUBLE_EQ(r.OverTimeRate, 18.75);
    r.RegularRate = 20;
    EmployeeRules::DefaultOverTimeRate(r);
    EXPECT_DOUBLE_EQ(r.OverTimeRate, 18.75);

    r.CurrSalary = 1200;
    r.AmtOfRaise = 7;
    EmployeeRules::UpdateAmtOfRaise(r);
    EXPECT_DOUBLE_EQ(r.AmtOfRaise, 7);
    r.PrevSalary = 1000;
    EmployeeRules::UpdateAmtOfRaise(r);
    EXPECT_DOUBLE_EQ(r.AmtOfRaise, 200);
}

namespace {
// Column e holds amounts scaled by e + 1 so that columns cannot be mixed up;
// the totals start from a sentinel that must be overwritten.
std::unique_ptr<TEmployeeRec> TotalsFixture() {
    auto r = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*r);
    for (int e = iCur; e <= iYtd; ++e) {
        const double k = e + 1;
        r->ToDate(tdWages, e) = 100 * k;
        r->ToDate(tdOverTimePay, e) = 20 * k;
        r->ToDate(tdTips, e) = 10 * k;
        r->ToDate(tdUserPay5, e) = 1 * k;
        r->ToDate(tdGTLIAmount, e) = 50 * k;
        r->ToDate(tdPlan401k, e) = 5 * k;
        r->ToDate(tdNonQualPlan, e) = 2 * k;
        r->ToDate(tdFICATax, e) = 6 * k;
        r->ToDate(tdFederalTax, e) = 10 * k;
        r->ToDate(tdHealthIns, e) = 3 * k;
        r->ToDate(tdUserDeduct5, e) = 1 * k;
        r->ToDate(tdFICALib, e) = 6 * k;
        r->ToDate(tdFUTALib, e) = 0.25 * k;
        r->ToDate(tdUserLib5, e) = 0.5 * k;
        for (int item : {tdGrossWages, tdPensionPlans, tdTotalDeduct, tdNetPay, tdTotalLib})
            r->ToDate(item, e) = 999;
    }
    return r;
}
} // namespace

TEST(EmployeeRules, RecalcToDateTotals) {
    auto r = TotalsFixture();
    EmployeeRules::RecalcToDateTotals(*r, iMtd, true);
    EXPECT_EQ(r->ToDate(tdGrossWages, iCur), 999);
    EXPECT_EQ(r->ToDate(tdNetPay, iCur), 999);
    for (int e = iMtd; e <= iYtd; ++e) {
        const double k = e + 1;
        EXPECT_DOUBLE_EQ(r->ToDate(tdGrossWages, e), 131 * k) << e;
        EXPECT_DOUBLE_EQ(r->ToDate(tdPensionPlans, e), 7 * k) << e;
        EXPECT_DOUBLE_EQ(r->ToDate(tdTotalDeduct, e), 27 * k) << e;
        EXPECT_DOUBLE_EQ(r->ToDate(tdNetPay, e), 104 * k) << e;
        EXPECT_DOUBLE_EQ(r->ToDate(tdTotalLib, e), 6.75 * k) << e;
    }

    // Without tips in gross pay: 10 less gross and net in every column.
    EmployeeRules::RecalcToDateTotals(*r, iCur, false);
    for (int e = iCur; e <= iYtd; ++e) {
        const double k = e + 1;
        EXPECT_DOUBLE_EQ(r->ToDate(tdGrossWages, e), 121 * k) << e;
        EXPECT_DOUBLE_EQ(r->ToDate(tdNetPay, e), 94 * k) << e;
    }

    // Posting's sums may differ from the recalculated ones by a fraction of a
    // cent: only what shows to the cent counts as changed.
    auto before = std::make_unique<TEmployeeRec>(*r);
    before->ToDate(tdNetPay, iYtd) += 1e-9;
    before->ToDate(tdGrossWages, iQtd) += 0.004;
    EXPECT_EQ(EmployeeRules::ChangedToDateTotals(*before, *r), 0);
    before->ToDate(tdTotalLib, iMtd) += 0.01;
    before->ToDate(tdNetPay, iCur) += 5; // the current period is not a to-date total
    EXPECT_EQ(EmployeeRules::ChangedToDateTotals(*before, *r), 1);

    EXPECT_THROW(EmployeeRules::RecalcToDateTotals(*r, -1, true), std::out_of_range);
    EXPECT_THROW(EmployeeRules::RecalcToDateTotals(*r, 4, true), std::out_of_range);
}
