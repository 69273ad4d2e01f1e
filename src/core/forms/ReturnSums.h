#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/forms/Cents.h"

#include <array>
#include <vector>

class TDataModule;

// The sums every return is made of, each defined once, in cents: each
// employee's stored amount is taken to the cent before it is added.

// The quarter-to-date (or year-to-date) wages and taxes of every employee.
struct TPayrollSums {
    int EmployeesPaid = 0;    // federal wages in the quarter
    int SickPayEmployees = 0; // third-party sick pay in the quarter
    TCents FederalWages = 0;
    TCents FederalTax = 0;
    TCents SocSecWages = 0;      // tips included
    TCents SocSecTax = 0;        // employees' and employer's share
    TCents SickPaySocSecTax = 0; // employees' share on third-party sick pay
    TCents Tips = 0;
    TCents MedicareWages = 0;
    TCents MedicareTax = 0; // employees' and employer's share, Additional Medicare Tax included
    TCents SickPayMedicareTax = 0;
    TCents AddlMedicareWages = 0;
    TCents AddlMedicareTax = 0;
    TToDateElement Period = iQtd; // which to-date totals are summed

    void Add(const TEmployeeRec& employee);
    // What the quarter's payrolls owe the IRS: every tax withheld or owed,
    // which is what posting records day by day.
    TCents Liability() const;
};

TPayrollSums QuarterSums(const TDataModule& dm);
TPayrollSums YearSums(const TDataModule& dm);

// What a posted pay period owes the IRS (federal tax, the employees' and the
// employer's social security and Medicare taxes) for one employee, from the
// pay period history.
TCents PeriodLiability(const TEmployeeRec& employee, int period);

// The year's liability by the month of each posted period's pay date:
// Month[m] for m = 1..12.
struct TMonthLiabilities {
    std::array<TCents, 13> Month{};
    TCents Year() const;
};
TMonthLiabilities MonthLiabilities(const TDataModule& dm);

// The federal deposit liability of a quarter day by day: Day[m][d] for month
// m (1..3) of the quarter and day d (1..31).
struct TLiabilitySchedule {
    std::array<std::array<TCents, 32>, 4> Day{};

    TCents Month(int month) const;
    TCents Quarter() const;
};

// The schedule posting keeps in the company record (days only; the totals
// are summed anew).
TLiabilitySchedule LiabilityScheduleOf(const TCompanyRec& company);
// Stores the days and their month and quarter totals into the record.
void StoreLiabilitySchedule(const TLiabilitySchedule& schedule, TCompanyRec& company);

// A pay date's quarter (1..4), or 0 when it is no date.
int QuarterOfPayDate(const QString& payDate);

// The posted pay periods of `quarter` summed from the pay period history:
// each period's liability (federal tax, social security and Medicare taxes
// of employees and employer) on its pay date.
class THistoryLiabilities {
public:
    THistoryLiabilities(const TCompanyRec& company, int quarter);
    void Add(const TEmployeeRec& employee);
    const TLiabilitySchedule& Schedule() const { return FSchedule; }
    // Whether any posted period was paid in the quarter.
    bool AnyPeriod() const { return FAnyPeriod; }

private:
    struct TPlace {
        int Period, Month, Day; // month of the quarter
    };
    std::vector<TPlace> FPlaces; // the posted periods paid in the quarter
    bool FAnyPeriod = false;
    TLiabilitySchedule FSchedule;
};

THistoryLiabilities HistoryLiabilities(const TDataModule& dm, int quarter);
