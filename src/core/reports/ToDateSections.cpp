#include "core/reports/ToDateSections.h"

#include "core/util/Text.h"

using ReportLayout::TRow;
using ReportLayout::TSection;

bool IsReported(const TEmployeeRec& e, int element) {
    return e.ToDate(tdGrossWages, element) != 0 || e.ToDate(tdNetPay, element) != 0 ||
           e.ToDate(tdTPSPGross, element) != 0;
}

std::vector<TSection> ToDateSections(const std::vector<const TEmployeeRec*>& employees,
                                     const TCompanyRec& c, int element, TSectionStyle style,
                                     bool yearToDate) {
    const bool own = style == TSectionStyle::Employee || style == TSectionStyle::CustomEmployee;
    const bool custom = style == TSectionStyle::CustomSummary;
    // Totals from the rows rather than the stored gross, deductions and net.
    const bool rowTotals = !own || style == TSectionStyle::CustomEmployee;
    const TEmployeeRec* first = employees.empty() ? nullptr : employees.front();
    const QString st = own && first ? TrimText(first->WorkState) + u' ' : QString();
    auto sum = [&](int item) {
        double total = 0;
        for (const TEmployeeRec* e : employees)
            total += e->ToDate(item, element);
        return total;
    };
    // The processed period keeps its hours in the hour fields; the to-date
    // elements keep them in the hour items.
    const bool current = element == iCur;
    auto hours = [&](double TEmployeeRec::*field, int item, int salaried) {
        double total = 0;
        for (const TEmployeeRec* e : employees) {
            if (!current) {
                total += e->ToDate(item, element);
            } else if (salaried < 0 || bool(e->Salaried) == bool(salaried)) {
                total += e->*field;
            }
        }
        return total;
    };

    TSection earnings{QStringLiteral("Earnings:"), {}, false};
    const bool salaried = first && first->Salaried;
    earnings.Rows.push_back(
        {own ? (salaried ? QStringLiteral("Regular salary") : QStringLiteral("Regular wages"))
         : style == TSectionStyle::Summary ? QStringLiteral("Regular Wages and Salaries")
         : custom                          ? QStringLiteral("Regular wages and salaries")
                                           : QStringLiteral("Regular Wages and salaries"),
         sum(tdWages)});
    const struct {
        const char* Caption;
        int Item;
    } pay[] = {{"Over time pay", tdOverTimePay},
               {"Holiday pay", tdHolidayPay},
               {"Vacation pay", tdVacationPay},
               {"Sick pay", tdSickPay},
               {nullptr, tdOtherTimePay},
               {"Bonuses", tdBonus},
               {"Tips", tdTips},
               {"Dependent care benefits", tdDepCareBen},
               {custom ? "Fringe Benefits" : "Fringe benefits", tdFringeBen}};
    for (const auto& p : pay) {
        QString text = p.Caption ? QString::fromLatin1(p.Caption)
                       : own     ? TrimText(first ? QString(first->OtherRateDesc) : QString())
                                 : QStringLiteral("Other pay");
        earnings.Rows.push_back({text, sum(p.Item)});
    }
    for (int k = 0; k < 5; ++k)
        earnings.Rows.push_back({TrimText(c.UserEarnings[k + 1]), sum(tdUserPay1 + k)});
    double totalEarnings = sum(tdGrossWages);
    if (rowTotals) {
        // The summary adds up its own rows; tips count only where gross pay holds them.
        totalEarnings = 0;
        for (const TRow& r : earnings.Rows)
            totalEarnings += r.Amount;
        if (!c.IncludeTips) totalEarnings -= sum(tdTips);
    }
    earnings.Rows.push_back({QStringLiteral("Total earnings"), totalEarnings, true});

    TSection deductions{QStringLiteral("Deductions:"), {}, false};
    const struct {
        const char* Caption;
        bool State;
        int Item;
    } deduct[] = {{"F.I.C.A. tax", false, tdFICATax},
                  {"Federal income tax", false, tdFederalTax},
                  {"Medicare tax", false, tdMedicareTax},
                  {"state income tax", true, tdStateTax},
                  {"city income tax", true, tdCityTax},
                  {"state unemployment tax", true, tdUnempTax},
                  {"state disability tax", true, tdDisbTax},
                  {"Health insurance", false, tdHealthIns},
                  {"Pension plans contribution", false, tdPensionPlans}};
    for (const auto& d : deduct) {
        QString text = QString::fromLatin1(d.Caption);
        if (d.State) {
            if (!own)
                text[0] = text[0].toUpper();
            else if (d.Item == tdCityTax)
                text = TrimText(first ? QString(first->CityName) : QString()) + u' ' + text;
            else
                text = st + text;
        }
        deductions.Rows.push_back({text, sum(d.Item)});
    }
    for (int k = 0; k < 5; ++k)
        deductions.Rows.push_back({TrimText(c.UserDeduct[k + 1]), sum(tdUserDeduct1 + k)});
    double totalDeductions = sum(tdTotalDeduct);
    if (rowTotals) {
        totalDeductions = 0;
        for (const TRow& r : deductions.Rows)
            totalDeductions += r.Amount;
    }
    deductions.Rows.push_back({QStringLiteral("Total deductions"), totalDeductions, true});
    deductions.Rows.push_back({QStringLiteral("Net amount paid"),
                               rowTotals ? totalEarnings - totalDeductions : sum(tdNetPay), true});

    TSection liabilities{QStringLiteral("Employer tax liabilities:"), {}, false};
    liabilities.Rows.push_back({QStringLiteral("F.I.C.A. Tax"), sum(tdFICALib)});
    liabilities.Rows.push_back({QStringLiteral("Medicare tax"), sum(tdMedicareLib)});
    liabilities.Rows.push_back({QStringLiteral("Federal unemployment tax"), sum(tdFUTALib)});
    double creditReduction = 0;
    if (style == TSectionStyle::Summary && yearToDate && c.F940TCRAmount != 0) {
        creditReduction = c.F940TCRAmount;
        liabilities.Rows.push_back(
            {QStringLiteral("Federal unemployment credit reduction tax"), creditReduction});
    }
    liabilities.Rows.push_back({own ? st + QStringLiteral("state unemployment tax")
                                    : QStringLiteral("State unemployment tax"),
                                sum(tdUnempLib)});
    liabilities.Rows.push_back(
        {own ? st + QStringLiteral("state disability tax") : QStringLiteral("State disability tax"),
         sum(tdDisbLib)});
    for (int k = 0; k < 5; ++k)
        liabilities.Rows.push_back({TrimText(c.UserLib[k + 1]), sum(tdUserLib1 + k)});
    liabilities.Rows.push_back(
        {QStringLiteral("Total employer liabilities"), sum(tdTotalLib) + creditReduction, true});

    TSection other{QStringLiteral("Other:"), {}, true};
    other.Rows.push_back({QStringLiteral("Allocated tips"), sum(tdAllocatedTip)});
    const struct {
        const char* Caption;
        double TEmployeeRec::*Field;
        int Item;
        int Salaried; // the processed period: -1 everyone, 0 hourly, 1 salaried
    } times[] = {{"Hours paid", &TEmployeeRec::RegularTime, tdHoursPaid, 0},
                 {"Days paid", &TEmployeeRec::RegularTime, tdDaysPaid, 1},
                 {"Over time paid", &TEmployeeRec::OverTime, tdOverTimePaid, -1},
                 {"Holiday time paid", &TEmployeeRec::HolidayTime, tdHolidayPaid, -1},
                 {"Vacation time paid", &TEmployeeRec::VacationTime, tdVacationPaid, -1},
                 {"Sick time paid", &TEmployeeRec::SickTime, tdSickTimePaid, -1},
                 {custom ? "Other Time Paid" : "Other time paid", &TEmployeeRec::OtherTime,
                  tdOtherTimePaid, -1}};
    for (const auto& t : times)
        other.Rows.push_back(
            {QString::fromLatin1(t.Caption), hours(t.Field, t.Item, t.Salaried), false, true});
    const struct {
        const char* Own;
        const char* General;
        int Item;
    } rows[] = {
        {"Cost of life insurance in excess of $50,000", nullptr, tdGTLIAmount},
        {"Contributions to 401(k) plan", nullptr, tdPlan401k},
        {"Contributions to 403(b) plan", nullptr, tdPlan403b},
        {custom ? "Contributions to 408(k)(6) plan" : "Contributions to 408(k)(6) Plan", nullptr,
         tdPlan408k6},
        {"Contributions to 457(b) plan", nullptr, tdPlan457b},
        {"Contributions to IRA simple", nullptr, tdIRASimple},
        {"Contributions to non-qualified plan", nullptr, tdNonQualPlan},
        {"Payments to Section 125/127 plan", nullptr, tdCafePlan},
        {"Federal taxable earnings", nullptr, tdFedEarnings},
        {"Social security wages", nullptr, tdFICAEarnings},
        {"Medicare wages", nullptr, tdMedEarnings},
        {"Federal unemployment wages", nullptr, tdFUTAEarnings},
        {"Gross Third-Party Sick Pay", nullptr, tdTPSPGross},
        {"Taxable Third-Party Sick Pay", nullptr, tdTPSPTaxable},
        {"state taxable earnings", "State taxable earnings", tdStateEarning},
        {"city taxable earnings", "City taxable earnings", tdCityEarnings},
        {"state unemployment wages", "State unemployment wages", tdUnempEarning},
        {"state disability wages", "State disability wages", tdDisbEarnings},
    };
    for (const auto& r : rows) {
        QString text;
        if (!r.General)
            text = QString::fromLatin1(r.Own);
        else if (!own)
            text = QString::fromLatin1(r.General);
        else if (r.Item == tdCityEarnings)
            text = TrimText(first ? QString(first->CityName) : QString()) + u' ' +
                   QString::fromLatin1(r.Own);
        else
            text = st + QString::fromLatin1(r.Own);
        other.Rows.push_back({text, sum(r.Item)});
    }
    return {earnings, deductions, liabilities, other};
}
