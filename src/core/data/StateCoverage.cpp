#include "core/data/StateCoverage.h"

namespace {

using StateCoverage::TKind;

struct TRow {
    const char* Code;
    TKind Kind;
    // For a state not shipped: what besides the missing source keeps it out,
    // or, with SourceFound, the only reason.
    const char* Why;
    bool SourceFound;
};

constexpr const char* kNoSource = "no figures from the state's own 2025 publication yet";

// clang-format off
constexpr TRow kRows[] = {
    {"AK", TKind::NoWageTax, nullptr, true},
    {"AL", TKind::NotShipped, "its standard deduction falls in steps as wages rise", false},
    {"AR", TKind::NotShipped, nullptr, false},
    {"AZ", TKind::NotShipped, "withholding is the percentage each employee elects on Form A-4, "
                              "and the record holds one rate for everybody", true},
    {"CA", TKind::NotShipped, "its standard deduction depends on the allowances claimed and low "
                              "wages are exempt", false},
    {"CO", TKind::NotShipped, "its allowance depends on the federal Form W-4 the employee gave",
     false},
    {"CT", TKind::NotShipped, "its withholding codes, phase-out add-back and recapture go beyond "
                              "the Connecticut rules of the calculation", false},
    {"DC", TKind::NotShipped, nullptr, false},
    {"DE", TKind::NotShipped, nullptr, false},
    {"FL", TKind::NoWageTax, nullptr, true},
    {"GA", TKind::NotShipped, "its 2025 rate changed during the year", false},
    {"GU", TKind::NotShipped, "Guam's income tax mirrors the federal tax and is withheld by the "
                              "federal tables", true},
    {"HI", TKind::NotShipped, nullptr, false},
    {"IA", TKind::NotShipped, nullptr, false},
    {"ID", TKind::NotShipped, "its 2025 rate was lowered during the year", false},
    {"IL", TKind::Figures, nullptr, true},
    {"IN", TKind::Figures, nullptr, true},
    {"KS", TKind::NotShipped, nullptr, false},
    {"KY", TKind::Figures, nullptr, true},
    {"LA", TKind::NotShipped, nullptr, false},
    {"MA", TKind::NotShipped, "it also subtracts Social Security, Medicare and retirement "
                              "contributions up to a yearly limit", false},
    {"MD", TKind::NotShipped, "county income tax is withheld with it", false},
    {"ME", TKind::NotShipped, "its standard deduction shrinks as wages rise", false},
    {"MI", TKind::Figures, nullptr, true},
    {"MN", TKind::NotShipped, nullptr, false},
    {"MO", TKind::NotShipped, nullptr, false},
    {"MS", TKind::NotShipped, nullptr, false},
    {"MT", TKind::NotShipped, "its tables have a third one for heads of household, and the "
                              "record holds two", false},
    {"NC", TKind::Figures, nullptr, true},
    {"ND", TKind::NotShipped, nullptr, false},
    {"NE", TKind::NotShipped, nullptr, false},
    {"NH", TKind::NoWageTax, nullptr, true},
    {"NJ", TKind::Figures, nullptr, true},
    {"NM", TKind::NotShipped, nullptr, false},
    {"NV", TKind::NoWageTax, nullptr, true},
    {"NY", TKind::NotShipped, "city taxes, disability and paid family leave go with it", false},
    {"OH", TKind::NotShipped, "school district and municipal income taxes go with it", false},
    {"OK", TKind::NotShipped, nullptr, false},
    {"OR", TKind::NotShipped, "its federal tax subtraction phases out as wages rise", false},
    {"PA", TKind::Figures, nullptr, true},
    {"PR", TKind::NotShipped, "Puerto Rico withholds under its own code and tables", false},
    {"RI", TKind::NotShipped, "its allowance is worth nothing above a wage level", false},
    {"SC", TKind::NotShipped, "it allows no standard deduction to an employee who claims no "
                              "allowances", false},
    {"SD", TKind::NoWageTax, nullptr, true},
    {"TN", TKind::NoWageTax, nullptr, true},
    {"TX", TKind::NoWageTax, nullptr, true},
    {"UT", TKind::NotShipped, "its withholding credit phases out as wages rise", false},
    {"VA", TKind::Figures, nullptr, true},
    {"VI", TKind::NotShipped, "the Virgin Islands' income tax mirrors the federal tax and is "
                              "withheld by the federal tables", true},
    {"VT", TKind::NotShipped, nullptr, false},
    {"WA", TKind::NoWageTax, nullptr, true},
    {"WI", TKind::NotShipped, "its standard deduction falls as wages rise", false},
    {"WV", TKind::NotShipped, "its tables are for two earners and for one, not for single and "
                              "married employees", false},
    {"WY", TKind::NoWageTax, nullptr, true},
};
// clang-format on

QString ReasonOf(const TRow& row) {
    if (row.Kind != TKind::NotShipped) return QString();
    QString reason = row.SourceFound ? QString() : QLatin1String(kNoSource);
    if (row.Why) {
        if (!reason.isEmpty()) reason += QLatin1String("; ");
        reason += QLatin1String(row.Why);
    }
    return reason;
}

} // namespace

StateCoverage::TEntry StateCoverage::Of(const QString& code) {
    for (const TRow& row : kRows)
        if (code.compare(QLatin1String(row.Code), Qt::CaseInsensitive) == 0)
            return {row.Kind, ReasonOf(row)};
    return {TKind::NotShipped, QLatin1String(kNoSource)};
}

QString StateCoverage::Caption(const QString& code) {
    const TEntry entry = Of(code);
    switch (entry.Kind) {
    case TKind::Figures:
        return QStringLiteral("The shipped state file carries this state's 2025 withholding "
                              "figures.");
    case TKind::NoWageTax:
        return QStringLiteral("The shipped state file carries this state for 2025: it taxes no "
                              "wages, so no income tax is withheld.");
    case TKind::NotShipped:
        break;
    }
    return QStringLiteral("Not in the shipped state file for 2025 (%1): enter the state's figures "
                          "before paying wages there.")
        .arg(entry.Reason);
}
