#pragma once

#include "core/data/CityRec.h"
#include "core/data/FederalRec.h"
#include "core/data/FieldTable.h"
#include "core/data/StateRec.h"
#include "core/util/Exceptions.h"

#include <QString>
#include <functional>
#include <vector>

// The shipped tax tables are kept as text and turned into the binary table
// files at build time. The format, line by line (UTF-8):
//
//   # a comment; "#" starts a comment anywhere on a line
//   [NJ]                 starts the section of one record
//   UnempTaxRate = 0.425 a field by its record field name
//   S_Over[2] = 20000    an array element, by the field's own bounds
//
// Numbers use "." as the decimal point and no thousands separators; booleans
// are 0, 1, true or false. A field may be set once per section; fields left
// out are zero.

// A fault in a table text: "FILE:LINE: reason" (no line when the file as a
// whole is at fault).
class ETableTextError : public ECustomException {
public:
    ETableTextError(const QString& file, int line, const QString& reason);
    const QString& File() const noexcept { return FFile; }
    int Line() const noexcept { return FLine; }
    const QString& Reason() const noexcept { return FReason; }

private:
    QString FFile;
    int FLine;
    QString FReason;
};

// Chooses the record a section's fields go into, by the section's label (the
// text between "[" and "]", trimmed; empty for fields before the first
// header) and the line of its header. Returns nullptr to refuse the section,
// with the reason in *error.
using TTableSection = std::function<void*(const QString& label, int line, QString* error)>;

// Reads the text at path, storing every field line through the field table
// into its section's record. Raises ETableTextError at the first fault.
void ReadTableText(const QString& path, TFieldTable table, const TTableSection& section);

// The three shipped tables. Each raises ETableTextError for a record the
// program would refuse, naming its section.
//
// Federal: no sections; MaxFICATax and MaxFUTATax are computed.
TFederalRec ReadFederalTableText(const QString& path);
// States: all 54 records in table order with code and number; a section
// "[NJ]" adds that state's values. Record 1 must carry the wage limits the
// program gives it at every open.
std::vector<TStateRec> ReadStateTableText(const QString& path);
// Cities: one record per section, named by it, "[NONE]" first and empty.
std::vector<TCityRec> ReadCityTableText(const QString& path);
