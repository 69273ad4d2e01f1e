#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>

// Whether an employee takes part in the company's current pay period. The
// codes are tested in this order and the first that applies wins.
enum TEligibility : int {
    elEligible = 0,
    elHiredLater = 1, // hired after the period ends
    elSuspended = 2,  // suspended for the whole period
    elTerminated = 3, // left before the period starts
    elDeceased = 4,
    elOtherFrequency = 5, // paid at a frequency that is not being processed
};

int CheckEligibility(const TEmployeeRec& employee, const TCompanyRec& company);

// The commands check the current employee with CheckEligibility (Cycle.h).

// The box text that refuses an ineligible employee ("~" line breaks); empty
// for elEligible.
QString EligibilityMessage(int code, const TEmployeeRec& employee);
