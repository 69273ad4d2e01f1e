#include "core/reports/ReportSnapshot.h"

#include "core/reports/ReportRenderer.h"
#include "core/util/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'S', 'V', 'N', 'D', 'R', '\r', '\n', '\x1A'};
constexpr int kHeaderSize = 20;
constexpr double kMaxCoordinate = 1000.0;
constexpr int kMaxBars = 64;
constexpr quint32 kMaxContours = 64;
constexpr quint32 kMaxContourPoints = 4096;

quint32 Crc32(const char* data, qsizetype size) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class TWriter {
public:
    QByteArray Bytes;
    template <typename T> void Put(T v) {
        static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
        char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T)); // the machine is little-endian (record files)
        Bytes.append(raw, sizeof(T));
    }
    void PutString(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        Put<quint32>(quint32(utf8.size()));
        Bytes.append(utf8);
    }
};

class TReader {
public:
    TReader(const QByteArray& bytes, qsizetype from, const QString& fileName)
        : FBytes(bytes), FPos(from), FFileName(fileName) {}

    [[noreturn]] void Fail(const QString& why) const {
        throw EReportFileError(
            QStringLiteral("The report snapshot %1 is damaged: %2.").arg(FFileName, why));
    }
    qsizetype Left() const { return FBytes.size() - FPos; }
    template <typename T> T Get() {
        if (Left() < qsizetype(sizeof(T))) Fail(QStringLiteral("it ends too early"));
        T v;
        std::memcpy(&v, FBytes.constData() + FPos, sizeof(T));
        FPos += sizeof(T);
        return v;
    }
    double GetCoordinate() {
        const double v = Get<double>();
        if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate)
            Fail(QStringLiteral("a position is out of range"));
        return v;
    }
    quint32 GetCount(quint32 limit, qsizetype minBytesEach, const char* what) {
        const quint32 n = Get<quint32>();
        if (n > limit || qsizetype(n) * minBytesEach > Left())
            Fail(QStringLiteral("the %1 count %2 is impossible").arg(QLatin1String(what)).arg(n));
        return n;
    }
    QString GetString() {
        const quint32 n = Get<quint32>();
        if (n > quint32(ReportSnapshot::MaxStringBytes) || qsizetype(n) > Left())
            Fail(QStringLiteral("a text length is out of range"));
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString s = decoder(QByteArrayView(FBytes.constData() + FPos, n));
        if (decoder.hasError()) Fail(QStringLiteral("a text is not valid UTF-8"));
        FPos += n;
        return s;
    }

private:
    const QByteArray& FBytes;
    qsizetype FPos;
    QString FFileName;
};

constexpr qsizetype kMinItemBytes = 1 + 8 + 8 + 4; // kind, x, y, the shortest tail
constexpr qsizetype kMinPageBytes = 8 + 8 + 4;

} // namespace

namespace ReportSnapshot {

QByteArray Encode(const TReportDocument& doc) {
    TWriter w;
    w.PutString(doc.Title);
    w.Put<quint32>(quint32(doc.Pages.size()));
    for (const TReportPage& page : doc.Pages) {
        w.Put<double>(page.Width);
        w.Put<double>(page.Height);
        w.Put<quint32>(quint32(page.Items.size()));
        for (const TReportItem& item : page.Items) {
            w.Put<quint8>(quint8(item.Kind));
            w.Put<double>(item.X1);
            w.Put<double>(item.Y1);
            switch (item.Kind) {
            case TReportItemKind::Text:
                w.Put<quint8>(quint8(item.Align));
                w.PutString(item.Font.Family);
                w.Put<double>(item.Font.Size);
                w.Put<quint8>(quint8((item.Font.Bold ? 1 : 0) | (item.Font.Italic ? 2 : 0) |
                                     (item.Font.Underline ? 4 : 0)));
                w.Put<quint32>(item.Font.Color);
                w.PutString(item.Text);
                break;
            case TReportItemKind::Postnet:
                w.Put<quint32>(item.FillColor);
                w.PutString(item.Text);
                break;
            case TReportItemKind::Polygon:
                w.Put<double>(item.X2);
                w.Put<double>(item.Y2);
                w.Put<quint32>(item.FillColor);
                w.Put<quint32>(quint32(item.Contours.size()));
                for (const QPolygonF& contour : item.Contours) {
                    w.Put<quint32>(quint32(contour.size()));
                    for (const QPointF& p : contour) {
                        w.Put<double>(p.x());
                        w.Put<double>(p.y());
                    }
                }
                break;
            default:
                w.Put<double>(item.X2);
                w.Put<double>(item.Y2);
                w.Put<double>(item.PenWidth);
                w.Put<quint32>(item.PenColor);
                w.Put<quint32>(item.FillColor);
                break;
            }
        }
    }
    return WithHeader(w.Bytes);
}

QByteArray WithHeader(const QByteArray& body) {
    QByteArray out(kMagic, sizeof kMagic);
    TWriter head;
    head.Put<quint16>(FormatVersion);
    head.Put<quint16>(0);
    head.Put<quint32>(quint32(body.size()));
    head.Put<quint32>(Crc32(body.constData(), body.size()));
    return out + head.Bytes + body;
}

TReportDocument Decode(const QByteArray& bytes, const QString& fileName) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        throw EReportFileError(
            QStringLiteral("The file %1 is not a report snapshot.").arg(fileName));
    TReader head(bytes, sizeof kMagic, fileName);
    const quint16 version = head.Get<quint16>();
    if (version > FormatVersion)
        throw EReportFileError(QStringLiteral("The report snapshot %1 was made by a newer version "
                                              "of the program (format %2); this one reads "
                                              "format %3.")
                                   .arg(fileName)
                                   .arg(version)
                                   .arg(FormatVersion));
    if (version == 0 || head.Get<quint16>() != 0) head.Fail(QStringLiteral("its header is wrong"));
    const quint32 length = head.Get<quint32>();
    const quint32 crc = head.Get<quint32>();
    if (qsizetype(length) != bytes.size() - kHeaderSize)
        head.Fail(QStringLiteral("its length does not match (%1 bytes recorded, %2 present)")
                      .arg(length)
                      .arg(bytes.size() - kHeaderSize));
    if (Crc32(bytes.constData() + kHeaderSize, length) != crc)
        head.Fail(QStringLiteral("its checksum does not match its contents"));

