#pragma once

#include "core/reports/ReportPage.h"

#include <vector>

class TReportPrinterTarget;

struct TReportTab {
    double X = 0;     // left edge of the column
    double Width = 0; // the column's width; right and centred text use it
    TTextAlign Align = TTextAlign::Left;
};

// The drawing surface a report's print handler works on: positioned text in
// the current font, tab columns, lines, boxes, fills, ellipses and POSTNET
// bars, page by page. Positions are inches; text is placed by its baseline.
class TReportCanvas {
public:
    TReportCanvas();

    // Printer output gives the print handler's before-print step a printer to
    // set up; file and preview output have none.
    TReportPrinterTarget* Printer() const { return FPrinter; }
    void SetPrinter(TReportPrinterTarget* printer) { FPrinter = printer; }

    // Size of the pages begun from now on (the current one included while it is empty).
    void SetPageSize(double width, double height);

    TReportFont Font;
    void SetFont(const QString& family, double size);
    void SetFontStyle(bool bold, bool italic = false, bool underline = false);

    double PenWidth = 0.01;
    QRgb PenColor = 0xFF000000;

    // Text
    void TextAt(double x, double y, const QString& text, TTextAlign align);
    void PrintXY(double x, double y, const QString& text) { TextAt(x, y, text, TTextAlign::Left); }
    void PrintCenter(double x, double y, const QString& text) {
        TextAt(x, y, text, TTextAlign::Center);
    }
    void PrintRight(double x, double y, const QString& text) {
        TextAt(x, y, text, TTextAlign::Right);
    }
    // Right-aligned at x in the current font, made smaller where it would be
    // wider than room: a large total keeps clear of its neighbour.
    void PrintRightWithin(double x, double y, const QString& text, double room);

    // Tab columns: PrintTab fills the next column on the line at YPos;
    // NewLine moves YPos down by LineHeight and starts at the first column.
    double YPos = 0;
    double LineHeight = 0.15;
    void SetTabs(std::vector<TReportTab> tabs);
    void PrintTab(const QString& text);
    void NewLine();

    // Shapes
    void Line(double x1, double y1, double x2, double y2);
    void Rectangle(double x1, double y1, double x2, double y2);
    void FillRect(double x1, double y1, double x2, double y2, QRgb color);
    void Ellipse(double x1, double y1, double x2, double y2, QRgb fill = 0x00000000);
    // The bars of a ZIP, ZIP+4 or delivery-point code (digits; other
    // characters such as "-" are skipped) with frame bars and check digit.
    // Raises EPrintException for a digit count other than 5, 9 or 11.
    void PostnetBars(double x, double y, const QString& zip);

    // Adds an item as it is (report templates).
    void AddItem(const TReportItem& item);
    // Puts items underneath everything already on the current page.
    void AddItemsBelow(const std::vector<TReportItem>& items);

    void NewPage();
    int PageNumber() const { return int(FDoc.Pages.size()); }
    TReportPage& CurrentPage() { return FDoc.Pages.back(); }

    void SetTitle(const QString& title) { FDoc.Title = title; }
    const TReportDocument& Document() const { return FDoc; }
    TReportDocument TakeDocument();

private:
    TReportDocument FDoc;
    std::vector<TReportTab> FTabs;
    std::size_t FTabIndex = 0;
    double FPageWidth = 8.5, FPageHeight = 11.0;
    TReportPrinterTarget* FPrinter = nullptr;
};

// The POSTNET pattern of a code ("1" full bar, "0" half bar), frame bars and
// check digit included; empty unless it has 5, 9 or 11 digits.
QString PostnetPattern(const QString& zip);
