#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

TTaxLiabilities TaxLiabilities(const TReportData& data, const THistoryRange& range) {
    TTaxLiabilities t;
    for (const TEmployeeRec& e : data.Employees)
        for (int k = range.From; k <= range.To; ++k) {
            auto h = [&](int item) { return e.History[item][k]; };
            t.SocialSecurity += h(tdFICATax) + h(tdFICALib);
            t.Medicare += h(tdMedicareTax) + h(tdMedicareLib);
            t.Withholding += h(tdFederalTax);
            t.Futa940 += h(tdFUTALib);
            t.StateWithholding += h(tdStateTax);
            t.StateUnemployment += h(tdUnempTax) + h(tdUnempLib);
            t.StateDisability += h(tdDisbTax) + h(tdDisbLib);
        }
    for (double* v : {&t.SocialSecurity, &t.Medicare, &t.Withholding, &t.Futa940,
                      &t.StateWithholding, &t.StateUnemployment, &t.StateDisability})
        *v = RoundDec(*v, 2);
    t.Total941 = RoundDec(t.SocialSecurity + t.Medicare + t.Withholding, 2);
    t.TotalState = RoundDec(t.StateWithholding + t.StateUnemployment + t.StateDisability, 2);
    return t;
}

void PrintTaxLiabilityReport(TReportCanvas& canvas, const TReportData& data,
                             const THistoryRange& range) {
    const TTaxLiabilities t = TaxLiabilities(data, range);
    canvas.SetFont(QStringLiteral("Arial"), 12);
    canvas.SetFontStyle(true);
    const QString heading[] = {TrimText(data.Company.Name),
                               QStringLiteral("Employer Federal and State Tax Liabilities"),
                               HistoryReports::PeriodText(data.Company, range)};
    double y = 0.75;
    for (const QString& line : heading) {
        canvas.PrintCenter(4.25, y, line);
        y += 0.22;
    }
    // The federal items, the federal totals, the state items and the state
    // total each have a column of their own.
    const struct {
        const char* Caption;
        double Amount;
        int Column;
        bool Dollar;
        bool GapBefore;
    } rows[] = {
        {"Social Security", t.SocialSecurity, 0, false, false},
        {"Medicare", t.Medicare, 0, false, false},
        {"Tax Withholding", t.Withholding, 0, false, false},
        {"Total Form 941 Liability", t.Total941, 1, true, false},
        {"Form 940 Liability", t.Futa940, 1, true, false},
        {"State Withholding Tax", t.StateWithholding, 2, false, true},
        {"State Unemployment Tax", t.StateUnemployment, 2, false, false},
        {"State Disability Tax", t.StateDisability, 2, false, false},
        {"Total State Tax Liability (includes all states)", t.TotalState, 3, true, false},
    };
    constexpr double kColumns[] = {4.6, 5.6, 6.6, 7.6};
    canvas.SetFont(QStringLiteral("Arial"), 10);
    canvas.SetFontStyle(false);
    y += 0.3;
    for (const auto& r : rows) {
        if (r.GapBefore) y += 0.17;
        canvas.PrintXY(0.9, y, QString::fromLatin1(r.Caption));
        const QString amount = FormatAmount(r.Amount);
        canvas.PrintRight(kColumns[r.Column], y, r.Dollar ? u'$' + amount : amount);
        y += 0.17;
    }
}
