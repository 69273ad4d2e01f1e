#include "core/reports/ReportLayout.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/util/Dates.h"

namespace {

const QChar kPageMacro(0xE000);
const QChar kPageCountMacro(0xE001);
constexpr double kCentre = 4.25;

} // namespace

QString ReportLayout::PageMacroText() {
    return QStringLiteral("Page ") + kPageMacro + QStringLiteral(" of ") + kPageCountMacro;
}

void ReportLayout::ResolvePageMacros(TReportDocument& doc) {
    const QString total = QString::number(doc.Pages.size());
    for (std::size_t p = 0; p < doc.Pages.size(); ++p)
        for (TReportItem& item : doc.Pages[p].Items)
            if (item.Kind == TReportItemKind::Text &&
                (item.Text.contains(kPageMacro) || item.Text.contains(kPageCountMacro))) {
                item.Text.replace(kPageMacro, QString::number(p + 1));
                item.Text.replace(kPageCountMacro, total);
            }
}

QString ReportLayout::LongDate(const QString& mdy) {
    const QDate d = ParseMDY(mdy);
    return d.isValid() ? d.toString(QStringLiteral("MMMM d, yyyy")) : mdy.trimmed();
}

QString ReportLayout::PeriodLine(const QString& description, const QString& reportDate) {
    if (!description.trimmed().isEmpty()) return description.trimmed();
    return QStringLiteral("As of ") + LongDate(reportDate);
}

double ReportLayout::PrintCentredHeader(TReportCanvas& canvas,
                                        const std::vector<THeaderLine>& lines) {
    double y = 0.5;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) y += lines[i].Size / 72.0 + 0.06;
        canvas.SetFont(QStringLiteral("Arial"), lines[i].Size);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(kCentre, y, lines[i].Text);
    }
    return y;
}

void ReportLayout::PrintSections(TReportCanvas& canvas, double y,
                                 const std::vector<TSection>& sections) {
    constexpr double kRow = 0.17, kBottom = 10.17, kTop = 0.5;
    constexpr double kCaptionX = 1.25, kRowX = 1.5, kAmountX = 6.75;
    const auto setBody = [&] { canvas.SetFont(QStringLiteral("Arial"), 10); };
    setBody();
    bool first = true;
    for (const TSection& s : sections) {
        if (!first) y += kRow; // a blank line between sections
        first = false;
        canvas.SetFontStyle(true);
        canvas.PrintXY(kCaptionX, y, s.Caption);
        canvas.SetFontStyle(false);
        for (const TRow& r : s.Rows) {
            if (!r.Always && r.Amount == 0) continue;
            y += kRow;
            if (s.BreaksPages && y >= kBottom) {
                canvas.NewPage();
                setBody();
                y = kTop;
            }
            canvas.PrintXY(kRowX, y, r.Caption);
            canvas.PrintRight(kAmountX, y,
                              r.Hours ? FormatRateHours(r.Amount) : FormatAmount(r.Amount));
        }
        y += kRow;
    }
}
