#include "core/reports/ReportRenderer.h"

#include "core/util/Exceptions.h"
#include "core/util/OutputFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>

namespace {

// Company name written into exported documents.
const QString kMaker = QStringLiteral("Salvora Software");
const QString kAppTitle = QStringLiteral("Salvora 2025");

// PDF device units to the inch: fine enough that positions rounded to it
// stay well inside a printer dot.
constexpr int kPdfResolution = 1200;

QColor ColorOf(QRgb rgb) {
    return QColor::fromRgba(rgb);
}

QFont QFontOf(const TReportFont& f, double pointScale) {
    QFont font(ResolveFontFamily(f.Family));
    font.setPointSizeF(std::max(0.1, f.Size * pointScale));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setKerning(false);
    // Positions are computed in inches; hinting would move glyphs to the
    // device grid and make right-aligned columns ragged on screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QString ResolveFontFamily(const QString& family) {
    static const QHash<QString, QString> kMap = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("arial black"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    return kMap.value(family.trimmed().toLower(), family);
}

double TextWidth(const TReportFont& font, const QString& text) {
    // Fonts come with a GUI application; where none runs, nothing is drawn.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    // Measured at the PDF's resolution, where a point scale of 1 holds.
    static thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = int(std::lround(kPdfResolution / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    const double pointScale = kPdfResolution / double(device.logicalDpiY());
    return QFontMetricsF(QFontOf(font, pointScale), &device).horizontalAdvance(text) /
           kPdfResolution;
}

double FittedSize(const TReportFont& font, const QString& text, double room) {
    const double width = TextWidth(font, text);
    if (width <= room) return font.Size;
    // Rounded down, so that the smaller text surely fits.
    return std::floor(font.Size * room / width * 10) / 10;
}

void RenderPage(QPainter& painter, const TReportPage& page, double dpiX, double dpiY) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double logicalDpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    const double pointScale = logicalDpi > 0 ? dpiY / logicalDpi : 1.0;
    const double penScale = (dpiX + dpiY) / 2;

    // Many items share a font; building a QFont and its metrics is the costly part.
    QHash<QString, std::pair<QFont, QFontMetricsF>> fonts;
    auto fontFor = [&](const TReportFont& f) -> const std::pair<QFont, QFontMetricsF>& {
        const QString key = QStringLiteral("%1|%2|%3%4%5")
                                .arg(f.Family)
                                .arg(f.Size)
                                .arg(int(f.Bold))
                                .arg(int(f.Italic))
                                .arg(int(f.Underline));
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            const QFont font = QFontOf(f, pointScale);
            it = fonts.insert(key, {font, QFontMetricsF(font, painter.device())});
        }
        return it.value();
    };
    auto rectOf = [&](const TReportItem& item) {
        return QRectF(
            QPointF(std::min(item.X1, item.X2) * dpiX, std::min(item.Y1, item.Y2) * dpiY),
            QPointF(std::max(item.X1, item.X2) * dpiX, std::max(item.Y1, item.Y2) * dpiY));
    };
    auto penOf = [&](const TReportItem& item) {
        QPen pen(ColorOf(item.PenColor));
        pen.setWidthF(std::max(0.0, item.PenWidth * penScale));
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    };

    for (const TReportItem& item : page.Items) {
        switch (item.Kind) {
        case TReportItemKind::Text: {
            const auto& [font, metrics] = fontFor(item.Font);
            painter.setFont(font);
            painter.setPen(ColorOf(item.Font.Color));
            double x = item.X1 * dpiX;
            if (item.Align != TTextAlign::Left) {
                const double width = metrics.horizontalAdvance(item.Text);
                x -= item.Align == TTextAlign::Right ? width : width / 2;
            }
            painter.drawText(QPointF(x, item.Y1 * dpiY), item.Text);
            break;
        }
        case TReportItemKind::Line:
            painter.setPen(penOf(item));
            painter.drawLine(QPointF(item.X1 * dpiX, item.Y1 * dpiY),
                             QPointF(item.X2 * dpiX, item.Y2 * dpiY));
            break;
        case TReportItemKind::Rectangle:
            painter.setPen(penOf(item));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rectOf(item));
            break;
        case TReportItemKind::FillRect:
            painter.fillRect(rectOf(item), ColorOf(item.FillColor));
            break;
        case TReportItemKind::Ellipse:
            painter.setPen(penOf(item));
            if (qAlpha(item.FillColor) == 0)
                painter.setBrush(Qt::NoBrush);
            else
                painter.setBrush(ColorOf(item.FillColor));
            painter.drawEllipse(rectOf(item));
            break;
        case TReportItemKind::Postnet:
            for (qsizetype i = 0; i < item.Text.size(); ++i) {
                const double h =
                    item.Text[i] == u'1' ? Postnet::FullBarHeight : Postnet::HalfBarHeight;
                const double x = item.X1 + double(i) * Postnet::BarPitch;
                painter.fillRect(QRectF(QPointF(x * dpiX, (item.Y1 - h) * dpiY),
                                        QPointF((x + Postnet::BarWidth) * dpiX, item.Y1 * dpiY)),
                                 ColorOf(item.FillColor));
            }
            break;
        case TReportItemKind::Polygon: {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const QPolygonF& contour : item.Contours) {
                QPolygonF scaled;
                for (const QPointF& p : contour)
                    scaled << QPointF(p.x() * dpiX, p.y() * dpiY);
                path.addPolygon(scaled);
                path.closeSubpath();
            }
            painter.fillPath(path, ColorOf(item.FillColor));
            break;
        }
        }
    }
    painter.restore();
}

