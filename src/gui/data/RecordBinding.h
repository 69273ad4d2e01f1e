#pragma once

#include "core/data/FieldTable.h"
#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QWidget;

// Binds a window's controls to the fields of a record by field name, so that
// loading and storing a record is one loop over a table instead of a
// statement per field. A double goes to a money edit, a boolean to a
// check-box edit, a string or an integer to a line edit.
class TRecordBinding {
public:
    struct TBoundField {
        QWidget* Control;
        const TFieldInfo* Field;
        int Index; // element of an array field, 0 for a scalar
    };

    explicit TRecordBinding(TFieldTable table) : FTable(table) {}

    // Raises std::logic_error for a name the record does not have.
    void Bind(QWidget* control, const char* field, int index = 0);
    void Load(const void* rec) const;
    void Store(void* rec) const;

    // The control of a field as its name is reported ("S_TaxRate[1]",
    // "CityName"); nullptr when it has none.
    QWidget* Control(const QString& fieldRef) const;
    const std::vector<TBoundField>& Fields() const { return FFields; }

    // Stores the controls into a copy of `current` and validates it; the
    // first failing field gets the focus and the EFieldException passes on.
    // The valid record becomes `current` and is posted through rs, unless the
    // table is only browsed here (another program holds it for writing): then
    // the entries are dropped rather than keeping the window from closing.
    template <typename Rec, typename Validate>
    void StoreValidated(Rec& current, TRecordSet& rs, Validate validate) const {
        Rec rec = current;
        Store(&rec);
        try {
            validate(rec);
        } catch (const EFieldException& e) {
            if (QWidget* field = Control(e.FieldName())) field->setFocus();
            throw;
        }
        if (!rs.CanWrite()) return;
        current = rec;
        rs.PostRec();
    }

private:
    TFieldTable FTable;
    std::vector<TBoundField> FFields;
};

// Runs a window's store before it closes; a refusal is shown as an error box
// and the window stays open (false).
inline bool StoreOrShowError(const std::function<void()>& store) {
    try {
        store();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return false;
    }
    return true;
}
