#include "cli/RecordPrinter.h"

namespace {

bool IsEmptyValue(const QString& text) {
    return text.isEmpty() || text == QStringLiteral("0");
}

template <typename F> void ForEachShown(const void* rec, TFieldTable table, F shown) {
    for (const TFieldInfo& f : table) {
        const QString name = QString::fromLatin1(f.Name);
        if (!f.IsArray()) {
            shown(name, f, FieldText(rec, f, 0));
            continue;
        }
        for (int i = f.Lo; i <= f.Hi; ++i) {
            const QString value = FieldText(rec, f, i);
            if (!IsEmptyValue(value)) shown(QStringLiteral("%1[%2]").arg(name).arg(i), f, value);
        }
    }
}

} // namespace

QStringList RecordLines(const void* rec, TFieldTable table) {
    QStringList lines;
    ForEachShown(rec, table, [&](const QString& name, const TFieldInfo&, const QString& value) {
        lines << name + QStringLiteral(" = ") + value;
    });
    return lines;
}

QJsonObject RecordJson(const void* rec, TFieldTable table) {
    QJsonObject object;
    ForEachShown(rec, table, [&](const QString& name, const TFieldInfo& f, const QString& value) {
        switch (f.Kind) {
        case TFieldKind::String:
        case TFieldKind::Char16:
            object.insert(name, value);
            break;
        case TFieldKind::Bool:
            object.insert(name, value == QStringLiteral("1"));
            break;
        default:
            object.insert(name, value.toDouble());
        }
    });
    return object;
}
