#pragma once

#include "core/data/FieldTable.h"

#include <QString>

// Bytes that no record written by the program holds: a string longer than
// its capacity, a flag other than 0 or 1, a number that is not finite.
// Gives the first such field as "Name" or "Name[i]", or empty for a record
// that could have been written by the program. Checks the layout only, not
// whether the values make sense for payroll.
// figuresChecked: every number is already known to be finite.
QString MalformedField(const void* rec, TFieldTable table, bool figuresChecked = false);

// True when every element of the double field f of rec is finite and at most
// limit in size: one quick pass over a field of many elements, before a
// slower search for the one that is not.
bool DoublesWithin(const void* rec, const TFieldInfo& f, double limit);

// The first text field, as "Name" or "Name[i]", holding a control character
// (a line break, a NUL, ...) that no edit of the windows lets through; empty
// when there is none. Each field is read within its own length byte.
QString ControlCharField(const void* rec, TFieldTable table);
