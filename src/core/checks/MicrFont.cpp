#include "core/checks/MicrFont.h"

#include "core/reports/ReportCanvas.h"
#include "core/util/Exceptions.h"

#include <QHash>
#include <QMultiHash>
#include <array>
#include <utility>

namespace {

// The characters on the design matrix, top row first: "#" is a filled
// square. Each drawing is as wide as the character; the character stands at
// the right of the matrix, which sits in the middle of its cell. The heavy
// lower strokes are what tells the digits apart to a magnetic reader.
struct TGlyphDrawing {
    char16_t Code;
    std::array<const char*, Micr::MatrixHeight> Rows;
};

const TGlyphDrawing kGlyphs[] = {
    {u'0',
     {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
    {u'1', {"###.", ".##.", ".##.", ".##.", ".##.", "####", "####", "####", "####"}},
    {u'2', {"#####", "...##", "...##", "...##", "#####", "###..", "###..", "###..", "#####"}},
    {u'3',
     {"#####.", "...##.", "...##.", "...##.", ".#####", "...###", "...###", "...###", "######"}},
    {u'4',
     {"##.....", "##.....", "##..##.", "##..##.", "#######", "#######", "....##.", "....###",
      "....###"}},
    {u'5',
     {"######", "##....", "##....", "##....", "#####.", "...###", "...###", "...###", "######"}},
    {u'6',
     {"#####.", "##....", "##....", "##....", "######", "##..##", "##..##", "##..##", "######"}},
    {u'7', {"#####", "...##", "...##", "...##", "..###", "..###", "..###", "..###", "..###"}},
    {u'8',
     {".####.", ".#..#.", ".#..#.", ".#..#.", "######", "##..##", "##..##", "##..##", "######"}},
    {u'9',
     {"######", "##..##", "##..##", "##..##", "######", "...###", "...###", "...###", "...###"}},
    // A bar and a colon.
    {u't',
     {"##..###", "##..###", "##..###", "##.....", "##.....", "##.....", "##..###", "##..###",
      "##..###"}},
    // A colon between two bars.
    {u'a',
     {"#.....#", "#.....#", "#.###.#", "#.###.#", "#.....#", "#.###.#", "#.###.#", "#.....#",
      "#.....#"}},
    // A bar and a small square, shorter than the digits.
    {u'o',
     {".......", "###..##", "###..##", "###....", "###....", "###....", "###....", "###....",
      "......."}},
    // A broken stroke at mid height.
    {u'-',
     {".......", ".......", ".......", "###.###", "###.###", "###.###", ".......", ".......",
      "......."}},
};

using TPoint = std::pair<int, int>; // matrix corner: column, row

// The boundary of the filled squares as closed outlines, in matrix units.
// Every square contributes its four sides clockwise; a side shared by two
// squares appears once each way and drops out, so what is left is exactly
// the boundary, and the even-odd rule fills it whichever way the remaining
// sides are chained.
QList<QPolygonF> TraceOutlines(const TGlyphDrawing& g, int width) {
    QHash<std::pair<TPoint, TPoint>, int> sides;
    auto addSide = [&](TPoint a, TPoint b) {
        const auto back = std::make_pair(b, a);
        if (sides.remove(back) == 0) sides.insert({a, b}, 1);
    };
    for (int row = 0; row < Micr::MatrixHeight; ++row)
        for (int col = 0; col < width; ++col) {
            if (g.Rows[std::size_t(row)][col] != '#') continue;
            addSide({col, row}, {col + 1, row});
            addSide({col + 1, row}, {col + 1, row + 1});
            addSide({col + 1, row + 1}, {col, row + 1});
            addSide({col, row + 1}, {col, row});
        }
    QMultiHash<TPoint, TPoint> next;
    for (auto it = sides.cbegin(); it != sides.cend(); ++it)
        next.insert(it.key().first, it.key().second);

    QList<QPolygonF> outlines;
    while (!next.isEmpty()) {
        const TPoint start = next.constBegin().key();
        TPoint at = start;
        QPolygonF outline;
        do {
            outline << QPointF(at.first, at.second);
            const auto it = next.find(at);
            const TPoint to = it.value();
            next.erase(it);
            at = to;
        } while (at != start && next.contains(at));
        outlines << outline;
    }
    return outlines;
}

struct TGlyph {
    QList<QPolygonF> Outlines; // matrix units, x from the left of the drawing
    int Width = 0;
};

const QHash<char16_t, TGlyph>& Glyphs() {
    static const QHash<char16_t, TGlyph> glyphs = [] {
        QHash<char16_t, TGlyph> all;
        for (const TGlyphDrawing& g : kGlyphs) {
            const int width = int(qstrlen(g.Rows[0]));
            all.insert(g.Code, {TraceOutlines(g, width), width});
        }
        return all;
    }();
    return glyphs;
}

// Where the matrix begins in its cell.
constexpr double kMatrixLeft = (Micr::Pitch - Micr::MatrixWidth * Micr::Unit) / 2;

} // namespace

namespace Micr {

bool IsMicrCharacter(QChar c) {
    return c == u' ' || Glyphs().contains(c.unicode());
}

QList<QPolygonF> GlyphOutlines(QChar c) {
    if (c == u' ') return {};
    const auto it = Glyphs().constFind(c.unicode());
    if (it == Glyphs().cend())
        throw EPrintException(
            QStringLiteral("The character \"%1\" cannot be printed in the MICR line.").arg(c));
    const double left = kMatrixLeft + (MatrixWidth - it->Width) * Unit;
    QList<QPolygonF> outlines;
    for (const QPolygonF& units : it->Outlines) {
        QPolygonF inches;
        for (const QPointF& p : units)
            inches << QPointF(left + p.x() * Unit, (p.y() - MatrixHeight) * Unit);
        outlines << inches;
    }
    return outlines;
}

void DrawText(TReportCanvas& canvas, double x, double y, const QString& text, TTextAlign align) {
    if (align == TTextAlign::Right) x -= TextWidth(text);
    if (align == TTextAlign::Center) x -= TextWidth(text) / 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QList<QPolygonF> outlines = GlyphOutlines(text[i]);
        if (outlines.isEmpty()) continue;
        TReportItem item;
        item.Kind = TReportItemKind::Polygon;
        item.FillColor = 0xFF000000;
        const double cell = x + double(i) * Pitch;
        QRectF box;
        for (const QPolygonF& outline : outlines) {
            QPolygonF placed = outline.translated(cell, y);
            box = box.united(placed.boundingRect());
            item.Contours << placed;
        }
        item.X1 = box.left();
        item.Y1 = box.top();
        item.X2 = box.right();
        item.Y2 = box.bottom();
        canvas.AddItem(item);
    }
}

} // namespace Micr
