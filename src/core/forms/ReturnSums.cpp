#include "core/forms/ReturnSums.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

void TPayrollSums::Add(const TEmployeeRec& e) {
    auto qtd = [&](TToDateItem item) { return ToCents(e.ToDate(item, Period)); };
    if (qtd(tdFedEarnings) > 0) ++EmployeesPaid;
    if (qtd(tdTPSPTaxable) != 0) ++SickPayEmployees;
    FederalWages += qtd(tdFedEarnings);
    FederalTax += qtd(tdFederalTax);
    SocSecWages += qtd(tdFICAEarnings);
    SocSecTax += qtd(tdFICATax) + qtd(tdFICALib);
    SickPaySocSecTax += qtd(tdTPSPFICATax);
    Tips += qtd(tdTips);
    MedicareWages += qtd(tdMedEarnings);
    MedicareTax += qtd(tdMedicareTax) + qtd(tdMedicareLib);
    SickPayMedicareTax += qtd(tdTPSPMedicareTax);
    AddlMedicareWages += qtd(tdMedSurchargeWages);
    AddlMedicareTax += qtd(tdMedSurchargeTax);
}

TCents TPayrollSums::Liability() const {
    return FederalTax + SocSecTax + MedicareTax;
}

TPayrollSums QuarterSums(const TDataModule& dm) {
    TPayrollSums sums;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { sums.Add(e); });
    return sums;
}

TPayrollSums YearSums(const TDataModule& dm) {
    TPayrollSums sums;
    sums.Period = iYtd;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { sums.Add(e); });
    return sums;
}

TCents PeriodLiability(const TEmployeeRec& e, int period) {
    auto h = [&](TToDateItem item) { return ToCents(e.History[item][period]); };
    return h(tdFederalTax) + h(tdFICATax) + h(tdFICALib) + h(tdMedicareTax) + h(tdMedicareLib);
}

TCents TMonthLiabilities::Year() const {
    TCents total = 0;
    for (int m = 1; m <= 12; ++m)
        total += Month[m];
    return total;
}

TMonthLiabilities MonthLiabilities(const TDataModule& dm) {
    const TCompanyRec& c = dm.CompanyRec;
    std::vector<std::pair<int, int>> periods; // period, month of its pay date
    const int count = qBound(0, int(c.PayPeriodCount), MaxPayPeriods);
    for (int p = 1; p <= count; ++p) {
        const QDate date = ParseMDY(TrimText(c.PPPPayDate[p]));
        if (date.isValid()) periods.push_back({p, date.month()});
    }
    TMonthLiabilities months;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        for (const auto& [period, month] : periods)
            months.Month[month] += PeriodLiability(e, period);
    });
    return months;
}

TCents TLiabilitySchedule::Month(int month) const {
    TCents total = 0;
    for (int d = 1; d <= 31; ++d)
        total += Day[month][d];
    return total;
}

TCents TLiabilitySchedule::Quarter() const {
    return Month(1) + Month(2) + Month(3);
}

TLiabilitySchedule LiabilityScheduleOf(const TCompanyRec& company) {
    TLiabilitySchedule s;
    for (int m = 1; m <= 3; ++m)
        for (int d = 1; d <= 31; ++d)
            s.Day[m][d] = ToCents(company.TaxLibDay(m, d));
    return s;
}

void StoreLiabilitySchedule(const TLiabilitySchedule& s, TCompanyRec& company) {
    for (int m = 1; m <= 3; ++m) {
        for (int d = 1; d <= 31; ++d)
            company.TaxLibDay(m, d) = ToDollars(s.Day[m][d]);
        company.TaxLibMonth(m) = ToDollars(s.Month(m));
    }
    company.TaxLibQtr() = ToDollars(s.Quarter());
}

int QuarterOfPayDate(const QString& payDate) {
    const QDate date = ParseMDY(payDate);
    return date.isValid() ? (date.month() - 1) / 3 + 1 : 0;
}

THistoryLiabilities::THistoryLiabilities(const TCompanyRec& company, int quarter) {
    const int count = qBound(0, int(company.PayPeriodCount), MaxPayPeriods);
    for (int p = 1; p <= count; ++p) {
        const QDate date = ParseMDY(TrimText(company.PPPPayDate[p]));
        if (!date.isValid() || (date.month() - 1) / 3 + 1 != quarter) continue;
        FPlaces.push_back({p, (date.month() - 1) % 3 + 1, date.day()});
        FAnyPeriod = true;
    }
}

void THistoryLiabilities::Add(const TEmployeeRec& e) {
    for (const TPlace& place : FPlaces) {
        FSchedule.Day[place.Month][place.Day] += PeriodLiability(e, place.Period);
    }
}

THistoryLiabilities HistoryLiabilities(const TDataModule& dm, int quarter) {
    THistoryLiabilities sums(dm.CompanyRec, quarter);
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { sums.Add(e); });
    return sums;
}
