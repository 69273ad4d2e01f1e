#pragma once

#include <QString>
#include <vector>

// The edit fields of a form window: which record field each control edits
// and over which slot of the printed page it sits, so that a form window is
// a table and not a window laid out by hand.
enum class TFormFieldKind { Amount, Count, Box, Date, Text, State };

struct TFormField {
    QString Name;     // the control's name: "F941Amount20", "TaxLibMonth1_15"
    QString Field;    // the company record's field: "F941Amount", "TaxLib"; empty for a
                      // line the window computes and the record does not keep
    int Index = 0;    // element of an array field, 0 for a scalar
    QString Template; // the page it is on: "Form941", "Form941P2"
    QString Param;    // the slot it sits over on that page
    TFormFieldKind Kind = TFormFieldKind::Amount;
    bool Entered = false; // typed by the user; otherwise computed and read-only
    // What a text's edit takes ("[]": anything) and how many characters; an
    // amount's dollar digits (0: the kind's own). Amounts never go negative
    // when NoMinus is set.
    QString Chars = QStringLiteral("[]");
    int MaxLength = 0;
    bool Upper = false;
    bool NoMinus = false;
};

namespace FormFields {

// Form 941 in tab order: page 1 lines, then page 2.
const std::vector<TFormField>& Form941();
// Schedule B: days 1..31 and the total of each month, then the quarter total.
const std::vector<TFormField>& ScheduleB();

// Form 940: page 1, page 2, then Schedule A's states in the form's order.
const std::vector<TFormField>& Form940();
// Form 944: page 1, then page 2.
const std::vector<TFormField>& Form944();

// Form W-2: the entries kept with the employee, over the employee's copy.
const std::vector<TFormField>& FormW2();
// Form W-3: the transmittal's entries and totals kept in the company record.
const std::vector<TFormField>& FormW3();

const TFormField* Find(const std::vector<TFormField>& fields, const QString& name);

} // namespace FormFields
