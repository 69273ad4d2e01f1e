#include "core/data/TaxTableCheck.h"

#include "core/data/CityRec.h"
#include "core/data/FieldTable.h"
#include "core/data/RecordCheck.h"
#include "core/data/StateRec.h"
#include "core/util/States.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Larger than any wage limit or bracket bound; the open top row is 999999999999.
constexpr double kMaxFigure = 1e12;

bool IsPercent(const char* name) {
    const QLatin1String n(name);
    return n.endsWith(QLatin1String("Rate")) || n.endsWith(QLatin1String("Pct")) ||
           n == QLatin1String("MedSurcharge");
}

QString ElementName(const TFieldInfo& f, int index) {
    return f.IsArray() ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(index)
                       : QString::fromLatin1(f.Name);
}

// Every number finite, not negative, within kMaxFigure, percents within 100.
QString BadFigure(const void* rec, TFieldTable table) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    for (const TFieldInfo& f : table) {
        if (f.Kind != TFieldKind::Double) continue;
        const double top = IsPercent(f.Name) ? 100 : kMaxFigure;
        for (int i = 0; i < f.Count(); ++i) {
            double v;
            std::memcpy(&v, bytes + f.Offset + i * f.Size, sizeof v);
            if (!(v >= 0 && v <= top)) return ElementName(f, f.Lo + i);
        }
    }
    return {};
}

bool AnyRate(const TArrayOf<double, 1, 7>& rates) {
    for (int i = 1; i <= 7; ++i)
        if (rates[i] > 0) return true;
    return false;
}

[[noreturn]] void Raise(const QString& path, const QString& what) {
    throw ETaxTableException(
        QStringLiteral("The tax table %1 cannot be used: %2.~Taxes are not computed from it. "
                       "Install the tax tables that come with the program.")
            .arg(QDir::toNativeSeparators(path), what));
}

QByteArray ReadTable(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile())
        Raise(path, QFileInfo::exists(path) ? QStringLiteral("it is not a file")
                                            : QStringLiteral("the file is missing"));
    if (!file.open(QIODevice::ReadOnly)) Raise(path, file.errorString());
    return file.readAll();
}

template <typename Rec, typename Check>
void CheckTableFile(const QString& path, int minRecords, int maxRecords, Check problem) {
    const QByteArray bytes = ReadTable(path);
    const qsizetype count = bytes.size() / qsizetype(sizeof(Rec));
    if (bytes.size() % qsizetype(sizeof(Rec)) != 0 || count < minRecords || count > maxRecords)
        Raise(path, QStringLiteral("the file is damaged (%1 bytes)").arg(bytes.size()));
    auto rec = std::make_unique<Rec>();
    for (int n = 1; n <= count; ++n) {
        std::memcpy(static_cast<void*>(rec.get()), bytes.constData() + (n - 1) * sizeof(Rec),
                    sizeof(Rec));
        const QString field = problem(rec.get(), n);
        if (!field.isEmpty()) Raise(path, QStringLiteral("record %1, field %2").arg(n).arg(field));
    }
}

} // namespace

namespace TaxTableCheck {

QString FederalProblem(const TFederalRec& rec) {
    if (QString field = BadFigure(&rec, FederalFieldTable()); !field.isEmpty()) return field;
    const struct {
        const char* name;
        double value;
    } required[] = {
        {"ExemptionVal", rec.ExemptionVal}, {"FICARate", rec.FICARate},
        {"MaxFICAWages", rec.MaxFICAWages}, {"MedicareRate", rec.MedicareRate},
        {"FUTARate", rec.FUTARate},         {"MaxFUTAWages", rec.MaxFUTAWages},
        {"MedSurcharge", rec.MedSurcharge}, {"MedExclWages", rec.MedExclWages},
    };
    for (const auto& r : required)
        if (r.value == 0) return QString::fromLatin1(r.name);
    if (!AnyRate(rec.STaxRate)) return QStringLiteral("STaxRate");
    if (!AnyRate(rec.MTaxRate)) return QStringLiteral("MTaxRate");
    if (!AnyRate(rec.HOHTaxRate)) return QStringLiteral("HOHTaxRate");
    return {};
}

QString StateProblem(const void* rec, int recordNumber) {
    if (QString field = MalformedField(rec, StateFieldTable()); !field.isEmpty()) return field;
    if (QString field = BadFigure(rec, StateFieldTable()); !field.isEmpty()) return field;
    const auto* state = static_cast<const TStateRec*>(rec);
    if (state->StateNum != recordNumber) return QStringLiteral("StateNum");
    if (state->StateCode.Str() != StateCode(recordNumber)) return QStringLiteral("StateCode");
    return {};
}

QString CityProblem(const void* rec) {
    if (QString field = MalformedField(rec, CityFieldTable()); !field.isEmpty()) return field;
    return BadFigure(rec, CityFieldTable());
}

void CheckFederal(const QString& path, const TFederalRec& rec) {
    const QString field = FederalProblem(rec);
    if (!field.isEmpty())
        Raise(path, QStringLiteral("field %1 holds no possible value").arg(field));
}

void CheckStateAndCityFiles(const QString& stateFile, const QString& cityFile) {
    CheckTableFile<TStateRec>(stateFile, kStateCount, kStateCount,
                              [](const void* rec, int n) { return StateProblem(rec, n); });
    CheckTableFile<TCityRec>(cityFile, 1, 32,
                             [](const void* rec, int) { return CityProblem(rec); });
}

void CheckAll(const QString& federalFile, const TFederalRec& federal, const QString& stateFile,
              const QString& cityFile) {
    CheckFederal(federalFile, federal);
    CheckStateAndCityFiles(stateFile, cityFile);
}

} // namespace TaxTableCheck
