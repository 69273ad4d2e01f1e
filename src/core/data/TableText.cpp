#include "core/data/TableText.h"

#include "core/data/CityTable.h"
#include "core/data/FederalTable.h"
#include "core/data/StateTable.h"
#include "core/util/States.h"

#include <QFile>
#include <QHash>
#include <cstring>

ETableTextError::ETableTextError(const QString& file, int line, const QString& reason)
    : ECustomException(line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason)
                                : QStringLiteral("%1: %2").arg(file, reason)),
      FFile(file), FLine(line), FReason(reason) {}

void ReadTableText(const QString& path, TFieldTable table, const TTableSection& section) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ETableTextError(path, 0,
                              QStringLiteral("cannot be read: %1").arg(file.errorString()));

    auto fail = [&path](int line, const QString& reason) {
        throw ETableTextError(path, line, reason);
    };
    void* rec = nullptr;
    bool asked = false;        // whether the current section has chosen its record
    QHash<QString, int> setOn; // "Field[i]" -> line, within the current section
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        QString line = QString::fromUtf8(file.readLine());
        if (qsizetype hash = line.indexOf('#'); hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;

        QString error;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                fail(lineNo, QStringLiteral("a section header ends with \"]\""));
            const QString label = line.mid(1, line.size() - 2).trimmed();
            if (label.isEmpty()) fail(lineNo, QStringLiteral("the section has no name"));
            rec = section(label, lineNo, &error);
            if (!rec) fail(lineNo, error);
            asked = true;
            setOn.clear();
            continue;
        }

        const qsizetype eq = line.indexOf('=');
        if (eq < 0) fail(lineNo, QStringLiteral("expected \"Field = value\""));
        const QString name = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        int index = 0;
        const TFieldInfo* field = ResolveField(table, name, &index, &error);
        if (!field) fail(lineNo, error);
        if (value.isEmpty()) fail(lineNo, QStringLiteral("%1 has no value").arg(name));
        if (field->Kind == TFieldKind::String && value.size() > field->MaxLength())
            fail(lineNo, QStringLiteral("%1: \"%2\" is longer than %3 characters")
                             .arg(field->Name, value)
                             .arg(field->MaxLength()));
        if (!asked) {
            rec = section(QString(), lineNo, &error);
            if (!rec) fail(lineNo, error);
            asked = true;
        }
        const QString key = field->IsArray() ? QStringLiteral("%1[%2]").arg(field->Name).arg(index)
                                             : QString::fromLatin1(field->Name);
        if (const auto it = setOn.constFind(key); it != setOn.constEnd())
            fail(lineNo, QStringLiteral("%1 is set twice (first on line %2)").arg(key).arg(*it));
        setOn.insert(key, lineNo);
        if (!SetFieldText(rec, *field, index, value, &error)) fail(lineNo, error);
    }
    if (file.error() != QFileDevice::NoError)
        throw ETableTextError(path, lineNo,
                              QStringLiteral("cannot be read: %1").arg(file.errorString()));
}

TFederalRec ReadFederalTableText(const QString& path) {
    TFederalRec rec;
    TFederalRec::InitNew(rec);
    ReadTableText(
        path, FederalFieldTable(), [&rec](const QString& label, int, QString* error) -> void* {
            if (!label.isEmpty()) {
                *error = QStringLiteral("the federal table has one record and no sections");
                return nullptr;
            }
            return &rec;
        });
    FederalTable::ComputeDerived(rec);
    return rec;
}

