#include "core/payroll/AutoRun.h"

#include "core/data/EmployeeRules.h"
#include "core/data/StateCoverage.h"
#include "core/data/StateTable.h"
#include "core/data/TaxTableCheck.h"
#include "core/payroll/CalcEngine.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/Eligibility.h"
#include "core/payroll/TableCache.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/storage/Journal.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <cstdint>

namespace {

// Every employee the run will compute must hold values a payroll can have;
// one that does not stops the run before any employee is changed.
void CheckEmployeesToCompute(const TDataModule& dm) {
    ForEachEmployee(dm, [&](const TEmployeeRec& e, int record) {
        if (CheckEligibility(e, dm.CompanyRec) != elEligible) return;
        try {
            EmployeeRules::CheckPlausible(e);
        } catch (const EFieldException& error) {
            throw EFieldException(QStringLiteral("Employee %1 (record %2): %3")
                                      .arg(e.FullName.Str())
                                      .arg(record)
                                      .arg(error.Message()),
                                  error.FieldName());
        }
    });
}

// The hours the run gives an employee: those entered, else the standard ones.
double RunHours(const TEmployeeRec& e) {
    return (e.RegularTime != 0 ? e.RegularTime : PeriodHours(e.StdRegTime, e.Frequency)) +
           (e.OverTime != 0 ? e.OverTime : PeriodHours(e.StdOverTime, e.Frequency));
}

// Asks before paying hours the period's days cannot hold; No is the default.
bool ConfirmHoursBeyondPeriod(const TDataModule& dm) {
    const QStringList names = HoursBeyondPeriod(dm);
    if (names.isEmpty()) return true;
    const int days = PeriodDays(dm.CompanyRec);
    return MsgBox(QStringLiteral("These employees would be paid more hours than the %1-day pay "
                                 "period holds (%2 hours):~%3~~Standard hours or days are per "
                                 "week; the automatic run converts them to the employee's pay "
                                 "frequency.~~Process the payroll anyway?")
                      .arg(days)
                      .arg(days * 24)
                      .arg(names.join(u'~')),
                  QString(), mb::YesNo | mb::IconWarning | mb::DefButton2) == id::Yes;
}

// Computes every eligible employee in file order, numbering the checks.
void ComputeEmployees(TDataModule& dm, const TCalcLookup& lookup, TAutoRunResult& result) {
    TCompanyRec& company = dm.CompanyRec;
    ForEachEmployee(dm, [&](TEmployeeRec& e) {
        if (CheckEligibility(e, company) != elEligible) {
            result.Processed += IsProcessedEmployee(e) ? 1 : 0;
            return;
        }
        ++result.Eligible;
        if (company.StartChkNum > 0) {
            // A damaged record may hold any start; never step past the largest number.
            if (company.LastChkNum < INT32_MAX) ++company.LastChkNum;
            e.CheckNumber = company.LastChkNum;
        }
        // Hours already entered (manual entry) stand; only a 0 is filled in.
        if (e.RegularTime == 0) e.RegularTime = PeriodHours(e.StdRegTime, e.Frequency);
        if (e.OverTime == 0) e.OverTime = PeriodHours(e.StdOverTime, e.Frequency);
        CalculateEmployee(e, company, dm.FederalRec, lookup);
        dm.RSEmployee.PostRec();
        const bool processed = IsProcessedEmployee(e);
        result.Processed += processed ? 1 : 0;
        if (processed && !e.StateExempt) {
            const TStateRec& state = lookup.State(e.WorkStateNum);
            const QString code = state.StateCode.Str();
            if (!StateTable::HasWithholdingRates(state) &&
                StateCoverage::Of(code).Kind != StateCoverage::TKind::NoWageTax &&
                !result.StatesWithoutRates.contains(code))
                result.StatesWithoutRates << code;
        }
    });
}

} // namespace

