#pragma once

#include "core/reports/ReportPage.h"
#include "core/util/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A snapshot file (".ndr") is a finished report's pages, stored so that it can
// be previewed, printed or exported again later. Format, version 1, all
// numbers little-endian:
//
//   offset 0   8 bytes  magic "SVNDR\r\n\x1A" (the line end and end-of-file
//                       byte show a file mangled by a text-mode copy)
//          8   u16      format version (1)
//         10   u16      reserved, 0
//         12   u32      length of the body in bytes (the rest of the file)
//         16   u32      CRC-32 (IEEE 802.3) of the body
//         20   body
//
//   body     = string title, u32 page count, page * count
//   page     = f64 width, f64 height (inches), u32 item count, item * count
//   item     = u8 kind, then by kind
//              1 text:      f64 x, f64 y, u8 align (0 left, 1 centre, 2 right),
//                           font, string text
//              2 line, 3 rectangle, 4 filled rectangle, 5 ellipse:
//                           f64 x1, f64 y1, f64 x2, f64 y2, f64 pen width,
//                           u32 pen colour, u32 fill colour (ARGB)
//              6 POSTNET:   f64 x, f64 y, u32 bar colour, string bars ("0"/"1")
//              7 polygon:   f64 x1, f64 y1, f64 x2, f64 y2 (bounding box),
//                           u32 fill colour, u32 outline count, outline * count
//   outline  = u32 point count, (f64 x, f64 y) * count; filled even-odd
//   font     = string family, f64 size (points), u8 style (1 bold, 2 italic,
//              4 underline), u32 colour (ARGB)
//   string   = u32 length in bytes, UTF-8 bytes
//
// Every count and length is checked against the bytes that are left and
// against fixed limits; coordinates must be finite and within 1000 inches.
// A file that breaks any rule is refused as a whole.

class EReportFileError : public ECustomException {
public:
    using ECustomException::ECustomException;
};

namespace ReportSnapshot {

constexpr quint16 FormatVersion = 1;
constexpr int MaxPages = 100000;
constexpr int MaxItemsPerPage = 1000000;
constexpr int MaxStringBytes = 65536;
constexpr qint64 MaxFileBytes = qint64(512) * 1024 * 1024;

QByteArray Encode(const TReportDocument& doc);
// The header (magic, version, length, checksum) put before a body.
QByteArray WithHeader(const QByteArray& body);
// fileName names the source in messages. Raises EReportFileError.
TReportDocument Decode(const QByteArray& bytes, const QString& fileName);

// Writes through WriteOutputFile: a file among inputs is refused.
void Save(const TReportDocument& doc, const QString& fileName, const QStringList& inputs);
TReportDocument Load(const QString& fileName);

} // namespace ReportSnapshot
