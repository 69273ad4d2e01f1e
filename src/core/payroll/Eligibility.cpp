#include "core/payroll/Eligibility.h"

#include "core/util/Dates.h"
#include "core/util/Text.h"

int CheckEligibility(const TEmployeeRec& employee, const TCompanyRec& company) {
    const QDate from = ParseMDY(company.PayDateFrom);
    const QDate to = ParseMDY(company.PayDateTo);
    // An invalid period date compares as neither before nor after anything,
    // so it refuses nobody; the period cannot be processed without both.
    const auto after = [](const QDate& d, const QDate& limit) {
        return d.isValid() && limit.isValid() && d > limit;
    };
    const auto before = [](const QDate& d, const QDate& limit) {
        return d.isValid() && limit.isValid() && d < limit;
    };

    if (after(ParseMDY(employee.DateHired), to)) return elHiredLater;
    const QDate suspend = ParseMDY(employee.DateSuspend);
    const QDate suspEnds = ParseMDY(employee.DateSuspEnds);
    if (suspend.isValid() && suspEnds.isValid() && from.isValid() && to.isValid() &&
        suspend <= from && suspEnds >= to)
        return elSuspended;
    if (before(ParseMDY(employee.DateResigned), from)) return elTerminated;
    if (employee.Deceased) return elDeceased;
    if (company.PayFrequencyFilter != 0 && company.PayFrequencyFilter != employee.Frequency)
        return elOtherFrequency;
    return elEligible;
}

QString EligibilityMessage(int code, const TEmployeeRec& employee) {
    QString reason;
    switch (code) {
    case elHiredLater:
        reason = QStringLiteral("This employee's hired date is not consistent with~the current"
                                " payroll period that is being processed.");
        break;
    case elSuspended:
        reason = QStringLiteral("This employee is suspended from ") + employee.DateSuspend.Str() +
                 QStringLiteral(" to ") + employee.DateSuspEnds.Str();
        break;
    case elTerminated:
        reason = QStringLiteral("This employee has been terminated or resigned on ") +
                 employee.DateResigned.Str();
        break;
    case elDeceased:
        reason = QStringLiteral("This employee is deceased.");
        break;
    case elOtherFrequency:
        reason = QStringLiteral("This employee's payroll frequency is not consistent with~the "
                                "current payroll frequency that is being processed.");
        break;
    default:
        return {};
    }
    return TrimText(employee.FullName) + QStringLiteral(" cannot be selected.~") + reason;
}