TPdfInfo DefaultPdfInfo() {
    return {kAppTitle, kAppTitle + QStringLiteral(" Adobe Portable Document"), kMaker, kMaker,
            kMaker};
}

namespace {

QString XmlEscaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    // Characters XML 1.0 cannot carry at all.
    for (QChar& c : out)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') c = u' ';
    return out;
}

QPageSize PageSizeOf(const TReportPage& page) {
    return QPageSize(QSizeF(page.Width, page.Height), QPageSize::Inch, QString(),
                     QPageSize::ExactMatch);
}

QByteArray XmpOf(const TPdfInfo& info) {
    // The information dictionary of the writer holds the title and creator
    // only; subject, author and producer go into the XMP packet.
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
            "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
            "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt>"
            "</dc:description>"
            "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>"
            "<xmp:CreatorTool>%4</xmp:CreatorTool>"
            "<pdf:Producer>%5</pdf:Producer>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
            .arg(XmlEscaped(info.Title), XmlEscaped(info.Subject), XmlEscaped(info.Author),
                 XmlEscaped(info.Creator), XmlEscaped(info.Producer));
    return xmp.toUtf8();
}

} // namespace

QByteArray PdfOf(const TReportDocument& doc, const TPdfInfo& info) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(info.Title);
        writer.setCreator(info.Creator);
        writer.setDocumentXmpMetadata(XmpOf(info));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!doc.Pages.empty()) writer.setPageSize(PageSizeOf(doc.Pages.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EPrintException(QStringLiteral("The PDF document could not be started."));
        for (std::size_t i = 0; i < doc.Pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(PageSizeOf(doc.Pages[i]));
                writer.newPage();
            }
            RenderPage(painter, doc.Pages[i], kPdfResolution, kPdfResolution);
        }
        painter.end();
    }
    return bytes;
}

void ExportPdf(const TReportDocument& doc, const QString& fileName, const TPdfInfo& info,
               const QStringList& inputs) {
    CheckOutputFile(fileName, inputs);
    WriteOutputFile(fileName, PdfOf(doc, info), inputs);
}

namespace {

QString Num(double v) {
    return QString::number(v, 'f', 4);
}

QString SvgColor(QRgb rgb) {
    QString s = QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return s;
}

QString SvgOpacity(const char* attribute, QRgb rgb) {
    if (qAlpha(rgb) == 255) return {};
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), Num(qAlpha(rgb) / 255.0));
}

QString CssFamily(const QString& family) {
    const QString resolved = ResolveFontFamily(family);
    QString generic = QStringLiteral("sans-serif");
    if (resolved.contains(QStringLiteral("Mono"))) generic = QStringLiteral("monospace");
    if (resolved.contains(QStringLiteral("Serif"))) generic = QStringLiteral("serif");
    QString list = QStringLiteral("'%1'").arg(XmlEscaped(family).remove(u'\''));
    if (resolved != family) list += QStringLiteral(", '%1'").arg(resolved);
    return list + QStringLiteral(", ") + generic;
}

} // namespace

