#include "core/data/RecordCheck.h"

#include <algorithm>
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

QString FieldRef(const TFieldInfo& f, int i) {
    return f.IsArray() ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                       : QString::fromLatin1(f.Name);
}

} // namespace

bool DoublesWithin(const void* rec, const TFieldInfo& f, double limit) {
    const auto* p = static_cast<const unsigned char*>(rec) + f.Offset;
    const std::size_t step = std::size_t(f.Size), count = std::size_t(f.Count());
    bool within = true;
    std::size_t i = 0;
    if (step == sizeof(double)) {
        // The common layout, four at a time: the check runs over every
        // figure of every employee before an automatic run.
        bool lanes[4] = {true, true, true, true};
        for (; i + 4 <= count; i += 4)
            for (std::size_t k = 0; k < 4; ++k) {
                double v;
                std::memcpy(&v, p + (i + k) * sizeof v, sizeof v);
                lanes[k] &= std::fabs(v) <= limit; // false for a NaN too
            }
        within = lanes[0] && lanes[1] && lanes[2] && lanes[3];
    }
    for (; i < count; ++i) {
        double v;
        std::memcpy(&v, p + i * step, sizeof v);
        within &= std::fabs(v) <= limit;
    }
    return within;
}

QString MalformedField(const void* rec, TFieldTable table, bool figuresChecked) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    for (const TFieldInfo& f : table) {
        if (f.Kind == TFieldKind::Double && (figuresChecked || DoublesWithin(rec, f, DBL_MAX)))
            continue;
        for (int i = 0; i < f.Count(); ++i)
            if (Malformed(bytes + f.Offset + i * f.Size, f)) return FieldRef(f, i);
    }
    return {};
}

QString ControlCharField(const void* rec, TFieldTable table) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    for (const TFieldInfo& f : table) {
        if (f.Kind != TFieldKind::String) continue;
        for (int i = 0; i < f.Count(); ++i) {
            const unsigned char* p = bytes + f.Offset + i * f.Size;
            const int length = std::min<int>(p[0], f.MaxLength());
            for (int k = 1; k <= length; ++k)
                if (p[k] < 0x20 || p[k] == 0x7F) return FieldRef(f, i);
        }
    }
    return {};
}
