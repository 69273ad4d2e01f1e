#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as spreadsheets write them: fields may be quoted,
// quotes inside doubled, and a quoted field may hold commas and line breaks.
struct TCsvRow {
    int Line; // line of the file where the row starts, from 1
    QStringList Fields;
};

// Rows of the text; blank lines are skipped. A quote left open at the end
// raises ECustomException naming the line where the field began.
QList<TCsvRow> ParseCsv(const QString& text);

// One field as written to a file: quoted when it holds a comma, a quote, a
// line break or leading/trailing spaces.
QString CsvField(const QString& value);
QString CsvLine(const QStringList& fields);
