#include "core/payroll/Posting.h"

#include "core/data/EmployeeRules.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/DirectDeposit.h"
#include "core/storage/EmployeeWalk.h"
#include "core/storage/Journal.h"
#include "core/storage/StagedOutput.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Posting {

const QString NothingToPostMessage = QStringLiteral("There is no processed payroll to post.");
const QString HistoryFullQuestion =
    QStringLiteral("You have reached the maximum number of Prior Payroll Periods~that can be "
                   "stored by the program.~~You will not be able to view the current payroll "
                   "once it has been~posted.");
const QString BlankPayDate = QStringLiteral("  /  /    ");

const TPostPayrollText& PostPayrollText() {
    static const TPostPayrollText text{
        QStringLiteral("Salvora Post Current Payroll"),
        QStringLiteral("POST THE CURRENT PAYROLL?"),
        {
            QStringLiteral("This routine will post the current payroll totals to the "
                           "employee's month, "),
            QStringLiteral("quarter and year-to-date accumulation; resets the current payroll "
                           "totals"),
            QStringLiteral("and sets up the program to process a new payroll period."),
            QStringLiteral("Make sure that you have printed the current payroll reports and "
                           "checks "),
            QStringLiteral("and that you have backed-up your data in case of any "
                           "incomplete"),
            QStringLiteral("termination of the payroll process."),
            QStringLiteral("It is recommended that you create a backup on an external drive "
                           "prior"),
            QStringLiteral("to posting the current payroll. The program will create a backup "
                           "on the"),
            QStringLiteral("local drive. If you later discover an error in the processed "
                           "payroll, use the"),
            QStringLiteral("Program's Restore command to revert back to the last un-posted "
                           "payroll."),
        }};
    return text;
}

int MonthOfQuarter(int month) {
    return (month - 1) % 3 + 1;
}

int QuarterOf(int month) {
    return (month - 1) / 3 + 1;
}

int PeriodStepDays(int payFrequencyFilter) {
    switch (payFrequencyFilter) {
    case 2:
        return 14;
    case 3:
        return 15;
    case 4:
        return 30;
    default:
        return 7;
    }
}

void SetHoursPaid(TEmployeeRec& e) {
    if (e.Salaried)
        e.ToDate(tdDaysPaid, iCur) = e.RegularTime;
    else
        e.ToDate(tdHoursPaid, iCur) = e.RegularTime;
    e.ToDate(tdOverTimePaid, iCur) = e.OverTime;
    e.ToDate(tdHolidayPaid, iCur) = e.HolidayTime;
    e.ToDate(tdVacationPaid, iCur) = e.VacationTime;
    e.ToDate(tdSickTimePaid, iCur) = e.SickTime;
    e.ToDate(tdOtherTimePaid, iCur) = e.OtherTime;
}

double FederalLiabilityOf(const TEmployeeRec& e) {
    return e.ToDate(tdFICATax, iCur) + e.ToDate(tdFICALib, iCur) + e.ToDate(tdMedicareTax, iCur) +
           e.ToDate(tdMedicareLib, iCur) + e.ToDate(tdFederalTax, iCur);
}

void AddLiabilities(TCompanyRec& c, int month, int day, double federal, double futa) {
    const int quarter = QuarterOf(month);
    c.F940Amount[13 + quarter] += futa;
    c.F940Amount[18] = c.F940Amount[14] + c.F940Amount[15] + c.F940Amount[16] + c.F940Amount[17];

    const int m = MonthOfQuarter(month);
    c.TaxLibDay(m, day) += federal;
    c.TaxLibQtr() = 0;
    for (int mm = 1; mm <= 3; ++mm) {
        double total = 0;
        for (int d = 1; d <= 31; ++d)
            total += c.TaxLibDay(mm, d);
        c.TaxLibMonth(mm) = total;
        c.TaxLibQtr() += total;
    }

    static const char* const ends[] = {"03/31/2025", "06/30/2025", "09/30/2025", "12/31/2025"};
    c.CurrentQuarter = quarter;
    c.QtrEndDate = ends[quarter - 1];
}

void SavePeriodHistory(TEmployeeRec& e, int slot) {
    e.PPPCheckNumber[slot] = e.CheckNumber;
    // The employer's compensable wages have no history of their own.
    for (int k = 0; k <= tdDisbEarnings; ++k)
        e.History[k][slot] = e.ToDate(k, iCur);
}

void Accumulate(TEmployeeRec& e) {
    for (int k = 0; k < tdItemCount; ++k)
        for (int el = iMtd; el <= iYtd; ++el)
            e.ToDate(k, el) += e.ToDate(k, iCur);
}

