#include "core/data/RecordCheck.h"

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

QString MalformedField(const void* rec, TFieldTable table) {
    const auto* bytes = static_cast<const unsigned char*>(rec);
    for (const TFieldInfo& f : table)
        for (int i = 0; i < f.Count(); ++i)
            if (Malformed(bytes + f.Offset + i * f.Size, f))
                return f.IsArray()
                           ? QStringLiteral("%1[%2]").arg(QLatin1String(f.Name)).arg(f.Lo + i)
                           : QString::fromLatin1(f.Name);
    return {};
}
