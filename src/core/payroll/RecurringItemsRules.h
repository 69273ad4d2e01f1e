#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <QStringList>

// What the recurring entries window checks and where its user items live:
// the group-term life insurance block it refuses to store, and the number
// (1..15) of each user item by its group and row.
namespace RecurringItems {

extern const QString DateOfBirthInvalid;
extern const QString FaceAmountTooLow;

// The group-term life insurance cost is figured only on coverage above this.
constexpr double GtliExclusion = 50000;

// The fields of the insurance block that fail while GTLIAutoCalc is set:
// "DateOfBirth" and "GTLIFaceAmt"; none otherwise.
QStringList InvalidGtliFields(const TEmployeeRec& employee);
// Raises EFieldException, naming the field, for the first of them.
void ValidateGtli(const TEmployeeRec& employee);

enum TUserGroup { ugEarnings, ugDeductions, ugLiabilities };
// Item k (1..15) of the row (1..5) of a group: earnings 1..5, deductions
// 6..10, employer liabilities 11..15.
inline int UserItem(TUserGroup group, int row) {
    return int(group) * 5 + row;
}
inline TUserGroup GroupOf(int item) {
    return TUserGroup((item - 1) / 5);
}
// The company's caption of item k; an item exists while its caption is not blank.
QString UserCaption(const TCompanyRec& company, int item);
void SetUserCaption(TCompanyRec& company, int item, const QString& caption);
// The employee's recurring amount of item k.
double& RecurringAmount(TEmployeeRec& employee, int item);

} // namespace RecurringItems
