#include "core/data/EmployeeCsv.h"

#include "core/data/FieldTable.h"
#include "core/data/W2Entries.h"
#include "core/util/CsvReader.h"
#include "core/util/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>

namespace EmployeeCsv {

namespace {

struct TColumn {
    const TFieldInfo* Field;
    int Index;
    QString Name;
};

[[noreturn]] void Fail(const QString& file, int line, const QString& field,
                       const QString& message) {
    QString text = message;
    text.replace(u'~', u' ').replace(u'\r', u' ');
    throw ECustomException(
        field.isEmpty()
            ? QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(text)
            : QStringLiteral("%1, line %2, %3: %4").arg(file).arg(line).arg(field, text));
}

// A value quoted in a message: a whole file pasted into one cell would
// otherwise fill the screen.
QString Shortened(const QString& value) {
    constexpr qsizetype kShown = 40;
    return value.size() <= kShown ? value : value.left(kShown) + QStringLiteral("...");
}

// The field table's reasons start with the field's name, which the message
// already gives as the column.
QString WithoutFieldName(QString error, const TFieldInfo& field, const QString& value) {
    const QString prefix = QLatin1String(field.Name) + QStringLiteral(": ");
    if (error.startsWith(prefix)) error.remove(0, prefix.size());
    return error.replace(value, Shortened(value));
}

// The rows of a CSV file, read a row at a time; errors name the file.
class TRowSource {
public:
    TRowSource(const QString& path, const QString& shown) : FFile(path), FShown(shown) {
        if (!FFile.open(QIODevice::ReadOnly))
            throw ECustomException(
                QStringLiteral("%1: the file cannot be read (%2)").arg(shown, FFile.errorString()));
        FReader = std::make_unique<TCsvReader>(FFile);
    }
    bool Next(TCsvRow& row) {
        try {
            return FReader->Next(row);
        } catch (const ECustomException& e) {
            throw ECustomException(FShown + QStringLiteral(", ") + e.Message());
        }
    }

private:
    QFile FFile;
    QString FShown;
    std::unique_ptr<TCsvReader> FReader;
};

// The rows below the header, counted without keeping them.
int CountRows(const QString& path, const QString& shown) {
    TRowSource source(path, shown);
    int rows = -1;
    for (TCsvRow row; source.Next(row);)
        ++rows;
    return std::max(rows, 0);
}

// The exported columns: every single-valued field, and the W-2 entries an
// element a column, which posting fills and the user may correct. The to-date
// items and their history are the payroll's own and stay out.
template <typename F> void ForEachColumn(F visit) {
    for (const TFieldInfo& f : EmployeeFieldTable())
        if (!f.IsArray())
            visit(f, 0);
        else if (W2Entries::IsEntry(f.Name))
            for (int i = f.Lo; i <= f.Hi; ++i)
                visit(f, i);
}

// "FW2Box12Code1" as the import reads it back.
QString ColumnName(const TFieldInfo& f, int index) {
    const QString name = QString::fromLatin1(f.Name);
    return f.IsArray() ? name + QString::number(index) : name;
}

} // namespace

QStringList ExportColumns() {
    QStringList columns;
    ForEachColumn([&](const TFieldInfo& f, int index) { columns << ColumnName(f, index); });
    return columns;
}

QString ExportHeader() {
    return CsvLine(ExportColumns());
}

QString ExportRow(const TEmployeeRec& rec) {
    QStringList values;
    ForEachColumn([&](const TFieldInfo& f, int index) { values << FieldText(&rec, f, index); });
    return CsvLine(values);
}

std::vector<TEmployeeRec> Read(const QString& path, const TCompanyRec& company,
                               TEmployeeContext context, int room) {
    const QString shown = QFileInfo(path).fileName();
    // Counted before any record is made: a file far too large is refused at
    // once and in little memory.
    const int count = CountRows(path, shown);
    if (count > room)
        throw ECustomException(QStringLiteral("The file has room for %1 more employees; the "
                                              "import holds %2. Nothing was added.")
                                   .arg(room)
                                   .arg(count));
    TRowSource source(path, shown);
    TCsvRow header;
    if (!source.Next(header)) Fail(shown, 1, {}, QStringLiteral("the file has no header row"));

    QList<TColumn> columns;
    QSet<QString> seen;
    for (const QString& raw : header.Fields) {
        const QString name = raw.trimmed();
        TColumn column{nullptr, 0, name};
        QString error;
        column.Field = ResolveField(EmployeeFieldTable(), name, &column.Index, &error);
        if (!column.Field)
            Fail(shown, header.Line, {}, QStringLiteral("unknown column \"%1\"").arg(name));
        const QString key = QStringLiteral("%1[%2]")
                                .arg(QLatin1String(column.Field->Name))
                                .arg(column.Index)
                                .toLower();
        if (seen.contains(key))
            Fail(shown, header.Line, {}, QStringLiteral("column \"%1\" appears twice").arg(name));
        seen.insert(key);
        columns << column;
    }

    std::vector<TEmployeeRec> records;
    records.reserve(std::size_t(count));
    for (TCsvRow row; source.Next(row);) {
        if (row.Fields.size() != columns.size())
            Fail(shown, row.Line, {},
                 QStringLiteral("%1 values for %2 columns")
                     .arg(row.Fields.size())
                     .arg(columns.size()));
        TEmployeeRec rec;
        TEmployeeRec::InitNew(rec);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const TColumn& col = columns[c];
            QString value = row.Fields[c].trimmed();
            try {
                value = W2Entries::AsTyped(col.Field->Name, col.Index, value);
            } catch (const EFieldException& e) {
                Fail(shown, row.Line, col.Name, e.Message());
            }
            if (col.Field->Kind == TFieldKind::String && value.size() > col.Field->MaxLength())
                Fail(shown, row.Line, col.Name,
                     QStringLiteral("\"%1\" is longer than %2 characters")
                         .arg(Shortened(value))
                         .arg(col.Field->MaxLength()));
            QString error;
            if (!SetFieldText(&rec, *col.Field, col.Index, value, &error))
                Fail(shown, row.Line, col.Name, WithoutFieldName(error, *col.Field, value));
        }
        EmployeeRules::ApplyDerivedFields(rec, context);
        EmployeeRules::RecalcToDateTotals(rec, iMtd, company.IncludeTips);
        context.SocSecNumEdited = true;
        try {
            EmployeeRules::Validate(rec, company, context);
            W2Entries::Check(rec);
        } catch (const EFieldException& e) {
            Fail(shown, row.Line, e.FieldName(), e.Message());
        }
        context.OtherSocSecNums << rec.SocSecNum.Str();
        records.push_back(rec);
    }
    return records;
}

} // namespace EmployeeCsv