int WeeksWorkedFor(const TEmployeeRec& e, bool includeTips, double baseWages) {
    double pay = e.ToDate(tdGrossWages, iCur);
    if (!includeTips) pay += e.ToDate(tdTips, iCur);
    int weeks = 0;
    switch (e.Frequency) {
    case 1:
        weeks = 1;
        break;
    case 2:
    case 3:
        weeks = 2;
        break;
    case 4:
        weeks = 4;
        break;
    default:
        return 0; // no pay frequency, no way to tell the weeks
    }
    const double weekly = pay / (weeks == 1 ? 1 : weeks);
    return RoundDec(weekly, 2) > 0 && weekly >= baseWages ? weeks : 0;
}

void SetW2Entries(TEmployeeRec& e) {
    static const struct {
        TToDateItem item;
        const char* code;
    } plans[] = {{tdPlan401k, "D"},
                 {tdPlan403b, "E"},
                 {tdPlan408k6, "F"},
                 {tdPlan457b, "G"},
                 {tdIRASimple, "S"}};
    for (const auto& plan : plans)
        if (RoundDec(e.ToDate(plan.item, iYtd), 2) > 0) {
            e.FW2Box13Chk[2] = true;
            e.FW2Box12Code[1] = plan.code;
            e.FW2Box12Amt[1] = e.ToDate(plan.item, iYtd);
            break;
        }
    if (e.ToDate(tdGTLIAmount, iYtd) != 0) {
        e.FW2Box12Code[2] = "C";
        e.FW2Box12Amt[2] = e.ToDate(tdGTLIAmount, iYtd);
    }
    if (e.ToDate(tdTPSPGross, iYtd) != 0) {
        e.FW2Box13Chk[3] = true;
        e.FW2Box12Code[3] = "J";
        e.FW2Box12Amt[3] = e.ToDate(tdTPSPGross, iYtd) - e.ToDate(tdTPSPTaxable, iYtd);
    }
}

void ClearCurrentPeriod(TEmployeeRec& e) {
    for (int k = 0; k < tdItemCount; ++k)
        e.ToDate(k, iCur) = 0;
    e.RegularTime = e.OverTime = e.HolidayTime = e.VacationTime = e.SickTime = e.OtherTime = 0;
    e.CheckNumber = 0;
}

namespace {

// BaseWages of every state record (index = state number), read once.
std::vector<double> StateBaseWages(const TDataModule& dm) {
    std::vector<double> wages(std::size_t(std::max(dm.RSState.LastRecord(), 0)) + 1, 0.0);
    ReadEachRecord<TStateRec>(dm.RSState, [&](const TStateRec& state, int record) {
        wages[std::size_t(record)] = state.BaseWages;
    });
    return wages;
}

// The copy of both files as they are before posting, replacing the last one.
// The journal keeps it, so that posting writes the files once.
void LocalBackup(TDataModule& dm, TJournal& journal, const QString& folder) {
    // An empty folder would name the current directory.
    if (folder.isEmpty()) throw std::invalid_argument("posting needs a backup folder");
    // The copy must hold what the user sees, including the records being edited.
    dm.RSCompany.PostRec();
    dm.RSEmployee.PostRec();
    journal.BeginWithCopy(dm, QDir(folder).filePath(QFileInfo(dm.CurrentFileName).fileName()));
}

// After the commit the payroll is posted whatever happens to its bank file;
// one that cannot be written now is written by the next open.
void SettleBankFile(const QString& file, const TCompanyRec& posted) {
    try {
        try {
            StagedOutput::Settle(file, posted);
        } catch (const ECustomException&) {
            StagedOutput::Settle(file, posted); // a passing fault is tried once more at once
        }
    } catch (const ECustomException& e) {
        MsgBox(QStringLiteral("The payroll has been posted, but its direct deposit file %1 could "
                              "not be written:~%2~~It will be written the next time this client "
                              "is opened.")
                   .arg(file, e.Message()),
               QString(), mb::OK | mb::IconWarning);
    }
}

bool ConfirmByPrompt() {
    const TPostPayrollText& text = PostPayrollText();
    return MsgBox(text.Title + u'~' + u'~' + text.Lines.join(u'~'), text.Caption,
                  mb::OKCancel | mb::IconQuestion | mb::DefButton2) == id::OK;
}

} // namespace

QString PostingReport(const TResult& result, const TCompanyRec& company) {
    QString text =
        result.Period > 0
            ? QStringLiteral("The payroll was posted as pay period %1").arg(result.Period)
            : QStringLiteral("The payroll was posted; the pay period history is full, "
                             "so it was not kept");
    text += QStringLiteral(": %1 of %2 employees paid.~Federal tax liability %3, FUTA %4.")
                .arg(result.Processed)
                .arg(result.Employees)
                .arg(FormatFixed(result.FederalLiability, 2), FormatFixed(result.FutaLiability, 2));
    if (!result.DirectDepositFile.isEmpty())
        text += QStringLiteral("~The direct deposit file %1 was written (%2 lines).")
                    .arg(QDir::toNativeSeparators(result.DirectDepositFile))
                    .arg(result.DirectDepositLines);
    return text + QStringLiteral("~~The next pay period runs from %1 to %2.")
                      .arg(company.PayDateFrom.Str(), company.PayDateTo.Str());
}

