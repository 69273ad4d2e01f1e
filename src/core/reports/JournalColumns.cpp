#include "core/reports/JournalColumns.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/util/Text.h"

namespace {

constexpr double kCaptionY = 1.45;
const QString kNarrow = QStringLiteral("Helvetica Narrow");

} // namespace

const std::array<JournalColumns::TAmountColumn, JournalColumns::AmountCount>&
JournalColumns::Amounts() {
    static const std::array<TAmountColumn, AmountCount> columns = {{
        {"Gross", "pay", tdGrossWages, "Gross", "pay"},
        {"F.I.C.A.", "tax", tdFICATax, "F.I.C.A.", "tax"},
        {"Federal", "tax", tdFederalTax, "Federal", "tax"},
        {"Medicare", "tax", tdMedicareTax, "Medicare", "tax"},
        {"State", "tax", tdStateTax, "State", "tax"},
        {"City", "tax", tdCityTax, "City", "tax"},
        {"State un-", "emp. tax", tdUnempTax, "State un-", "emp. tax"},
        {"State", "disb. tax", tdDisbTax, "State disb.", "tax"},
        {"Health", "ins.", tdHealthIns, "Health", "ins."},
        {"Pension", "plan", tdPensionPlans, "Pension", "plan"},
        {"Other", "(1)", tdUserDeduct1, "Other", "1"},
        {"Other", "(2)", tdUserDeduct2, "Other", "2"},
        {"Other", "(3)", tdUserDeduct3, "Other", "3"},
        {"Other", "(4)", tdUserDeduct4, "Other", "4"},
        {"Other", "(5)", tdUserDeduct5, "Other", "5"},
        {"Total", "deducted", tdTotalDeduct, "Total", "deductions"},
        {"Net", "pay", tdNetPay, "Net", "pay"},
    }};
    return columns;
}

void JournalColumns::TLayout::PrintAmount(TReportCanvas& canvas, std::size_t column, double y,
                                          double value) const {
    constexpr double kRoom = 0.46; // of the half inch, the rest a gap
    canvas.PrintRightWithin(AmountX(column), y, FormatAmount(value), kRoom);
}

void JournalColumns::PrintHeader(TReportCanvas& canvas, const TLayout& layout,
                                 const TCompanyRec& company, const std::array<QString, 4>& lines) {
    canvas.SetFont(QStringLiteral("Arial"), 10);
    canvas.SetFontStyle(true);
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.PrintXY(layout.Left, 0.45 + double(i) * 0.18, lines[i]);
    canvas.SetFont(QStringLiteral("Arial"), 8);
    for (int k = 1; k <= 5; ++k)
        canvas.PrintXY(7.6, 0.4 + (k - 1) * 0.14,
                       QStringLiteral("Other (%1) = ").arg(k) + TrimText(company.UserDeduct[k]));

    // The reprint's longer captions ("deductions", "State disb.") would touch
    // their neighbours half an inch away at the usual size.
    canvas.SetFont(kNarrow, layout.PriorCaptions ? 7 : 8);
    canvas.SetFontStyle(true);
    for (const TLeadColumn& c : layout.Leads) {
        if (!c.Line1.isEmpty()) canvas.TextAt(c.X, kCaptionY, c.Line1, c.Align);
        canvas.TextAt(c.X, kCaptionY + 0.13, c.Line2, c.Align);
    }
    for (std::size_t i = 0; i < AmountCount; ++i) {
        const TAmountColumn& a = Amounts()[i];
        canvas.PrintRight(layout.AmountX(i), kCaptionY,
                          QString::fromLatin1(layout.PriorCaptions ? a.PriorLine1 : a.Line1));
        canvas.PrintRight(layout.AmountX(i), kCaptionY + 0.13,
                          QString::fromLatin1(layout.PriorCaptions ? a.PriorLine2 : a.Line2));
    }
    canvas.PenWidth = 0.01;
    canvas.Line(layout.Left, kCaptionY + 0.18, layout.Right(), kCaptionY + 0.18);
}

void JournalColumns::PrintTotals(TReportCanvas& canvas, const TLayout& layout, double lastRowY,
                                 double size, const std::array<double, AmountCount>& totals) {
    canvas.PenWidth = 0.02;
    const double ruleY = lastRowY + 0.05;
    canvas.Line(layout.Left, ruleY, layout.Right(), ruleY);
    canvas.PenWidth = 0.01;
    canvas.SetFont(kNarrow, size);
    canvas.SetFontStyle(true);
    const double totalY = ruleY + RowStep + 0.02;
    canvas.PrintXY(layout.Left, totalY, QStringLiteral("Totals"));
    for (std::size_t i = 0; i < AmountCount; ++i)
        layout.PrintAmount(canvas, i, totalY, totals[i]);
}
