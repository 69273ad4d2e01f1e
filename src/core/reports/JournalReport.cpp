#include "core/reports/CurPayrollReport.h"
#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportLayout.h"
#include "core/reports/ToDateSections.h"
#include "core/util/Text.h"

#include <array>

namespace {

constexpr int kRowsPerPage = 48;
constexpr double kRowStep = 0.13;
constexpr double kLeft = 0.3;
constexpr double kCheckRight = 2.3;  // right edge of the check / SSN column
constexpr double kFirstAmount = 2.8; // right edge of the first amount column
constexpr double kAmountStep = 0.5;
constexpr double kCaptionY = 1.45;
constexpr double kFirstRowY = 1.8;
const QString kNarrow = QStringLiteral("Helvetica Narrow");

struct TColumn {
    const char* Line1;
    const char* Line2;
    int Item;
};
const std::array<TColumn, 17> kAmounts = {{
    {"Gross", "pay", tdGrossWages},
    {"F.I.C.A.", "tax", tdFICATax},
    {"Federal", "tax", tdFederalTax},
    {"Medicare", "tax", tdMedicareTax},
    {"State", "tax", tdStateTax},
    {"City", "tax", tdCityTax},
    {"State un-", "emp. tax", tdUnempTax},
    {"State", "disb. tax", tdDisbTax},
    {"Health", "ins.", tdHealthIns},
    {"Pension", "plan", tdPensionPlans},
    {"Other", "(1)", tdUserDeduct1},
    {"Other", "(2)", tdUserDeduct2},
    {"Other", "(3)", tdUserDeduct3},
    {"Other", "(4)", tdUserDeduct4},
    {"Other", "(5)", tdUserDeduct5},
    {"Total", "deducted", tdTotalDeduct},
    {"Net", "pay", tdNetPay},
}};

double AmountX(std::size_t column) {
    return kFirstAmount + double(column) * kAmountStep;
}

void PrintHeader(TReportCanvas& canvas, const TReportData& data, const TReportRequest& request) {
    const TCompanyRec& c = data.Company;
    const bool current = request.Kind == rkJournal;
    const QString period = current
                               ? QStringLiteral("For the Pay Period: ") + TrimText(c.PayDateFrom) +
                                     QStringLiteral(" to ") + TrimText(c.PayDateTo) +
                                     QStringLiteral(", Pay Date: ") + TrimText(c.PayDate)
                               : ReportLayout::PeriodLine(request.Description, request.ReportDate);
    const QString lines[4] = {TrimText(c.Name) + u' ' + TrimText(c.TradeName),
                              ReportKinds::ReportName(request.Kind), period,
                              ReportLayout::PageMacroText()};
    canvas.SetFont(QStringLiteral("Arial"), 10);
    canvas.SetFontStyle(true);
    for (int i = 0; i < 4; ++i)
        canvas.PrintXY(kLeft, 0.45 + i * 0.18, lines[i]);
    canvas.SetFont(QStringLiteral("Arial"), 8);
    for (int k = 1; k <= 5; ++k)
        canvas.PrintXY(7.6, 0.4 + (k - 1) * 0.14,
                       QStringLiteral("Other (%1) = ").arg(k) + TrimText(c.UserDeduct[k]));

    canvas.SetFont(kNarrow, 8);
    canvas.SetFontStyle(true);
    canvas.PrintXY(kLeft, kCaptionY + 0.13, QStringLiteral("Employee name"));
    canvas.PrintRight(kCheckRight, kCaptionY,
                      current ? QStringLiteral("Check") : QStringLiteral("Soc. Sec."));
    canvas.PrintRight(kCheckRight, kCaptionY + 0.13, QStringLiteral("number"));
    for (std::size_t i = 0; i < kAmounts.size(); ++i) {
        canvas.PrintRight(AmountX(i), kCaptionY, QString::fromLatin1(kAmounts[i].Line1));
        canvas.PrintRight(AmountX(i), kCaptionY + 0.13, QString::fromLatin1(kAmounts[i].Line2));
    }
    canvas.PenWidth = 0.01;
    canvas.Line(kLeft, kCaptionY + 0.18, AmountX(kAmounts.size() - 1), kCaptionY + 0.18);
}

} // namespace

void PrintJournalReport(TReportCanvas& canvas, const TReportData& data,
                        const TReportRequest& request) {
    const int element = ReportKinds::PeriodElement(request.Kind);
    const bool current = request.Kind == rkJournal;
    const double rowSize = current ? 8 : 7;
    std::array<double, kAmounts.size()> totals{};

    PrintHeader(canvas, data, request);
    int row = 0;
    double y = kFirstRowY;
    auto bodyFont = [&] {
        canvas.SetFont(kNarrow, rowSize);
        canvas.SetFontStyle(false);
    };
    bodyFont();
    for (const TEmployeeRec& e : data.Employees) {
        if (!IsReported(e, element)) continue;
        canvas.PrintXY(kLeft, y, TrimText(e.FullName));
        QString id;
        if (current)
            id = e.CheckNumber < 1 ? QStringLiteral("N/A") : QString::number(e.CheckNumber);
        else
            id = QStringLiteral("***") + TrimText(e.SocSecNum).right(4);
        canvas.PrintRight(kCheckRight, y, id);
        for (std::size_t i = 0; i < kAmounts.size(); ++i) {
            const double v = e.ToDate(kAmounts[i].Item, element);
            totals[i] += v;
            canvas.PrintRight(AmountX(i), y, FormatAmount(v));
        }
        y += kRowStep;
        if (++row % kRowsPerPage == 0) {
            canvas.NewPage();
            PrintHeader(canvas, data, request);
            bodyFont();
            y = kFirstRowY;
        }
    }
    canvas.PenWidth = 0.02;
    const double ruleY = y - kRowStep + 0.05;
    canvas.Line(kLeft, ruleY, AmountX(kAmounts.size() - 1), ruleY);
    canvas.PenWidth = 0.01;
    canvas.SetFont(kNarrow, rowSize);
    canvas.SetFontStyle(true);
    const double totalY = ruleY + kRowStep + 0.02;
    canvas.PrintXY(kLeft, totalY, QStringLiteral("Totals"));
    for (std::size_t i = 0; i < kAmounts.size(); ++i)
        canvas.PrintRight(AmountX(i), totalY, FormatAmount(totals[i]));
}