QByteArray HtmlOf(const TReportDocument& doc) {
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%1</title>\n<style>\n"
                           "body { background: #808080; margin: 0; padding: 0.25in 0; }\n"
                           "svg.page { display: block; margin: 0 auto 0.25in auto; "
                           "background: #ffffff; box-shadow: 0.04in 0.04in 0.08in #404040; }\n"
                           "svg.page text { white-space: pre; }\n"
                           "@media print { body { background: none; padding: 0; } "
                           "svg.page { margin: 0; box-shadow: none; break-after: page; } }\n"
                           "</style>\n</head>\n<body>\n")
                .arg(XmlEscaped(doc.Title));
    int number = 0;
    for (const TReportPage& page : doc.Pages) {
        ++number;
        html +=
            QStringLiteral("<svg class=\"page\" id=\"page%1\" xmlns=\"http://www.w3.org/2000/svg\" "
                           "width=\"%2in\" height=\"%3in\" viewBox=\"0 0 %2 %3\">\n")
                .arg(number)
                .arg(Num(page.Width), Num(page.Height));
        for (const TReportItem& item : page.Items) {
            const double x = std::min(item.X1, item.X2), y = std::min(item.Y1, item.Y2);
            const double w = std::abs(item.X2 - item.X1), h = std::abs(item.Y2 - item.Y1);
            const QString stroke = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"%3")
                                       .arg(SvgColor(item.PenColor), Num(item.PenWidth))
                                       .arg(SvgOpacity("stroke-opacity", item.PenColor));
            switch (item.Kind) {
            case TReportItemKind::Text: {
                const char* anchor = item.Align == TTextAlign::Left     ? "start"
                                     : item.Align == TTextAlign::Center ? "middle"
                                                                        : "end";
                html += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" "
                                       "font-family=\"%4\" font-size=\"%5\" fill=\"%6\"%7")
                            .arg(Num(item.X1), Num(item.Y1), QLatin1String(anchor),
                                 CssFamily(item.Font.Family), Num(item.Font.Size / 72.0),
                                 SvgColor(item.Font.Color),
                                 SvgOpacity("fill-opacity", item.Font.Color));
                if (item.Font.Bold) html += QStringLiteral(" font-weight=\"bold\"");
                if (item.Font.Italic) html += QStringLiteral(" font-style=\"italic\"");
                if (item.Font.Underline) html += QStringLiteral(" text-decoration=\"underline\"");
                html += u'>' + XmlEscaped(item.Text) + QStringLiteral("</text>\n");
                break;
            }
            case TReportItemKind::Line:
                html += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
                            .arg(Num(item.X1), Num(item.Y1), Num(item.X2), Num(item.Y2), stroke);
                break;
            case TReportItemKind::Rectangle:
                html += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                       "fill=\"none\" %5/>\n")
                            .arg(Num(x), Num(y), Num(w), Num(h), stroke);
                break;
            case TReportItemKind::FillRect:
                html += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                       "fill=\"%5\"%6/>\n")
                            .arg(Num(x), Num(y), Num(w), Num(h), SvgColor(item.FillColor),
                                 SvgOpacity("fill-opacity", item.FillColor));
                break;
            case TReportItemKind::Ellipse:
                html += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" "
                                       "fill=\"%5\"%6 %7/>\n")
                            .arg(Num(x + w / 2), Num(y + h / 2), Num(w / 2), Num(h / 2),
                                 qAlpha(item.FillColor) ? SvgColor(item.FillColor)
                                                        : QStringLiteral("none"),
                                 SvgOpacity("fill-opacity", item.FillColor), stroke);
                break;
            case TReportItemKind::Postnet:
                html += QStringLiteral("<g fill=\"%1\">").arg(SvgColor(item.FillColor));
                for (qsizetype i = 0; i < item.Text.size(); ++i) {
                    const double bh =
                        item.Text[i] == u'1' ? Postnet::FullBarHeight : Postnet::HalfBarHeight;
                    html += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                                .arg(Num(item.X1 + double(i) * Postnet::BarPitch),
                                     Num(item.Y1 - bh), Num(Postnet::BarWidth), Num(bh));
                }
                html += QStringLiteral("</g>\n");
                break;
            case TReportItemKind::Polygon: {
                QString d;
                for (const QPolygonF& contour : item.Contours) {
                    for (qsizetype i = 0; i < contour.size(); ++i)
                        d += QStringLiteral("%1%2 %3 ")
                                 .arg(QLatin1Char(i == 0 ? 'M' : 'L'))
                                 .arg(Num(contour[i].x()), Num(contour[i].y()));
                    d += QStringLiteral("Z ");
                }
                html += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3 fill-rule=\"evenodd\"/>\n")
                            .arg(d.trimmed(), SvgColor(item.FillColor),
                                 SvgOpacity("fill-opacity", item.FillColor));
                break;
            }
            }
        }
        html += QStringLiteral("</svg>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

void ExportHtml(const TReportDocument& doc, const QString& fileName, const QStringList& inputs) {
    CheckOutputFile(fileName, inputs);
    WriteOutputFile(fileName, HtmlOf(doc), inputs);
}
