#include "gui/payroll/ManualFields.h"

#include <iterator>

namespace ManualFields {
namespace {

constexpr unsigned H = fFeeds;     // hours and the amounts that feed the computation
constexpr unsigned P = fFromHours; // pay from hours
constexpr unsigned T = fTotal;
constexpr unsigned W = fWide;

const TRow kRows[] = {
    {gEarnings, "Wages", "RegularTime", "Regular Hours/Days", P, 0},
    {gEarnings, "OverTimePay", "OverTime", "Over Time Hours/Days", P, 0},
    {gEarnings, "HolidayPay", "HolidayTime", "Holiday Hours/Days", P, 0},
    {gEarnings, "VacationPay", "VacationTime", "Vacation Hours/Days", P, 0},
    {gEarnings, "SickPay", "SickTime", "Sick Hours/Days", P, 0},
    {gEarnings, "OtherTimePay", "OtherTime", nullptr, P, 0}, // the employee's OtherRateDesc
    {gEarnings, "Bonus", nullptr, "Bonus", H, 0},
    {gEarnings, "Tips", nullptr, "Tips", H, 0},
    {gEarnings, "DepCareBen", nullptr, "Dependent Care Benefits", H, 0},
    {gEarnings, "FringeBen", nullptr, "Fringe Benefits", H, 0},
    {gEarnings, "UserPay1", nullptr, nullptr, H, 1},
    {gEarnings, "UserPay2", nullptr, nullptr, H, 2},
    {gEarnings, "UserPay3", nullptr, nullptr, H, 3},
    {gEarnings, "UserPay4", nullptr, nullptr, H, 4},
    {gEarnings, "UserPay5", nullptr, nullptr, H, 5},
    {gEarnings, "TPSPGross", nullptr, "Gross Third-Party Sick Pay", H, 0},
    {gEarnings, "TPSPTaxable", nullptr, "Taxable Third-Party Sick Pay", H, 0},
    {gEarnings, "GrossWages", nullptr, "Gross Pay", T, 0},
    {gDeductions, "FICATax", nullptr, "F.I.C.A. Tax", 0, 0},
    {gDeductions, "FederalTax", nullptr, "Federal Income Tax", 0, 0},
    {gDeductions, "MedicareTax", nullptr, "Medicare Tax", 0, 0},
    {gDeductions, "StateTax", nullptr, "State Income Tax", 0, 0},
    {gDeductions, "CityTax", nullptr, "City Income Tax", 0, 0},
    {gDeductions, "UnempTax", nullptr, "State Unemployment Tax", 0, 0},
    {gDeductions, "DisbTax", nullptr, "State Disability Tax", 0, 0},
    {gDeductions, "HealthIns", nullptr, "Health Insurance Premiums", 0, 0},
    {gDeductions, "Plan401k", nullptr, "401(k) Plan Contribution", H, 0},
    {gDeductions, "Plan403b", nullptr, "403(b) Plan Contribution", H, 0},
    {gDeductions, "Plan408k6", nullptr, "408(k)(6) Plan Contribution", H, 0},
    {gDeductions, "Plan457b", nullptr, "457(b) Plan Contribution", H, 0},
    {gDeductions, "IRASimple", nullptr, "I.R.A. Simple Plan Contribution", H, 0},
    {gDeductions, "NonQualPlan", nullptr, "Non Qualified Plan Contribution", 0, 0},
    {gDeductions, "UserDeduct1", nullptr, nullptr, 0, 1},
    {gDeductions, "UserDeduct2", nullptr, nullptr, 0, 2},
    {gDeductions, "UserDeduct3", nullptr, nullptr, 0, 3},
    {gDeductions, "UserDeduct4", nullptr, nullptr, 0, 4},
    {gDeductions, "UserDeduct5", nullptr, nullptr, 0, 5},
    {gDeductions, "TotalDeduct", nullptr, "Total Deductions", T, 0},
    {gDeductions, "NetPay", nullptr, "Net Pay", T, 0},
    {gEmployer, "FICALib", nullptr, "F.I.C.A. Tax", 0, 0},
    {gEmployer, "MedicareLib", nullptr, "Medicare Tax", 0, 0},
    {gEmployer, "FUTALib", nullptr, "Federal Unemployment Tax (F.U.T.A)", 0, 0},
    {gEmployer, "UnempLib", nullptr, "State Unemployment Tax", 0, 0},
    {gEmployer, "DisbLib", nullptr, "State Disability Tax", 0, 0},
    {gEmployer, "UserLib1", nullptr, nullptr, 0, 1},
    {gEmployer, "UserLib2", nullptr, nullptr, 0, 2},
    {gEmployer, "UserLib3", nullptr, nullptr, 0, 3},
    {gEmployer, "UserLib4", nullptr, nullptr, 0, 4},
    {gEmployer, "UserLib5", nullptr, nullptr, 0, 5},
    {gEmployer, "TotalLib", nullptr, "Total Employer Liabilities", T, 0},
    {gOther, "AllocatedTip", nullptr, "Employee Allocated Tips", W, 0},
    {gOther, "GTLIAmount", nullptr, "Employer Payment for Life Ins. over 50K", W, 0},
    {gOther, "FedEarnings", nullptr, "Federal Taxable Earnings", W, 0},
    {gOther, "FICAEarnings", nullptr, "Taxable Social Security Earnings", W, 0},
    {gOther, "MedEarnings", nullptr, "Taxable Medicare Earnings", W, 0},
    {gOther, "FUTAEarnings", nullptr, "Taxable Federal Unemployment Earnings", W, 0},
    {gOther, "StateEarning", nullptr, "State Taxable Earnings", W, 0},
    {gOther, "CityEarnings", nullptr, "City Taxable Earnings", W, 0},
    {gOther, "UnempEarning", nullptr, "State Taxable Unemployment Earnings", W, 0},
    {gOther, "DisbEarnings", nullptr, "State Taxable Disability Earnings", W, 0},
    {gOther, "UICompWages", nullptr, "Employer State Unemployment Earnings", W, 0},
    {gOther, "DICompWages", nullptr, "Employer State Disability Earnings", W, 0},
};

} // namespace

const TRow* Rows() {
    return kRows;
}

int RowCount() {
    return int(std::size(kRows));
}

} // namespace ManualFields
