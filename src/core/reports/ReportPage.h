#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <cstdint>
#include <vector>

// The pages a report draws, in inches from the top left corner of the paper.
// Every output (screen, printer, PDF, HTML, snapshot file) is made from this
// one model, so what the preview shows is what the printer gets.

enum class TTextAlign : std::uint8_t { Left = 0, Center = 1, Right = 2 };

struct TReportFont {
    QString Family = QStringLiteral("Arial");
    double Size = 10; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QRgb Color = 0xFF000000;

    bool operator==(const TReportFont&) const = default;
};

enum class TReportItemKind : std::uint8_t {
    Text = 1,
    Line = 2,
    Rectangle = 3, // outline only
    FillRect = 4,  // filled, no outline
    Ellipse = 5,   // outline, filled when FillColor is not transparent
    Postnet = 6,   // bar pattern in Text: '1' full bar, '0' half bar
    Polygon = 7,   // filled outlines (even-odd rule), no pen: MICR glyphs
};

struct TReportItem {
    TReportItemKind Kind = TReportItemKind::Text;
    // Text: X, Y = anchor on the baseline (left end, centre or right end by
    // Align). Shapes: the corners (X1, Y1) and (X2, Y2). Postnet: X, Y = the
    // left end of the bars' common bottom line. Polygon: the corners of its
    // bounding box, and the closed outlines in Contours.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TTextAlign Align = TTextAlign::Left;
    QString Text;
    TReportFont Font;
    double PenWidth = 0.01; // inches
    QRgb PenColor = 0xFF000000;
    QRgb FillColor = 0x00000000; // transparent: no fill
    QList<QPolygonF> Contours;

    bool operator==(const TReportItem&) const = default;
};

struct TReportPage {
    double Width = 8.5;
    double Height = 11.0;
    std::vector<TReportItem> Items;

    bool operator==(const TReportPage&) const = default;
};

struct TReportDocument {
    QString Title;
    std::vector<TReportPage> Pages;

    bool operator==(const TReportDocument&) const = default;
};

// Geometry of the POSTNET bars, inches.
namespace Postnet {
constexpr double BarPitch = 0.0455; // 22 bars to the inch
constexpr double BarWidth = 0.02;
constexpr double FullBarHeight = 0.125;
constexpr double HalfBarHeight = 0.05;
} // namespace Postnet
