#include "gui/data/RecordBinding.h"

#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DollarEdit.h"

#include <QLineEdit>
#include <cstring>
#include <stdexcept>

namespace {

const std::uint8_t* Address(const void* rec, const TFieldInfo& field, int index) {
    const int element = field.IsArray() ? index - field.Lo : 0;
    return static_cast<const std::uint8_t*>(rec) + field.Offset + element * field.Size;
}

} // namespace

void TRecordBinding::Bind(QWidget* control, const char* field, int index) {
    const TFieldInfo* info = FindField(FTable, QString::fromLatin1(field));
    if (!info || !info->ValidIndex(index))
        throw std::logic_error(std::string("no record field ") + field);
    FFields.push_back({control, info, index});
}

void TRecordBinding::Load(const void* rec) const {
    for (const TBoundField& f : FFields) {
        if (auto* money = qobject_cast<TDollarEdit*>(f.Control);
            money && f.Field->Kind == TFieldKind::Double) {
            double value;
            std::memcpy(&value, Address(rec, *f.Field, f.Index), sizeof value);
            money->SetValue(value);
        } else if (auto* check = qobject_cast<TCheckBoxEdit*>(f.Control)) {
            check->SetChecked(FieldText(rec, *f.Field, f.Index) == QLatin1String("1"));
        } else if (auto* edit = qobject_cast<QLineEdit*>(f.Control)) {
            edit->setText(FieldText(rec, *f.Field, f.Index));
        }
    }
}

void TRecordBinding::Store(void* rec) const {
    for (const TBoundField& f : FFields) {
        QString text;
        if (auto* money = qobject_cast<TDollarEdit*>(f.Control);
            money && f.Field->Kind == TFieldKind::Double) {
            const double value = money->Value();
            std::memcpy(const_cast<std::uint8_t*>(Address(rec, *f.Field, f.Index)), &value,
                        sizeof value);
            continue;
        }
        if (auto* check = qobject_cast<TCheckBoxEdit*>(f.Control))
            text = check->Checked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* edit = qobject_cast<QLineEdit*>(f.Control))
            text = edit->text().trimmed();
        else
            continue;
        SetFieldText(rec, *f.Field, f.Index, text, nullptr);
    }
}

QWidget* TRecordBinding::Control(const QString& fieldRef) const {
    for (const TBoundField& f : FFields) {
        const QString name = QLatin1String(f.Field->Name);
        const QString ref =
            f.Field->IsArray() ? QStringLiteral("%1[%2]").arg(name).arg(f.Index) : name;
        if (ref == fieldRef) return f.Control;
    }
    return nullptr;
}
