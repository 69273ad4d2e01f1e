#pragma once

#include "core/data/FederalRec.h"
#include "core/util/Exceptions.h"

#include <QString>

// A tax table that is missing or holds figures no tax table has. Raised
// before anything is computed with it.
class ETaxTableException : public ECustomException {
public:
    using ECustomException::ECustomException;
};

// The checks every table must pass before taxes are computed from it. A
// table of zeros (created blank, never filled) or of random bytes would
// otherwise give zero or absurd taxes without a word.
namespace TaxTableCheck {

// The first field of the federal record that no federal table holds (zero
// rates or wage limits, a rate over 100, a negative or non-finite number, a
// schedule without a rate), as "Name" or "Name[i]"; empty when usable.
QString FederalProblem(const TFederalRec& rec);
// The same for the state and city records, which may hold zeros (a state
// without income tax) but no negative, non-finite or absurd figure; the
// state record numbered n must be the state of number n.
QString StateProblem(const void* rec, int recordNumber);
QString CityProblem(const void* rec);

// Raises ETaxTableException naming the file when FederalProblem finds one.
void CheckFederal(const QString& path, const TFederalRec& rec);
// Reads both table files and raises ETaxTableException naming the file,
// record and field of the first problem, or the missing or damaged file.
void CheckStateAndCityFiles(const QString& stateFile, const QString& cityFile);
// All three, as every computation of taxes starts.
void CheckAll(const QString& federalFile, const TFederalRec& federal, const QString& stateFile,
              const QString& cityFile);

} // namespace TaxTableCheck