TResult PostPayroll(TDataModule& dm, const TOptions& options) {
    TResult result;
    dm.CheckNotBrowseMode();
    result.Processed = CountProcessedEmployees(dm);
    if (result.Processed == 0) throw ECustomException(NothingToPostMessage);
    int month = 0, day = 0, year = 0;
    SplitDate(dm.CompanyRec.PayDate, month, day, year);
    if (month == 0) throw ECustomException(QStringLiteral("The pay date is invalid"));

    if (!(options.Confirm ? options.Confirm() : ConfirmByPrompt())) return result;

    int slot = 0;
    if (dm.CompanyRec.PayPeriodCount >= MaxPayPeriods) {
        if (MsgBox(HistoryFullQuestion, QString(),
                   mb::OKCancel | mb::IconQuestion | mb::DefButton2) != id::OK)
            return result;
    } else {
        slot = std::max<int>(dm.CompanyRec.PayPeriodCount, 0) + 1;
    }

    TJournal journal(dm.CurrentFileName);
    LocalBackup(dm, journal, options.BackupFolder);
    const QString bankFileName = DirectDeposit::FileNameOf(dm.CurrentFileName);
    const bool deposits = dm.CompanyRec.DirDeposit;

    {
        TWaitCursor wait;
        TJournal::RunGuarded(dm, journal, [&] {
            const QByteArray bankFile =
                deposits ? DirectDeposit::FileText(dm, result.DirectDepositLines) : QByteArray();
            const int m = MonthOfQuarter(month);
            const std::vector<double> baseWages = StateBaseWages(dm);
            TCompanyRec& company = dm.CompanyRec;
            if (slot > 0) {
                company.PayPeriodCount = slot;
                company.PPPDateFrom[slot] = company.PayDateFrom.Str();
                company.PPPDateTo[slot] = company.PayDateTo.Str();
                company.PPPPayDate[slot] = company.PayDate.Str();
            }
            int paid = 0, paidNJ = 0;
            ForEachEmployee(dm, [&](TEmployeeRec& e) {
                result.FederalLiability += FederalLiabilityOf(e);
                result.FutaLiability += e.ToDate(tdFUTALib, iCur);
                SetHoursPaid(e);
                if (slot > 0) SavePeriodHistory(e, slot);
                Accumulate(e);
                const std::size_t state = std::size_t(std::max(e.WorkStateNum, 0));
                e.WeeksWorked += WeeksWorkedFor(e, company.IncludeTips,
                                                state < baseWages.size() ? baseWages[state] : 0);
                company.StateTaxByMonth[m] += e.ToDate(tdStateTax, iCur);
                if (e.ToDate(tdGrossWages, iCur) > 0) {
                    ++paid;
                    if (e.WorkState.Str().compare(QStringLiteral("NJ"), Qt::CaseInsensitive) == 0)
                        ++paidNJ;
                }
                SetW2Entries(e);
                EmployeeRules::RecalcToDateTotals(e, iCur, company.IncludeTips);
                ClearCurrentPeriod(e);
                dm.RSEmployee.PostRec();
                ++result.Employees;
            });
            AddLiabilities(company, month, day, result.FederalLiability, result.FutaLiability);

            const int step = PeriodStepDays(company.PayFrequencyFilter);
            for (auto* date : {&company.PayDateFrom, &company.PayDateTo}) {
                const QString moved = AddDays(*date, step);
                if (!moved.isEmpty()) *date = moved;
            }
            company.PayDate = BlankPayDate;
            if (company.StartChkNum != 0) company.StartChkNum = company.LastChkNum + 1;
            company.LastPostedMonth = month;
            company.PayrollPosted = true;
            company.EmpCountByMonth[m] = std::max<int>(company.EmpCountByMonth[m], paid);
            company.NJEmpCountByMonth[m] = std::max<int>(company.NJEmpCountByMonth[m], paidNJ);
            dm.RSCompany.PostRec();
            // No bank file of an earlier payroll may stay to be sent again:
            // a payroll without deposits removes it at the commit.
            if (deposits) StagedOutput::Stage(bankFileName, bankFile, company);
        });
        if (deposits) SettleBankFile(bankFileName, dm.CompanyRec);
    }
    if (result.DirectDepositLines > 0) result.DirectDepositFile = bankFileName;
    result.Posted = true;
    result.Period = slot;
    dm.EmployeeListDirty = true;
    if (options.OnPosted) options.OnPosted(month, day);
    return result;
}

} // namespace Posting
