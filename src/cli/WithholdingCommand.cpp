// The withholding command: one employee's pay period through the
// calculation engine, from options or from an employee of a client file,
// printing every current-period amount. Nothing is stored.
#include "cli/CliCommand.h"

#include "core/data/CityRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/EmployeeRules.h"
#include "core/data/StateRec.h"
#include "core/data/TaxTableCheck.h"
#include "core/payroll/CalcEngine.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/Numbers.h"
#include "core/util/States.h"

#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Reads the records of a shipped table file, read-only.
template <typename Rec> std::vector<Rec> ReadTableFile(const QString& path) {
    TRecordSet rs;
    rs.SetRecSize(sizeof(Rec));
    rs.SetFileName(path);
    rs.SetFileOpenMode(omOpenRead);
    rs.SetAutoCreate(false);
    try {
        rs.OpenRecSet();
    } catch (const ERecordSetException& e) {
        throw ECustomException(e.Message() + QStringLiteral("~Unable to read %1.").arg(path));
    }
    std::vector<Rec> recs;
    ReadEachRecord<Rec>(rs, [&](const Rec& rec) { recs.push_back(rec); });
    rs.CloseRecSet();
    return recs;
}

// No amount, hours or count of a pay period is negative, infinite or "nan".
double Amount(TCli& cli, const QString& name, double fallback = 0) {
    const QString text = cli.TakeOption(name);
    if (text.isEmpty()) return fallback;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A client file holds amounts of nine digits before the point at most.
    if (!ok || !std::isfinite(value) || value < 0 || value >= 1e9)
        throw ECliUsage(
            QStringLiteral("%1 needs a number from 0 to 999999999.99").arg(name).toStdString());
    return value;
}

int Count(TCli& cli, const QString& name, int fallback = 0) {
    const QString text = cli.TakeOption(name);
    if (text.isEmpty()) return fallback;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        throw ECliUsage(
            QStringLiteral("%1 needs a whole number of 0 or more").arg(name).toStdString());
    return value;
}

// Hours of a pay period from the weekly standard hours.
double PeriodHours(double weeklyHours, int frequency) {
    const int periods = PeriodsPerYear(frequency);
    return periods > 0 ? weeklyHours * 52 / periods : 0.0;
}

const char* const kFrequencies[] = {"weekly", "biweekly", "semimonthly", "monthly"};

// Rate fields the options fill with something other than a rate to store:
// the wages of the period, and an overtime rate derived for no overtime hours.
struct TNoRates {
    bool RegularRate = false;
    bool OverTimeRate = false;
};

// The employee of the options. Anything not given is zero, as in a new record.
TNoRates EmployeeFromOptions(TCli& cli, TEmployeeRec& e) {
    TNoRates noRates;
    TEmployeeRec::InitNew(e);
    const QString frequency = cli.TakeOption(QStringLiteral("--frequency"));
    e.Frequency = 1;
    if (!frequency.isEmpty()) {
        e.Frequency = 0;
        for (int f = 1; f <= 4; ++f)
            if (frequency == QLatin1String(kFrequencies[f - 1]))
                e.Frequency = static_cast<std::uint8_t>(f);
        if (e.Frequency == 0)
            throw ECliUsage("--frequency is weekly, biweekly, semimonthly or monthly");
    }
    const QString status = cli.TakeOption(QStringLiteral("--status"));
    if (status.isEmpty() || status == QLatin1String("single"))
        e.Single = true;
    else if (status == QLatin1String("married"))
        e.Married = true;
    else if (status == QLatin1String("hoh"))
        e.HOH = true;
    else
        throw ECliUsage("--status is single, married or hoh");

    const double wages = Amount(cli, QStringLiteral("--wages"), -1);
    if (wages >= 0) {
        // Wages of the period as one unit of regular time.
        e.RegularRate = wages;
        e.RegularTime = 1;
        noRates.RegularRate = true;
    } else {
        e.RegularRate = Amount(cli, QStringLiteral("--rate"));
        e.RegularTime = Amount(cli, QStringLiteral("--hours"));
    }
    e.OverTimeRate = Amount(cli, QStringLiteral("--overtime-rate"), -1);
    e.OverTime = Amount(cli, QStringLiteral("--overtime-hours"));
    if (e.OverTimeRate < 0) {
        e.OverTimeRate = e.RegularRate * 1.5;
        noRates.OverTimeRate = e.OverTime == 0;
    }
    e.ToDate(tdBonus, iCur) = Amount(cli, QStringLiteral("--bonus"));
    e.ToDate(tdTips, iCur) = Amount(cli, QStringLiteral("--tips"));

    e.FW4Process = cli.TakeFlag(QStringLiteral("--w4-2020"));
    e.FW4Box2c = cli.TakeFlag(QStringLiteral("--step2c"));
    e.FW4Box3 = Amount(cli, QStringLiteral("--credits"));
    e.FW4Box4a = Amount(cli, QStringLiteral("--other-income"));
    e.FW4Box4b = Amount(cli, QStringLiteral("--deductions"));
    e.FedWithAllow = Count(cli, QStringLiteral("--allowances"));
    e.FedAddTax = Amount(cli, QStringLiteral("--additional"));
    e.FedWithExempt = cli.TakeFlag(QStringLiteral("--no-withholding"));

    const QString state = cli.TakeOption(QStringLiteral("--state"));
    if (!state.isEmpty()) {
        const int index = StateIndex(state);
        if (index >= kStateCount)
            throw ECustomException(QStringLiteral("\"%1\" is not a state code.").arg(state));
        e.WorkState = StateCode(index + 1);
        e.WorkStateNum = index + 1;
    }
    e.StWithAllow = Count(cli, QStringLiteral("--state-allowances"));
    e.StAddTax = Amount(cli, QStringLiteral("--state-additional"));
    e.Plan401kPct = Amount(cli, QStringLiteral("--401k"));
    const QString birth = cli.TakeOption(QStringLiteral("--birth-date"));
    // The age it gives decides catch-up limits: a date that never was is refused.
    if (!birth.isEmpty() && !IsValidDate(birth))
        throw ECliUsage(QStringLiteral("--birth-date needs a date MM/DD/YYYY, not \"%1\"")
                            .arg(birth)
                            .toStdString());
    e.DateOfBirth = birth;
    e.ToDate(tdTPSPTaxable, iCur) = Amount(cli, QStringLiteral("--sick-pay-third-party"));
    return noRates;
}