int PeriodDays(const TCompanyRec& company) {
    const QDate from = ParseMDY(company.PayDateFrom.Str());
    const QDate to = ParseMDY(company.PayDateTo.Str());
    return from.isValid() && to.isValid() && to >= from ? int(from.daysTo(to)) + 1 : 0;
}

QStringList HoursBeyondPeriod(const TDataModule& dm) {
    QStringList names;
    const int days = PeriodDays(dm.CompanyRec);
    if (days == 0) return names;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (CheckEligibility(e, dm.CompanyRec) != elEligible) return;
        const double hours = RunHours(e);
        if (hours > days * 24.0)
            names << QStringLiteral("%1: %2 hours")
                         .arg(e.FullName.Str().trimmed())
                         .arg(hours, 0, 'f', 2);
    });
    return names;
}

QString AutoRunReport(const TAutoRunResult& result) {
    const auto employees = [](int n) {
        return n == 1 ? QStringLiteral("1 employee") : QStringLiteral("%1 employees").arg(n);
    };
    QString text = QStringLiteral("The automatic run computed %1: %2 paid")
                       .arg(employees(result.Eligible))
                       .arg(result.Processed);
    const int unpaid = result.Eligible - result.Processed;
    if (unpaid > 0)
        text += unpaid == 1 ? QStringLiteral(", 1 without pay")
                            : QStringLiteral(", %1 without pay").arg(unpaid);
    return text + QStringLiteral(".~Print the reports and checks, then post the payroll.");
}

double PeriodHours(double weeklyHours, int frequency) {
    switch (frequency) {
    case 1:
        return weeklyHours;
    case 2:
        return weeklyHours * 52 / 26;
    case 3:
        return weeklyHours * 52 / 24;
    case 4:
        return weeklyHours * 52 / 12;
    default:
        return 0;
    }
}

TAutoRunResult RunAutomatic(TDataModule& dm) {
    TAutoRunResult result;
    dm.CheckNotBrowseMode();
    if (MsgBox(QStringLiteral("This procedure will automatically process the~payroll based on "
                              "the number of standard regular~and over time hours or days, "
                              "employees' marital~status, and frequency of pay."),
               QString(), mb::OKCancel | mb::IconQuestion) != id::OK)
        return result;
    result.Ran = true;

    TWaitCursor wait;
    TaxTableCheck::CheckAll(QStringLiteral("SALVORA.FTT"), dm.FederalRec, dm.RSState.FileName(),
                            dm.RSCity.FileName());
    CheckEmployeesToCompute(dm);
    if (!ConfirmHoursBeyondPeriod(dm)) {
        result.Ran = false;
        return result;
    }
    TTableCache tables(dm);
    const TCalcLookup lookup = tables.Lookup();
    // A run cut off after some employees would look finished and offer
    // posting a payroll that pays only part of the staff.
    TJournal::RunGuarded(dm, [&] {
        TCompanyRec& company = dm.CompanyRec;
        if (company.StartChkNum > 0) company.LastChkNum = company.StartChkNum - 1;
        ComputeEmployees(dm, lookup, result);
        // A run that leaves nobody computed has nothing waiting to be posted;
        // staying unposted would leave neither Cancel nor Pay Period to go on with.
        company.PayrollPosted = result.Processed == 0;
        dm.RSCompany.PostRec();
    });

    if (result.Eligible == 0)
        MsgBox(QStringLiteral("Unable to find any valid employees for processing"), QString(),
               mb::OK | mb::IconError);
    if (!result.StatesWithoutRates.isEmpty())
        MsgBox(QStringLiteral("No state income tax was withheld for the employees who work in "
                              "%1:~the state tax table holds no withholding rates for %2.~~Enter "
                              "the state's 2025 figures with File > State,~then run the payroll "
                              "again.")
                   .arg(result.StatesWithoutRates.join(QStringLiteral(", ")),
                        result.StatesWithoutRates.size() == 1 ? QStringLiteral("it")
                                                              : QStringLiteral("them")),
               QString(), mb::OK | mb::IconWarning);
    return result;
}
