#pragma once

#include "data/FieldTable.h"

#include <QString>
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

private:
    TFieldTable FTable;
    std::vector<TBoundField> FFields;
};
