#include "core/util/Csv.h"

#include "core/util/CsvReader.h"

QList<TCsvRow> ParseCsv(const QString& text) {
    QList<TCsvRow> rows;
    TCsvReader reader(text);
    for (TCsvRow row; reader.Next(row);)
        rows.append(row);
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