// Year-to-date inputs: a few by friendly names, any item by its own name
// ("--ytd-FICAEarnings").
const struct {
    const char* option;
    int item;
} kYearToDateAliases[] = {
    {"--ytd-fica-wages", tdFICAEarnings},    {"--ytd-fica-tax", tdFICATax},
    {"--ytd-medicare-wages", tdMedEarnings}, {"--ytd-futa-wages", tdFUTAEarnings},
    {"--ytd-futa-tax", tdFUTALib},           {"--ytd-unemp-wages", tdUnempEarning},
    {"--ytd-unemp-tax", tdUnempTax},         {"--ytd-disb-wages", tdDisbEarnings},
    {"--ytd-disb-tax", tdDisbTax},           {"--ytd-401k", tdPlan401k},
};

void YearToDateOptions(TCli& cli, TEmployeeRec& e) {
    for (const auto& a : kYearToDateAliases)
        e.ToDate(a.item, iYtd) = Amount(cli, QLatin1String(a.option), e.ToDate(a.item, iYtd));
    for (int item = 0; item < tdItemCount; ++item) {
        const QString name = QStringLiteral("--ytd-") + QLatin1String(ToDateItemName(item));
        e.ToDate(item, iYtd) = Amount(cli, name, e.ToDate(item, iYtd));
    }
}

// The items the engine writes; the hours-paid group is posting's.
bool EngineItem(int item) {
    return item < tdAllocatedTip || item > tdOtherTimePaid;
}

QString FormatAmount(double v) {
    // An amount with fractions of a cent (a year to date given that way) shows
    // its digits rather than hiding them.
    return RoundDec(v, 2) == v ? FormatFixed(v, 2) : QString::number(v, 'f', 6);
}

