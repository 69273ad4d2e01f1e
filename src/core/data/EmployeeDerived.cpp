#include "core/data/EmployeeRules.h"

#include "core/util/Dates.h"
#include "core/util/Numbers.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <initializer_list>
#include <stdexcept>

namespace {

// The health coverage forms want the age on January 1 of the tax year, when
// that year's birthday has not come yet.
constexpr int AgeBaseYear = 2024;

constexpr int FullNameWidth = 43;

QString JoinName(const QString& first, const QString& middle, const QString& last,
                 const QString& suffix) {
    QStringList parts{first};
    if (!middle.isEmpty()) parts << middle;
    parts << last;
    if (!suffix.isEmpty()) parts << suffix;
    return parts.join(QLatin1Char(' '));
}

double Sum(const TEmployeeRec& rec, int element, std::initializer_list<int> items) {
    double total = 0;
    for (int item : items)
        total += rec.ToDate(item, element);
    return total;
}

} // namespace

namespace EmployeeRules {

void ApplyDerivedFields(TEmployeeRec& rec, const TEmployeeContext& context) {
    rec.FirstName = TrimText(rec.FirstName);
    rec.LastName = TrimText(rec.LastName);

    // An initial left from an earlier middle name stays: only a non-blank
    // middle name replaces it.
    const QString middle = TrimText(rec.MiddleName);
    if (!middle.isEmpty()) rec.MiddleInitial = middle.left(1);

    const QString first = rec.FirstName;
    const QString last = rec.LastName;
    const QString suffix = TrimText(rec.Suffix);
    QString fullName = JoinName(first, middle, last, suffix);
    if (fullName.size() > FullNameWidth)
        fullName = JoinName(first, TrimText(rec.MiddleInitial), last, suffix);
    rec.FullName = fullName;

    rec.CityStateZip =
        TrimText(rec.City) + u' ' + TrimText(rec.State) + u' ' + TrimText(rec.ZipCode);

    const int stateIndex = StateIndex(TrimText(rec.WorkState));
    rec.WorkStateNum = stateIndex < kStateCount ? stateIndex + 1 : 0;

    const QString cityName = TrimText(rec.CityName);
    rec.CityNum = 0;
    for (qsizetype i = 0; i < context.CityNames.size(); ++i)
        if (TrimText(context.CityNames[i]).compare(cityName, Qt::CaseInsensitive) == 0) {
            rec.CityNum = static_cast<std::int32_t>(i + 1);
            break;
        }

    int month = 0, day = 0, year = 0;
    SplitDate(rec.DateOfBirth, month, day, year);
    rec.EmployeeAge = year != 0 ? AgeBaseYear - year : 0;
}

double GrossWagesOf(const TEmployeeRec& rec, int element, bool includeTips) {
    double gross = Sum(rec, element,
                       {tdWages, tdOverTimePay, tdHolidayPay, tdVacationPay, tdSickPay,
                        tdOtherTimePay, tdBonus, tdTips, tdDepCareBen, tdFringeBen, tdUserPay1,
                        tdUserPay2, tdUserPay3, tdUserPay4, tdUserPay5});
    if (!includeTips) gross -= rec.ToDate(tdTips, element);
    return gross;
}

void RecalcTotals(TEmployeeRec& rec, int e, bool includeTips) {
    rec.ToDate(tdGrossWages, e) = GrossWagesOf(rec, e, includeTips);
    rec.ToDate(tdPensionPlans, e) =
        Sum(rec, e, {tdPlan401k, tdPlan403b, tdPlan408k6, tdPlan457b, tdIRASimple, tdNonQualPlan});
    rec.ToDate(tdTotalDeduct, e) =
        Sum(rec, e,
            {tdFICATax, tdFederalTax, tdMedicareTax, tdStateTax, tdCityTax, tdUnempTax, tdDisbTax,
             tdHealthIns, tdPensionPlans, tdUserDeduct1, tdUserDeduct2, tdUserDeduct3,
             tdUserDeduct4, tdUserDeduct5});
    rec.ToDate(tdNetPay, e) = rec.ToDate(tdGrossWages, e) - rec.ToDate(tdTotalDeduct, e);
    rec.ToDate(tdTotalLib, e) = Sum(rec, e,
                                    {tdFICALib, tdMedicareLib, tdFUTALib, tdUnempLib, tdDisbLib,
                                     tdUserLib1, tdUserLib2, tdUserLib3, tdUserLib4, tdUserLib5});
}

void RecalcToDateTotals(TEmployeeRec& rec, int firstElement, bool includeTips) {
    if (firstElement < iCur || firstElement > iYtd)
        throw std::out_of_range("first to-date element out of range");
    for (int e = firstElement; e <= iYtd; ++e)
        RecalcTotals(rec, e, includeTips);
}

int ChangedToDateTotals(const TEmployeeRec& before, const TEmployeeRec& after) {
    int changed = 0;
    for (int item = 0; item < tdItemCount; ++item)
        for (int e = iMtd; e <= iYtd; ++e)
            if (RoundDec(before.ToDate(item, e), 2) != RoundDec(after.ToDate(item, e), 2))
                ++changed;
    return changed;
}

void DefaultOverTimeRate(TEmployeeRec& rec) {
    if (rec.OverTimeRate == 0) rec.OverTimeRate = rec.RegularRate * 1.5;
}

void UpdateAmtOfRaise(TEmployeeRec& rec) {
    if (rec.PrevSalary != 0) rec.AmtOfRaise = rec.CurrSalary - rec.PrevSalary;
}

} // namespace EmployeeRules
