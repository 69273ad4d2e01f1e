#include "ReportTestSupport.h"

#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportRenderer.h"
#include "core/util/Exceptions.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

class ReportRenderer : public RenderingTest {};

TEST_F(ReportRenderer, ReportFontsResolveToTheMetricCompatibleFonts) {
    for (const auto& [family, resolved] :
         {std::pair{"Arial", "Liberation Sans"}, std::pair{"Courier New", "Liberation Mono"}}) {
        EXPECT_EQ(ResolveFontFamily(family), resolved);
        EXPECT_EQ(QFontInfo(QFont(ResolveFontFamily(family))).family(), resolved)
            << "fonts-liberation is not installed";
    }
}

// Ink columns of a rendered page: first and last x with dark pixels in a row band.
std::pair<int, int> InkSpan(const QImage& img, int y0, int y1) {
    int first = img.width(), last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_F(ReportRenderer, TextIsAnchoredByItsAlignmentAndShapesLandInInches) {
    constexpr double dpi = 100;
    TReportCanvas canvas;
    canvas.SetFont(QStringLiteral("Arial"), 12);
    canvas.PrintXY(1.0, 1.0, QStringLiteral("Left"));
    canvas.PrintRight(6.0, 2.0, QStringLiteral("Right"));
    canvas.PrintCenter(4.25, 3.0, QStringLiteral("Centre"));
    canvas.FillRect(1.0, 4.0, 2.0, 5.0, 0xFF000000);
    canvas.PostnetBars(1.0, 7.0, QStringLiteral("12345"));
    QImage img(850, 1100, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    QPainter p(&img);
    RenderPage(p, canvas.Document().Pages[0], dpi, dpi);
    p.end();

    EXPECT_NEAR(InkSpan(img, 80, 102).first, 100, 3);
    EXPECT_NEAR(InkSpan(img, 180, 202).second, 600, 3);
    const auto [cl, cr] = InkSpan(img, 280, 302);
    EXPECT_NEAR((cl + cr) / 2.0, 425, 3);
    EXPECT_GT(cr - cl, 40);
    EXPECT_EQ(InkSpan(img, 400, 500), (std::pair{100, 199}));
    // 32 bars at 22 to the inch from x = 1 inch.
    const auto [bl, br] = InkSpan(img, 690, 700);
    EXPECT_EQ(bl, 100);
    EXPECT_NEAR(br, 100 + 31 * 4.55 + 2, 2);
}

TEST_F(ReportRenderer, PdfAndHtmlCarryThePages) {
    TReportCanvas canvas;
    canvas.SetTitle(QStringLiteral("Employee Earnings Statement"));
    canvas.PrintXY(1, 1, QStringLiteral("A & B <c>"));
    canvas.NewPage();
    canvas.Ellipse(1, 1, 2, 2);
    const TReportDocument doc = canvas.TakeDocument();

    const QByteArray pdf = PdfOf(doc, DefaultPdfInfo());
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              2)
        << "two pages";
    EXPECT_TRUE(pdf.contains("Salvora 2025 Adobe Portable Document")) << "subject in XMP";

    const QByteArray html = HtmlOf(doc);
    EXPECT_EQ(html.count("<svg class=\"page\""), 2);
    EXPECT_TRUE(html.contains(">A &amp; B &lt;c&gt;</text>"));
    EXPECT_TRUE(html.contains("<title>Employee Earnings Statement</title>"));
    EXPECT_TRUE(html.contains("<ellipse"));
}

TEST(Postnet, PatternHasFrameBarsAndCheckDigit) {
    // 1+2+3+4+5 = 15: check digit 5.
    EXPECT_EQ(PostnetPattern(QStringLiteral("12345")), "1"
                                                       "00011"
                                                       "00101"
                                                       "00110"
                                                       "01001"
                                                       "01010"
                                                       "01010"
                                                       "1");
    EXPECT_EQ(PostnetPattern(QStringLiteral("07102-1234")).size(), 52);
    EXPECT_EQ(PostnetPattern(QStringLiteral("071021234 56")).size(), 62);
    for (const char* bad : {"", "1234", "123456", "07102-123"})
        EXPECT_TRUE(PostnetPattern(QString::fromLatin1(bad)).isEmpty()) << bad;
    TReportCanvas canvas;
    EXPECT_THROW(canvas.PostnetBars(1, 1, QStringLiteral("ABCDE")), EPrintException);
}

} // namespace

// Fontconfig keeps its configuration for the life of the process and never
// frees it; only the leak checker of sanitizer builds reads this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
