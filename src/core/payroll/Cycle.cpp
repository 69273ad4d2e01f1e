#include "core/payroll/Cycle.h"

#include "core/payroll/Eligibility.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/storage/Journal.h"
#include "core/util/Dates.h"
#include "core/util/MsgBox.h"

#include <stdexcept>

namespace {

template <typename Pred> int CountEmployees(const TDataModule& dm, Pred pred) {
    int count = 0;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { count += pred(e) ? 1 : 0; });
    return count;
}

} // namespace

bool IsProcessedEmployee(const TEmployeeRec& employee) {
    return employee.ToDate(tdGrossWages, iCur) != 0 || employee.ToDate(tdNetPay, iCur) != 0 ||
           employee.ToDate(tdTPSPGross, iCur) != 0;
}

int CountProcessedEmployees(const TDataModule& dm) {
    return CountEmployees(dm, IsProcessedEmployee);
}

int CountRatedEmployees(const TDataModule& dm) {
    return CountEmployees(dm, [](const TEmployeeRec& e) { return e.RegularRate > 0; });
}

int CountToDateNonZero(const TDataModule& dm, int element) {
    if (element < iMtd || element > iYtd)
        throw std::out_of_range("CountToDateNonZero: not a to-date element");
    return CountEmployees(
        dm, [element](const TEmployeeRec& e) { return e.ToDate(tdGrossWages, element) != 0; });
}

void ResetPayroll(TDataModule& dm, int period) {
    if (period < rpCurrent || period > rpQuarter)
        throw std::out_of_range("ResetPayroll: no such period");
    const int element = period - 1;
    TWaitCursor wait;
    // What the user was editing must reach the file before the walk replaces it.
    dm.RSEmployee.PostRec();
    ForEachEmployee(dm, [&](TEmployeeRec& e) {
        for (int item = 0; item < tdItemCount; ++item)
            e.ToDate(item, element) = 0;
        if (period == rpCurrent) {
            e.RegularTime = e.OverTime = e.HolidayTime = e.VacationTime = e.SickTime = e.OtherTime =
                0;
            e.CheckNumber = 0;
        } else if (period == rpQuarter) {
            e.WeeksWorked = 0;
        }
        dm.RSEmployee.PostRec();
    });
}

bool CancelPayroll(TDataModule& dm) {
    dm.CheckNotBrowseMode();
    if (MsgBox(QStringLiteral("Cancel processed payroll?"), QString(),
               mb::YesNo | mb::IconQuestion | mb::DefButton2) != id::Yes)
        return false;
    // A cancel cut off halfway would leave part of the payroll to be posted.
    TJournal::RunGuarded(dm, [&dm] {
        ResetPayroll(dm, rpCurrent);
        TCompanyRec& c = dm.CompanyRec;
        c.PayDate = QStringLiteral("  /  /    ");
        c.LastChkNum = 0;
        c.PayrollPosted = true;
        dm.RSCompany.PostRec();
    });
    return true;
}

QString ReminderText(int month, int day) {
    const bool monthEnd =
        ((month == 1 || month == 5 || month == 7 || month == 8 || month == 10) && day > 24) ||
        (month == 2 && day > 21) || ((month == 4 || month == 11) && day > 23);
    const bool quarterEnd = (month == 3 && day > 24) || ((month == 6 || month == 9) && day > 23);
    if (monthEnd)
        return QStringLiteral("The payroll which has just been posted may have~been the final "
                              "pay period of the month. Check~your records and if this is "
                              "the case, don't forget~to execute the \"Close Month\" command.");
    if (quarterEnd)
        return QStringLiteral("The payroll which has just been posted may have~been the final "
                              "pay period of the quarter. Check~your records and if this is "
                              "the case, don't forget~to execute the \"Close Quarter\" command.");
    return {};
}

void ShowReminder(int month, int day) {
    const QString text = ReminderText(month, day);
    if (!text.isEmpty()) MsgBox(text, QString(), mb::OK | mb::IconInformation);
}

int CheckEligibility(const TDataModule& dm, bool showMessage) {
    const int code = CheckEligibility(dm.EmployeeRec, dm.CompanyRec);
    if (showMessage && code != elEligible)
        MsgBox(EligibilityMessage(code, dm.EmployeeRec), ApplicationTitle(),
               mb::OK | mb::IconError);
    return code;
}
