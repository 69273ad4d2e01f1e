#include "core/util/CsvReader.h"

#include "core/util/Exceptions.h"

#include <QStringConverter>

namespace {

constexpr qint64 kChunkChars = 64 * 1024;

} // namespace

TCsvReader::TCsvReader(QIODevice& device) : FStream(&device) {
    FStream.setEncoding(QStringConverter::Utf8);
}

TCsvReader::TCsvReader(const QString& text) : FText(text), FStream(&FText, QIODevice::ReadOnly) {}

bool TCsvReader::Peek(QChar& c) {
    if (FPos >= FChunk.size()) {
        FChunk = FStream.read(kChunkChars);
        FPos = 0;
        if (!FStarted && FChunk.startsWith(QChar(0xFEFF))) FPos = 1;
        FStarted = true;
        if (FPos >= FChunk.size()) return false;
    }
    c = FChunk[FPos];
    return true;
}

bool TCsvReader::Get(QChar& c) {
    if (!Peek(c)) return false;
    ++FPos;
    return true;
}

bool TCsvReader::Next(TCsvRow& out) {
    for (;;) {
        TCsvRow row{FLine, {}};
        QString field;
        bool quoted = false, fieldStarted = false, ended = false;
        int quoteLine = 0;
        qsizetype size = 0;
        QChar c, next;
        while (Get(c)) {
            if (++size > MaxRowChars)
                throw ECustomException(QStringLiteral("line %1: the row is longer than %2 "
                                                      "characters")
                                           .arg(row.Line)
                                           .arg(MaxRowChars));
            if (quoted) {
                if (c != u'"') {
                    if (c == u'\n') ++FLine;
                    field.append(c);
                } else if (Peek(next) && next == u'"') {
                    Get(next);
                    field.append(u'"');
                } else {
                    quoted = false;
                }
                continue;
            }
            if (c == u'"' && field.isEmpty()) {
                quoted = fieldStarted = true;
                quoteLine = FLine;
            } else if (c == u',') {
                row.Fields.append(field);
                field.clear();
                fieldStarted = true;
            } else if (c == u'\r' && Peek(next) && next == u'\n') {
                continue;
            } else if (c == u'\n' || c == u'\r') {
                ++FLine;
                ended = true;
                break;
            } else {
                field.append(c);
                fieldStarted = true;
            }
        }
        if (quoted)
            throw ECustomException(
                QStringLiteral("line %1: a quoted value is not closed").arg(quoteLine));
        row.Fields.append(field);
        const bool blank = row.Fields.size() == 1 && field.isEmpty() && !fieldStarted;
        if (!blank) {
            out = row;
            return true;
        }
        if (!ended) return false;
    }
}
