#include "core/reports/ReportCanvas.h"

#include "core/reports/ReportRenderer.h"
#include "core/util/Exceptions.h"

#include <utility>

TReportCanvas::TReportCanvas() {
    FDoc.Pages.emplace_back();
}

void TReportCanvas::SetPageSize(double width, double height) {
    FPageWidth = width;
    FPageHeight = height;
    if (CurrentPage().Items.empty()) {
        CurrentPage().Width = width;
        CurrentPage().Height = height;
    }
}

void TReportCanvas::SetFont(const QString& family, double size) {
    Font.Family = family;
    Font.Size = size;
    Font.Bold = Font.Italic = Font.Underline = false;
}

void TReportCanvas::SetFontStyle(bool bold, bool italic, bool underline) {
    Font.Bold = bold;
    Font.Italic = italic;
    Font.Underline = underline;
}

void TReportCanvas::TextAt(double x, double y, const QString& text, TTextAlign align) {
    if (text.isEmpty()) return;
    TReportItem item;
    item.Kind = TReportItemKind::Text;
    item.X1 = x;
    item.Y1 = y;
    item.Align = align;
    item.Text = text;
    item.Font = Font;
    CurrentPage().Items.push_back(std::move(item));
}

void TReportCanvas::PrintRightWithin(double x, double y, const QString& text, double room) {
    const double size = Font.Size;
    Font.Size = FittedSize(Font, text, room);
    PrintRight(x, y, text);
    Font.Size = size;
}

void TReportCanvas::SetTabs(std::vector<TReportTab> tabs) {
    FTabs = std::move(tabs);
    FTabIndex = 0;
}

void TReportCanvas::PrintTab(const QString& text) {
    if (FTabIndex >= FTabs.size()) return;
    const TReportTab& tab = FTabs[FTabIndex++];
    switch (tab.Align) {
    case TTextAlign::Left:
        TextAt(tab.X, YPos, text, tab.Align);
        break;
    case TTextAlign::Center:
        TextAt(tab.X + tab.Width / 2, YPos, text, tab.Align);
        break;
    case TTextAlign::Right:
        TextAt(tab.X + tab.Width, YPos, text, tab.Align);
        break;
    }
}

void TReportCanvas::NewLine() {
    YPos += LineHeight;
    FTabIndex = 0;
}

namespace {
TReportItem Shape(TReportItemKind kind, double x1, double y1, double x2, double y2) {
    TReportItem item;
    item.Kind = kind;
    item.X1 = x1;
    item.Y1 = y1;
    item.X2 = x2;
    item.Y2 = y2;
    return item;
}
} // namespace

void TReportCanvas::Line(double x1, double y1, double x2, double y2) {
    TReportItem item = Shape(TReportItemKind::Line, x1, y1, x2, y2);
    item.PenWidth = PenWidth;
    item.PenColor = PenColor;
    CurrentPage().Items.push_back(item);
}

void TReportCanvas::Rectangle(double x1, double y1, double x2, double y2) {
    TReportItem item = Shape(TReportItemKind::Rectangle, x1, y1, x2, y2);
    item.PenWidth = PenWidth;
    item.PenColor = PenColor;
    CurrentPage().Items.push_back(item);
}

void TReportCanvas::FillRect(double x1, double y1, double x2, double y2, QRgb color) {
    TReportItem item = Shape(TReportItemKind::FillRect, x1, y1, x2, y2);
    item.FillColor = color;
    CurrentPage().Items.push_back(item);
}

void TReportCanvas::Ellipse(double x1, double y1, double x2, double y2, QRgb fill) {
    TReportItem item = Shape(TReportItemKind::Ellipse, x1, y1, x2, y2);
    item.PenWidth = PenWidth;
    item.PenColor = PenColor;
    item.FillColor = fill;
    CurrentPage().Items.push_back(item);
}

QString PostnetPattern(const QString& zip) {
    // Weights 7, 4, 2, 1, 0; each digit has exactly two full bars.
    static const char* const kDigits[10] = {"11000", "00011", "00101", "00110", "01001",
                                            "01010", "01100", "10001", "10010", "10100"};
    QString digits;
    for (QChar c : zip)
        if (c >= u'0' && c <= u'9') digits += c;
    if (digits.size() != 5 && digits.size() != 9 && digits.size() != 11) return {};
    int sum = 0;
    for (QChar c : digits)
        sum += c.unicode() - u'0';
    digits += QChar(u'0' + (10 - sum % 10) % 10);
    QString bars = QStringLiteral("1");
    for (QChar c : digits)
        bars += QLatin1String(kDigits[c.unicode() - u'0']);
    bars += u'1';
    return bars;
}

void TReportCanvas::PostnetBars(double x, double y, const QString& zip) {
    const QString bars = PostnetPattern(zip);
    if (bars.isEmpty())
        throw EPrintException(
            QStringLiteral("\"%1\" is not a ZIP code that can be bar coded.").arg(zip));
    TReportItem item;
    item.Kind = TReportItemKind::Postnet;
    item.X1 = x;
    item.Y1 = y;
    item.Text = bars;
    item.FillColor = PenColor;
    CurrentPage().Items.push_back(item);
}

void TReportCanvas::AddItem(const TReportItem& item) {
    CurrentPage().Items.push_back(item);
}

void TReportCanvas::AddItemsBelow(const std::vector<TReportItem>& items) {
    auto& page = CurrentPage().Items;
    page.insert(page.begin(), items.begin(), items.end());
}

void TReportCanvas::NewPage() {
    TReportPage page;
    page.Width = FPageWidth;
    page.Height = FPageHeight;
    FDoc.Pages.push_back(std::move(page));
}

TReportDocument TReportCanvas::TakeDocument() {
    TReportDocument doc = std::move(FDoc);
    FDoc = TReportDocument();
    FDoc.Pages.emplace_back();
    return doc;
}
