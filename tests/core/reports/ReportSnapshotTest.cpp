#include "core/reports/ReportSnapshot.h"
#include "core/reports/ReportCanvas.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TReportDocument EveryKind() {
    TReportCanvas c;
    c.SetTitle(QStringLiteral("Test – Überschrift"));
    c.SetFont(QStringLiteral("Courier New"), 12);
    c.SetFontStyle(true, true, true);
    c.Font.Color = 0xFF112233;
    c.PrintRight(8.0, 1.0, QStringLiteral("Right & <tagged>"));
    c.PenWidth = 0.02;
    c.Line(0.5, 1, 8, 1);
    c.Rectangle(0.5, 2, 8, 3);
    c.NewPage();
    c.FillRect(0.5, 3.38, 8, 10.5, 0xFFD9D9D9);
    c.Ellipse(1, 1, 2, 1.5, 0x80FF0000);
    c.PostnetBars(1, 5, QStringLiteral("07102-1234"));
    TReportItem outline;
    outline.Kind = TReportItemKind::Polygon;
    outline.X1 = outline.Y1 = 1;
    outline.X2 = outline.Y2 = 2;
    outline.FillColor = 0xFF000000;
    outline.Contours = {QPolygonF({{1, 1}, {2, 1}, {2, 2}, {1, 2}}),
                        QPolygonF({{1.25, 1.25}, {1.5, 1.25}, {1.5, 1.5}})};
    c.AddItem(outline);
    c.SetPageSize(11, 8.5);
    c.NewPage();
    c.PrintCenter(5.5, 4, QStringLiteral("landscape"));
    return c.TakeDocument();
}

TEST(ReportSnapshot, SaveThenLoadGivesTheSamePages) {
    QTemporaryDir dir;
    const TReportDocument doc = EveryKind();
    ReportSnapshot::Save(doc, dir.filePath("a.ndr"), {});
    const TReportDocument back = ReportSnapshot::Load(dir.filePath("a.ndr"));
    EXPECT_EQ(back, doc);
    ASSERT_EQ(back.Pages.size(), 3u);
    EXPECT_EQ(back.Pages[2].Width, 11.0);
}

// Every prefix of a valid file and every single-byte change is refused with
// the program's error, never a crash or a read past the data.
TEST(ReportSnapshot, DamagedFilesAreRefused) {
    const QByteArray good = ReportSnapshot::Encode(EveryKind());
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_THROW(ReportSnapshot::Decode(good.left(n), "x.ndr"), EReportFileError) << n;
    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray bad = good;
        bad[i] = char(bad[i] ^ 0x5A);
        EXPECT_THROW(ReportSnapshot::Decode(bad, "x.ndr"), EReportFileError) << i;
    }
    EXPECT_THROW(ReportSnapshot::Decode(good + "x", "x.ndr"), EReportFileError);
}

// A body that passes the checksum but lies about its contents: the reader's
// own limits must hold.
TEST(ReportSnapshot, HostileCountsWithValidChecksumAreRefused) {
    const QByteArray good = ReportSnapshot::Encode(EveryKind());
    const qsizetype body = 20;
    const qsizetype titleLen =
        qsizetype(*reinterpret_cast<const quint32*>(good.constData() + body));
    const qsizetype pageCount = body + 4 + titleLen;
    const qsizetype firstItems = pageCount + 4 + 16;
    auto patched = [&](qsizetype at, quint32 value) {
        QByteArray b = good;
        std::memcpy(b.data() + at, &value, 4);
        return ReportSnapshot::WithHeader(b.mid(body));
    };
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    } cases[] = {
        {"huge title", patched(body, 0xFFFFFFF0u), "text length"},
        {"huge page count", patched(pageCount, 0xFFFFFFFFu), "page count"},
        {"no pages", patched(pageCount, 0), "no pages"},
        {"huge item count", patched(firstItems, 0x7FFFFFFFu), "item count"},
        {"unknown kind",
         [&] {
             QByteArray b = good;
             b[firstItems + 4] = char(9);
             return ReportSnapshot::WithHeader(b.mid(body));
         }(),
         "unknown kind"},
        {"NaN position",
         [&] {
             QByteArray b = good;
             const double nan = std::numeric_limits<double>::quiet_NaN();
             std::memcpy(b.data() + firstItems + 5, &nan, 8);
             return ReportSnapshot::WithHeader(b.mid(body));
         }(),
         "out of range"},
    };
    for (const auto& c : cases) {
        try {
            ReportSnapshot::Decode(c.Bytes, "x.ndr");
            ADD_FAILURE() << c.Name << " was accepted";
        } catch (const EReportFileError& e) {
            EXPECT_TRUE(e.Message().contains(c.Message))
                << c.Name << ": " << e.Message().toStdString();
        }
    }
}

TEST(ReportSnapshot, ForeignAndNewerFilesSayWhatTheyAre) {
    QByteArray newer = ReportSnapshot::Encode(EveryKind());
    newer[8] = char(ReportSnapshot::FormatVersion + 1);
    const struct {
        QByteArray Bytes;
        const char* Message;
    } cases[] = {{"%PDF-1.4", "is not a report snapshot"},
                 {QByteArray(), "is not a report snapshot"},
                 {newer, "newer version"}};
    for (const auto& c : cases) {
        try {
            ReportSnapshot::Decode(c.Bytes, "x.ndr");
            ADD_FAILURE() << c.Message;
        } catch (const EReportFileError& e) {
            EXPECT_TRUE(e.Message().contains(c.Message)) << e.Message().toStdString();
        }
    }
}

} // namespace
