#include "core/util/Csv.h"

#include "core/util/Exceptions.h"

QList<TCsvRow> ParseCsv(const QString& text) {
    QList<TCsvRow> rows;
    TCsvRow row{1, {}};
    QString field;
    bool quoted = false, fieldStarted = false;
    int line = 1, quoteLine = 0;
    auto endRow = [&] {
        row.Fields.append(field);
        const bool blank = row.Fields.size() == 1 && row.Fields[0].isEmpty() && !fieldStarted;
        if (!blank) rows.append(row);
        field.clear();
        fieldStarted = false;
        row = TCsvRow{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n') ++line;
                field.append(c);
            }
            continue;
        }
        if (c == u'"' && field.isEmpty()) {
            quoted = fieldStarted = true;
            quoteLine = line;
        } else if (c == u',') {
            row.Fields.append(field);
            field.clear();
            fieldStarted = true;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;
        } else if (c == u'\n' || c == u'\r') {
            ++line;
            endRow();
        } else {
            field.append(c);
            fieldStarted = true;
        }
    }
    if (quoted)
        throw ECustomException(
            QStringLiteral("line %1: a quoted value is not closed").arg(quoteLine));
    if (fieldStarted || !field.isEmpty() || !row.Fields.isEmpty()) endRow();
    return rows;
}

QString CsvField(const QString& value) {
    const bool needsQuotes = value.contains(u',') || value.contains(u'"') ||
                             value.contains(u'\n') || value.contains(u'\r') ||
                             value.startsWith(u' ') || value.endsWith(u' ');
    if (!needsQuotes) return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << CsvField(f);
    return out.join(u',');
}
