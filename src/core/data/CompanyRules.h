#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <QStringList>

namespace CompanyRules {

// Checks the company record before the company window stores it. Raises
// EFieldException with the message of the first failing rule and the name of
// the offending field. The state panel rules look at state CurrentStateNum.
void Validate(const TCompanyRec& rec);

// For a field that no company window edits, because the program keeps it or
// another command sets it: what sets it ("the password set and password
// clear commands"); empty for a field the windows edit.
QString SetOnlyBy(const QString& fieldName);

// What the windows' edits let through and Validate takes for granted: no
// control character in any text, the state panel's rates and wage bases
// within their edits' digits, a state in the panel. Raises EFieldException
// naming the first field that fails.
void CheckEntries(const TCompanyRec& rec);

// Every field that fails one of Validate's rules, each named once in the
// order of the rules: the fields the company window paints as wrong.
QStringList InvalidFields(const TCompanyRec& rec);

// Before the state panel leaves state CurrentStateNum: an amount of that
// state without its I.D. number raises EFieldException on StateID.
void CheckPanelState(const TCompanyRec& rec);

// True when the record holds everything the company window requires, so that
// opening a file can send the user there first when it does not. Unlike the
// window it makes no exception for a foreign address.
bool IsDataComplete(const TCompanyRec& rec);

// The composed address line kept in the record (CityStateZip).
QString ComposeCityStateZip(const TCompanyRec& rec);

// Sets CityStateZip as a store from the company window does.
void ApplyDerivedFields(TCompanyRec& rec);

// Brings one employee's stored gross and net pay in line with the company's
// tips setting, in all four columns. TotalDeduct is taken as it is.
void RecalcGrossAndNetPay(TEmployeeRec& employee, bool includeTips);

} // namespace CompanyRules

// The company's street line of its statements and forms: the address and,
// when there is one, " STE " and the suite.
QString ComposeCompanyStreetLine(const TCompanyRec& rec);

// The company's city line of the tax forms: at most 65 characters for a
// foreign address and 36 for a domestic one.
QString ComposeCompanyCityLine(const TCompanyRec& rec);
