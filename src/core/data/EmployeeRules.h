#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <QStringList>

// What the employee rules need beyond the record and its company. The
// callers fill it from the open files, so the rules themselves stay free of
// record sets and can check an imported record the same way as a typed one.
struct TEmployeeContext {
    // Social security numbers of every other employee of the file; the record
    // being edited is left out.
    QStringList OtherSocSecNums;
    // The number was changed since the record was loaded. Re-storing an
    // employee whose number nobody touched must not fail on a duplicate that
    // already exists in the file.
    bool SocSecNumEdited = true;
    // Names of the city records in file order ("NONE" first).
    QStringList CityNames;
};

namespace EmployeeRules {

// Checks a record of the employee window before it is stored. Raises
// EFieldException with the message of the first failing rule and the name of
// the offending field.
void Validate(const TEmployeeRec& rec, const TCompanyRec& company, const TEmployeeContext& context);

// The same for the new-employee window, which has fewer dates, words its
// address messages differently, always checks for a duplicate social
// security number and must match the frequency of the payroll in process.
void ValidateNew(const TEmployeeRec& rec, const TCompanyRec& company,
                 const TEmployeeContext& context);

// Values no payroll can have: a rate, hours, percent, allowance count or
// additional tax outside its range, or a number that is not finite anywhere
// in the record (a damaged file). Raises EFieldException naming the first
// such field ("RegularRate", "GrossWages[3]"). Validate and ValidateNew
// include this check; the calculation runs it on every employee it computes.
void CheckPlausible(const TEmployeeRec& rec);
// The field CheckPlausible would name, empty when there is none.
QString ImplausibleField(const TEmployeeRec& rec);
// The part of it that only a damaged file holds: a field no program wrote
// (RecordCheck.h) or a figure near a trillion or beyond.
QString DamagedField(const TEmployeeRec& rec);

// The fields of every rule the record fails (each once, in the order of the
// checks), so that a window can mark them all while the user types.
QStringList InvalidFields(const TEmployeeRec& rec, const TCompanyRec& company,
                          const TEmployeeContext& context);
QStringList InvalidNewFields(const TEmployeeRec& rec, const TCompanyRec& company,
                             const TEmployeeContext& context);

// Sets the fields that a store derives from the entered ones: trimmed first
// and last names, MiddleInitial, FullName, CityStateZip, WorkStateNum,
// CityNum (0 when the name is not in context.CityNames) and EmployeeAge.
void ApplyDerivedFields(TEmployeeRec& rec, const TEmployeeContext& context);

// Gross pay of one column of the to-date items; tips count only when the
// company includes them.
double GrossWagesOf(const TEmployeeRec& rec, int element, bool includeTips);

// Recomputes GrossWages, PensionPlans, TotalDeduct, NetPay and TotalLib of
// one element (iCur..iYtd) from their parts.
void RecalcTotals(TEmployeeRec& rec, int element, bool includeTips);
// The same for the elements firstElement..iYtd. Throws std::out_of_range for a first
// element outside iCur..iYtd.
void RecalcToDateTotals(TEmployeeRec& rec, int firstElement, bool includeTips);

// The to-date figures (month to year to date) that differ between before
// and after as the window shows them, to the cent: a recalculation that only
// moves a figure by a fraction of a cent changes nothing the user sees.
int ChangedToDateTotals(const TEmployeeRec& before, const TEmployeeRec& after);

// Leaving the hourly rate with no overtime rate yet proposes time and a half.
void DefaultOverTimeRate(TEmployeeRec& rec);
// The raise follows the salaries whenever a previous salary is known.
void UpdateAmtOfRaise(TEmployeeRec& rec);

} // namespace EmployeeRules
