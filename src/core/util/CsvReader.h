#pragma once

#include "core/util/Csv.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

// Reads comma-separated values (Csv.h) a row at a time, so that a file of
// any size is gone through in bounded memory: a chunk of text and one row.
class TCsvReader {
public:
    // UTF-8 text; a leading byte order mark is skipped.
    explicit TCsvReader(QIODevice& device);
    explicit TCsvReader(const QString& text);
    TCsvReader(const TCsvReader&) = delete;
    TCsvReader& operator=(const TCsvReader&) = delete;

    // No row of a file the program reads comes near this.
    static constexpr qsizetype MaxRowChars = 1 << 20;

    // The next row that is not blank; false at the end of the text. A quote
    // left open at the end, or a row longer than MaxRowChars, raises
    // ECustomException naming the line where it began.
    bool Next(TCsvRow& row);

private:
    bool Get(QChar& c);
    bool Peek(QChar& c);

    QString FText; // the text read from, for the second constructor
    QTextStream FStream;
    QString FChunk;
    qsizetype FPos = 0;
    int FLine = 1;
    bool FStarted = false;
};
