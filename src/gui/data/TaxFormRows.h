#pragma once

#include <span>

class QGridLayout;
class QWidget;
class TDollarEdit;
class TRecordBinding;

// The field rows the state and city windows share below their bracket
// tables, each described by a table of record field names and labels.
namespace TaxFormRows {

struct TCheckField {
    const char* Field;
    const char* Label;
};

// A withholding parameter by filing status; a null married field has none.
struct TStatusRow {
    const char* Label;
    const char* Single;
    const char* Married;
    int DollarDigits;
    int CentDigits;
};

// The deferral plans a state or city may keep out of withholding wages.
std::span<const TCheckField> PlanFields();

// A money edit named after its record field, without a minus sign.
TDollarEdit* NewMoneyEdit(QWidget* parent, const char* field, int dollarDigits, int centDigits);

// One check-box edit and its label per field, `perColumn` to a column of
// the grid, left to right.
void AddChecks(QGridLayout* grid, QWidget* parent, TRecordBinding& binding,
               std::span<const TCheckField> fields, int perColumn);

// A "Single" / "Married" heading and a row per parameter; rows whose
// DollarDigits is 0 get a two-digit whole-number filtered edit instead.
void AddStatusRows(QGridLayout* grid, QWidget* parent, TRecordBinding& binding,
                   std::span<const TStatusRow> rows);

} // namespace TaxFormRows