std::vector<TStateRec> ReadStateTableText(const QString& path) {
    std::vector<TStateRec> recs(kStateCount);
    std::vector<int> lines(kStateCount, 0);
    for (int i = 0; i < kStateCount; ++i) {
        TStateRec::InitNew(recs[i]);
        recs[i].StateCode = StateCode(i + 1);
        recs[i].StateNum = i + 1;
    }
    ReadTableText(
        path, StateFieldTable(), [&](const QString& label, int line, QString* error) -> void* {
            if (label.isEmpty()) {
                *error = QStringLiteral("a state's fields belong in its section, such as [NJ]");
                return nullptr;
            }
            const int i = StateIndex(label);
            if (i >= kStateCount || StateCode(i + 1) != label) {
                *error = QStringLiteral("\"%1\" is not a state code").arg(label);
                return nullptr;
            }
            if (lines[i] > 0) {
                *error = QStringLiteral("[%1] appears twice (first on line %2)")
                             .arg(label)
                             .arg(lines[i]);
                return nullptr;
            }
            lines[i] = line;
            return &recs[i];
        });

    for (int i = 0; i < kStateCount; ++i) {
        const TStateRec& rec = recs[i];
        const QString code = StateCode(i + 1);
        if (rec.StateCode.Str() != code || rec.StateNum != i + 1)
            throw ETableTextError(
                path, lines[i],
                QStringLiteral("[%1] must keep StateCode %1 and StateNum %2").arg(code).arg(i + 1));
        try {
            StateTable::Validate(rec);
        } catch (const EFieldException& e) {
            throw ETableTextError(
                path, lines[i],
                QStringLiteral("[%1] %2: the program refuses this record (incomplete bracket row "
                               "or missing wage limit)")
                    .arg(code, e.FieldName()));
        }
    }
    // The program rewrites these at every open; shipping other figures would
    // only look as if they were used.
    if (recs[0].UnempMaxWage != StateTable::kFirstUnempMaxWage ||
        recs[0].DisbMaxWage != StateTable::kFirstDisbMaxWage)
        throw ETableTextError(path, lines[0],
                              QStringLiteral("[%1] needs UnempMaxWage = %2 and DisbMaxWage = %3, "
                                             "which the program sets at every open")
                                  .arg(StateCode(1))
                                  .arg(StateTable::kFirstUnempMaxWage)
                                  .arg(StateTable::kFirstDisbMaxWage));
    return recs;
}

std::vector<TCityRec> ReadCityTableText(const QString& path) {
    const QString none = QStringLiteral("NONE");
    std::vector<TCityRec> recs;
    std::vector<int> lines;
    QStringList labels;
    // Records are handed out by address: no reallocation while reading.
    recs.reserve(CityTable::kMaxCities);
    ReadTableText(
        path, CityFieldTable(), [&](const QString& label, int line, QString* error) -> void* {
            auto refuse = [error](const QString& reason) -> void* {
                *error = reason;
                return nullptr;
            };
            if (label.isEmpty())
                return refuse(
                    QStringLiteral("a city's fields belong in its section, such as [NONE]"));
            if (recs.empty() && label != none)
                return refuse(QStringLiteral("the first city is [NONE]"));
            if (int(recs.size()) >= CityTable::kMaxCities)
                return refuse(QStringLiteral("the city file holds at most %1 cities")
                                  .arg(CityTable::kMaxCities));
            if (label.size() > 6)
                return refuse(QStringLiteral("\"%1\" is longer than 6 characters").arg(label));
            for (QChar c : label)
                if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && c != ' ')
                    return refuse(QStringLiteral("\"%1\": a city name has letters and spaces only")
                                      .arg(label));
            if (qsizetype i = labels.indexOf(label); i >= 0)
                return refuse(QStringLiteral("[%1] appears twice (first on line %2)")
                                  .arg(label)
                                  .arg(lines[i]));
            recs.emplace_back();
            TCityRec::InitNew(recs.back());
            recs.back().CityName = label;
            lines.push_back(line);
            labels << label;
            return &recs.back();
        });
    if (recs.empty()) throw ETableTextError(path, 0, QStringLiteral("the city table needs [NONE]"));

    TCityRec blank;
    TCityRec::InitNew(blank);
    blank.CityName = none;
    if (std::memcmp(&blank, &recs[0], sizeof blank) != 0)
        throw ETableTextError(
            path, lines[0],
            QStringLiteral("[NONE] is the entry without local tax; it takes no values"));
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].CityName.Str() != labels[i])
            throw ETableTextError(path, lines[i],
                                  QStringLiteral("[%1] must keep CityName %1").arg(labels[i]));
        try {
            CityTable::Validate(recs[i]);
        } catch (const EFieldException& e) {
            throw ETableTextError(path, lines[i],
                                  QStringLiteral("[%1] %2: the program refuses this record "
                                                 "(incomplete bracket row)")
                                      .arg(recs[i].CityName.Str(), e.FieldName()));
        }
    }
    return recs;
}
