#pragma once

#include "core/data/EmployeeRec.h"

#include <QString>

class TDataModule;

// How the engine computes one user item (1..15) of an employee: the
// multiplier, the method, the yearly maximum and its tax treatment, as the
// "User Defined Field Action Setup" dialog edits them.
namespace UserItemsSetup {

extern const QString MultiplierMissing;
extern const QString LimitMissing;
extern const QString MethodMissing;
extern const QString CancelQuestion;

// Methods 1..7 compute the item; 0 and anything above 7 do nothing.
constexpr int MethodCount = 8;
constexpr double NoLimit = 999999.99;

enum TUserFlag { ufTaxExempt, ufCafeteria, ufDeferred, ufCount };

struct TSetup {
    double Rate = 0;
    int Method = 0;
    double Limit = NoLimit;
    bool Flags[ufCount] = {false, false, false};
};

// The entry of UserTaxFlags (1..20) behind a flag of item k, 0 when the flag
// does not apply to the item: the tax-exempt flag to earnings and deductions,
// the cafeteria and deferred flags to deductions only.
int FlagIndex(int item, TUserFlag flag);

TSetup Read(const TEmployeeRec& employee, int item);
// Writes the setup into item k; flags that do not apply to it are left alone.
void Write(TEmployeeRec& employee, int item, const TSetup& setup);

// Raises EFieldException (naming "UserItemRate", "UserItemLimit" or
// "UserItemMethod") for a setup
// the engine could not use: a method without a multiplier or a maximum, or
// a multiplier without a method.
void Validate(const TSetup& setup);

// Writes the setup into item k of every employee in file order, each record
// posted, and leaves the current employee current, read anew.
void ApplyToAllEmployees(TDataModule& dm, int item, const TSetup& setup);

} // namespace UserItemsSetup
