#include "core/data/RecordCheck.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

bool Malformed(const unsigned char* p, const TFieldInfo& f) {
    switch (f.Kind) {
    case TFieldKind::String:
        return p[0] > f.MaxLength();
    case TFieldKind::Bool:
        return p[0] > 1;
    case TFieldKind::Double: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return !std::isfinite(v);
    }
    default:
        return false;
    }
}

} // namespace

bool DoublesWithin(const void* rec, const TFieldInfo& f, double limit) {
    const auto* p = static_cast<const unsigned char*>(rec) + f.Offset;
    const std::size_t step = std::size_t(f.Size), count = std::size_t(f.Count());
    bool within = true;
    if (step == sizeof(double)) { // the common layout, in a loop the compiler can widen
        for (std::size_t i = 0; i < count; ++i) {
            double v;
            std::memcpy(&v, p + i * sizeof v, sizeof v);
            within &= std::fabs(v) <= limit; // false for a NaN too
        }
        return within;
    }
    for (std::size_t i = 0; i < count; ++i) {
        double v;
        std::memcpy(&v, p + i * step, sizeof v);
        within &= std::fabs(v) <= limit;
    }
    return within;
}

QString MalformedField(const void* rec, TFieldTable table) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    for (const TFieldInfo& f : table) {
        if (f.Kind == TFieldKind::Double && DoublesWithin(rec, f, DBL_MAX)) continue;
        for (int i = 0; i < f.Count(); ++i)
            if (Malformed(bytes + f.Offset + i * f.Size, f))
                return f.IsArray()
                           ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                           : QString::fromLatin1(f.Name);
    }
    return {};
}
