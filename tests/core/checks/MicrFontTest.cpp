#include "core/checks/MicrFont.h"

#include "core/reports/ReportCanvas.h"
#include "core/util/Exceptions.h"

#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

const QString kAll = QStringLiteral("0123456789to-a");

QRectF Bounds(const QList<QPolygonF>& outlines) {
    QRectF box;
    for (const QPolygonF& p : outlines)
        box = box.united(p.boundingRect());
    return box;
}

QPainterPath Filled(const QList<QPolygonF>& outlines) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& p : outlines)
        path.addPolygon(p);
    return path;
}

TEST(MicrFont, EveryCharacterFitsItsCellAtTheStandardHeights) {
    for (QChar c : kAll) {
        SCOPED_TRACE(QString(c).toStdString());
        const QRectF box = Bounds(Micr::GlyphOutlines(c));
        EXPECT_GE(box.left(), 0.0);
        EXPECT_LE(box.right(), Micr::Pitch);
        // At least four squares wide, at most seven.
        EXPECT_GE(box.width(), 4 * Micr::Unit - 1e-9);
        EXPECT_LE(box.width(), 7 * Micr::Unit + 1e-9);
        // Within the band of the digits; the on-us and dash symbols are shorter.
        EXPECT_LE(box.bottom(), 1e-9);
        EXPECT_GE(box.top(), -Micr::CharacterHeight - 1e-9);
        if (c == Micr::OnUs || c == Micr::Dash) {
            EXPECT_LT(box.height(), Micr::CharacterHeight);
        } else {
            EXPECT_NEAR(box.bottom(), 0.0, 1e-9) << "characters stand on the line";
            EXPECT_NEAR(box.height(), 0.117, 1e-9);
        }
    }
    EXPECT_TRUE(Micr::GlyphOutlines(u' ').isEmpty());
    EXPECT_THROW(Micr::GlyphOutlines(u'x'), EPrintException);
}

TEST(MicrFont, OutlinesFillStrokesAndLeaveCountersOpen) {
    // The zero: its left stroke is ink, its middle paper.
    const QPainterPath zero = Filled(Micr::GlyphOutlines(u'0'));
    const QRectF box = zero.boundingRect();
    EXPECT_TRUE(zero.contains(QPointF(box.left() + Micr::Unit / 2, box.center().y())));
    EXPECT_FALSE(zero.contains(box.center()));
    // No two characters share a shape.
    for (QChar a : kAll)
        for (QChar b : kAll) {
            if (a == b) continue;
            EXPECT_NE(Micr::GlyphOutlines(a), Micr::GlyphOutlines(b))
                << QString(a).toStdString() << QString(b).toStdString();
        }
}

TEST(MicrFont, LinesAdvanceOneEighthInchPerCharacter) {
    TReportCanvas canvas;
    const QString text = QStringLiteral("t021000021t 12-3o");
    Micr::DrawText(canvas, 2.8, 3.25, text, TTextAlign::Left);
    Micr::DrawText(canvas, 2.7, 6.75, QStringLiteral("o1001o"), TTextAlign::Right);
    const auto& items = canvas.Document().Pages.front().Items;
    ASSERT_EQ(items.size(), std::size_t(text.size() - 1 + 6)); // the space draws nothing

    // The same character one cell later is the same shape moved 0.125 inch.
    const TReportItem& firstOne = items[3];  // "1" in cell 3
    const TReportItem& secondOne = items[9]; // "1" in cell 9
    EXPECT_NEAR(secondOne.X1 - firstOne.X1, 6 * Micr::Pitch, 1e-9);
    for (std::size_t i = 0; i + 6 < items.size(); ++i) {
        EXPECT_EQ(items[i].Kind, TReportItemKind::Polygon);
        EXPECT_LE(items[i].Y2, 3.25 + 1e-9);
        EXPECT_GE(items[i].Y1, 3.25 - 0.117 - 1e-9);
        EXPECT_GE(items[i].X1, 2.8);
    }
    // Right-aligned: the last cell ends at x.
    EXPECT_LE(items.back().X2, 2.7);
    EXPECT_GT(items.back().X2, 2.7 - Micr::Pitch / 2);
    EXPECT_NEAR(items[items.size() - 6].X1 + 5 * Micr::Pitch, items.back().X1, 1e-9);
    EXPECT_DOUBLE_EQ(Micr::TextWidth(text), 17 * 0.125);
}

} // namespace