    TReader r(bytes, kHeaderSize, fileName);
    TReportDocument doc;
    doc.Title = r.GetString();
    const quint32 pages = r.GetCount(MaxPages, kMinPageBytes, "page");
    if (pages == 0) r.Fail(QStringLiteral("it holds no pages"));
    doc.Pages.reserve(pages);
    for (quint32 p = 0; p < pages; ++p) {
        TReportPage page;
        page.Width = r.GetCoordinate();
        page.Height = r.GetCoordinate();
        if (page.Width <= 0 || page.Height <= 0) r.Fail(QStringLiteral("a page has no size"));
        const quint32 items = r.GetCount(MaxItemsPerPage, kMinItemBytes, "item");
        page.Items.reserve(items);
        for (quint32 i = 0; i < items; ++i) {
            TReportItem item;
            const quint8 kind = r.Get<quint8>();
            if (kind < quint8(TReportItemKind::Text) || kind > quint8(TReportItemKind::Polygon))
                r.Fail(QStringLiteral("an item of unknown kind %1").arg(kind));
            item.Kind = TReportItemKind(kind);
            item.X1 = r.GetCoordinate();
            item.Y1 = r.GetCoordinate();
            switch (item.Kind) {
            case TReportItemKind::Text: {
                const quint8 align = r.Get<quint8>();
                if (align > quint8(TTextAlign::Right))
                    r.Fail(QStringLiteral("a text alignment is unknown"));
                item.Align = TTextAlign(align);
                item.Font.Family = r.GetString();
                item.Font.Size = r.Get<double>();
                if (!std::isfinite(item.Font.Size) || item.Font.Size <= 0 || item.Font.Size > 1000)
                    r.Fail(QStringLiteral("a font size is out of range"));
                const quint8 style = r.Get<quint8>();
                if (style > 7) r.Fail(QStringLiteral("a font style is unknown"));
                item.Font.Bold = style & 1;
                item.Font.Italic = style & 2;
                item.Font.Underline = style & 4;
                item.Font.Color = r.Get<quint32>();
                item.Text = r.GetString();
                break;
            }
            case TReportItemKind::Postnet:
                item.FillColor = r.Get<quint32>();
                item.Text = r.GetString();
                if (item.Text.size() > kMaxBars ||
                    std::any_of(item.Text.begin(), item.Text.end(),
                                [](QChar c) { return c != u'0' && c != u'1'; }))
                    r.Fail(QStringLiteral("a bar code is not a bar pattern"));
                break;
            case TReportItemKind::Polygon: {
                item.X2 = r.GetCoordinate();
                item.Y2 = r.GetCoordinate();
                item.FillColor = r.Get<quint32>();
                const quint32 contours = r.GetCount(kMaxContours, 4, "outline");
                for (quint32 c = 0; c < contours; ++c) {
                    const quint32 points = r.GetCount(kMaxContourPoints, 16, "point");
                    QPolygonF contour;
                    contour.reserve(points);
                    for (quint32 k = 0; k < points; ++k) {
                        const double x = r.GetCoordinate();
                        contour << QPointF(x, r.GetCoordinate());
                    }
                    item.Contours << contour;
                }
                break;
            }
            default:
                item.X2 = r.GetCoordinate();
                item.Y2 = r.GetCoordinate();
                item.PenWidth = r.Get<double>();
                if (!std::isfinite(item.PenWidth) || item.PenWidth < 0 || item.PenWidth > 1)
                    r.Fail(QStringLiteral("a line width is out of range"));
                item.PenColor = r.Get<quint32>();
                item.FillColor = r.Get<quint32>();
                break;
            }
            page.Items.push_back(std::move(item));
        }
        doc.Pages.push_back(std::move(page));
    }
    if (r.Left() != 0) r.Fail(QStringLiteral("there are bytes after the last page"));
    return doc;
}

void Save(const TReportDocument& doc, const QString& fileName, const QStringList& inputs) {
    WriteOutputFile(fileName, Encode(doc), inputs);
}

TReportDocument Load(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportFileError(
            QStringLiteral("Unable to open %1: %2").arg(fileName, file.errorString()));
    if (file.size() > MaxFileBytes)
        throw EReportFileError(
            QStringLiteral("The file %1 is too large to be a report snapshot.").arg(fileName));
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        throw EReportFileError(
            QStringLiteral("The file %1 is too large to be a report snapshot.").arg(fileName));
    return Decode(bytes, QFileInfo(fileName).fileName());
}

} // namespace ReportSnapshot