int Withholding(TCli& cli) {
    const QString file = cli.TakeOption(QStringLiteral("--file"));
    const QString employee = cli.TakeOption(QStringLiteral("--employee"));
    if (file.isEmpty() != employee.isEmpty()) throw ECliUsage("--file and --employee go together");

    TProgram& program = cli.Program();
    const TFederalRec federal = program.Data().FederalRec;
    TaxTableCheck::CheckAll(program.Paths().FederalTableFile(), federal,
                            program.Paths().StateTableFile(), program.Paths().CityTableFile());
    const std::vector<TStateRec> states =
        ReadTableFile<TStateRec>(program.Paths().StateTableFile());
    const std::vector<TCityRec> cities = ReadTableFile<TCityRec>(program.Paths().CityTableFile());

    auto emp = std::make_unique<TEmployeeRec>();
    TNoRates noRates;
    auto company = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*company);
    company->IncludeTips = true;
    if (!file.isEmpty()) {
        bool ok = false;
        const int record = employee.toInt(&ok);
        if (!ok) throw ECliUsage("--employee needs the record number \"employees list\" shows");
        if (!cli.OpenClient(file)) return 1;
        const TDataModule& dm = cli.Data();
        if (record < 1 || record > dm.RSEmployee.RecordCount())
            throw ECustomException(
                QStringLiteral("The client has no employee record %1.").arg(record));
        // Copies: the client's own records are left exactly as they are.
        dm.RSEmployee.ReadRecordAt(record, emp.get(), sizeof *emp);
        *company = dm.CompanyRec;
        // As the automatic run: hours entered stand, else the standard ones.
        const double hours = Amount(cli, QStringLiteral("--hours"), -1);
        if (hours >= 0) emp->RegularTime = hours;
        if (emp->RegularTime == 0) emp->RegularTime = PeriodHours(emp->StdRegTime, emp->Frequency);
        if (emp->OverTime == 0) emp->OverTime = PeriodHours(emp->StdOverTime, emp->Frequency);
    } else {
        noRates = EmployeeFromOptions(cli, *emp);
    }
    YearToDateOptions(cli, *emp);
    cli.ExpectNoMore();
    // The ranges guard rates as they are stored, which these are not.
    auto checked = std::make_unique<TEmployeeRec>(*emp);
    if (noRates.RegularRate) checked->RegularRate = 0;
    if (noRates.OverTimeRate) checked->OverTimeRate = 0;
    EmployeeRules::CheckPlausible(*checked);

    TStateRec noState;
    TStateRec::InitNew(noState);
    TCityRec noCity;
    TCityRec::InitNew(noCity);
    const TCalcLookup lookup{[&](int n) -> const TStateRec& {
                                 return n >= 1 && n <= int(states.size()) ? states[n - 1] : noState;
                             },
                             [&](int n) -> const TCityRec& {
                                 return n >= 1 && n <= int(cities.size()) ? cities[n - 1] : noCity;
                             }};
    // An employee of a client is computed as the automatic run does; one of
    // the options has no recurring amounts to apply.
    if (file.isEmpty())
        RecalculateEmployee(*emp, *company, federal, lookup);
    else
        CalculateEmployee(*emp, *company, federal, lookup);

    if (cli.Options().Json) {
        QJsonObject amounts;
        for (int item = 0; item < tdItemCount; ++item)
            if (EngineItem(item))
                amounts.insert(QLatin1String(ToDateItemName(item)), emp->ToDate(item, iCur));
        cli.PrintJson(QJsonObject{
            {"frequency", emp->Frequency >= 1 && emp->Frequency <= 4
                              ? QJsonValue(QLatin1String(kFrequencies[emp->Frequency - 1]))
                              : QJsonValue()},
            {"workState", emp->WorkState.Str()},
            {"amounts", amounts}});
    } else {
        for (int item = 0; item < tdItemCount; ++item)
            if (EngineItem(item))
                cli.Out() << QStringLiteral("%1 %2\n")
                                 .arg(QLatin1String(ToDateItemName(item)), -18)
                                 .arg(FormatAmount(emp->ToDate(item, iCur)), 14);
        cli.Out().flush();
    }
    return 0;
}

std::vector<TOptionSpec> WithholdingOptions() {
    std::vector<TOptionSpec> options{
        {"--file", "FILE", "a client file; with --employee, compute one of its employees"},
        {"--employee", "REC", "the record number \"employees list\" shows"},
        {"--hours", "H", "regular hours of the period (with --file: instead of the standard ones)"},
        {"--frequency", "weekly|biweekly|semimonthly|monthly", "pay frequency (default: weekly)"},
        {"--status", "single|married|hoh", "filing status (default: single)"},
        {"--wages", "N", "wages of the period, instead of --rate and --hours"},
        {"--rate", "R", "regular hourly rate"},
        {"--overtime-rate", "R", "overtime rate (default: 1.5 times the rate)"},
        {"--overtime-hours", "H", "overtime hours"},
        {"--bonus", "N", "bonus of the period"},
        {"--tips", "N", "tips of the period"},
        {"--w4-2020", "", "a 2020 or later Form W-4"},
        {"--step2c", "", "Form W-4 step 2(c) is checked"},
        {"--credits", "N", "Form W-4 step 3 amount"},
        {"--other-income", "N", "Form W-4 step 4(a) amount"},
        {"--deductions", "N", "Form W-4 step 4(b) amount"},
        {"--allowances", "N", "federal allowances (Form W-4 before 2020)"},
        {"--additional", "N", "additional federal withholding"},
        {"--no-withholding", "", "exempt from federal withholding"},
        {"--state", "CODE", "work state"},
        {"--state-allowances", "N", "state allowances"},
        {"--state-additional", "N", "additional state withholding"},
        {"--401k", "PCT", "401(k) deferral percent"},
        {"--birth-date", "MM/DD/YYYY", "date of birth"},
        {"--sick-pay-third-party", "N", "taxable third-party sick pay of the period"},
    };
    for (const auto& a : kYearToDateAliases)
        options.push_back(
            {QLatin1String(a.option), QStringLiteral("N"),
             QStringLiteral("year to date: ") + QLatin1String(ToDateItemName(a.item))});
    options.push_back(
        {QStringLiteral("--ytd-"), QStringLiteral("N"),
         QStringLiteral("year to date of any item by its name (--ytd-FICAEarnings)")});
    return options;
}

const TCliRegistration registration({
    {"withholding"},
    "",
    "compute one employee's pay period (taxes, deductions, net pay); nothing is stored",
    Withholding,
    WithholdingOptions(),
});

} // namespace
