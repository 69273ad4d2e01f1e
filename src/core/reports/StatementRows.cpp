#include "core/reports/StatementRows.h"

#include "core/util/Text.h"

namespace Statement {

double Cur(const TEmployeeRec& e, int item) {
    return e.ToDate(item, iCur);
}
double Ytd(const TEmployeeRec& e, int item) {
    return e.ToDate(item, iCur) + e.ToDate(item, iYtd);
}

double GrossYtd(const TEmployeeRec& e, const TCompanyRec& c) {
    double gross = Ytd(e, tdGrossWages);
    if (!c.IncludeTips) gross += Ytd(e, tdTips);
    return gross;
}

std::vector<TStatementRow> EarningsRows(const TEmployeeRec& e, const TCompanyRec& c) {
    const bool hourly = !e.Salaried;
    std::vector<TStatementRow> rows;
    auto add = [&](QString caption, int item, bool showRate, double rate, bool showHours,
                   double hours, const char* desc, const char* rateP, const char* hoursP,
                   const char* pay, const char* ytd) {
        TStatementRow r;
        r.Caption = std::move(caption);
        r.Current = Cur(e, item);
        r.YearToDate = Ytd(e, item);
        r.ShowRate = showRate;
        r.Rate = rate;
        r.ShowHours = showHours;
        r.Hours = hours;
        r.DescParam = desc;
        r.RateParam = rateP;
        r.HoursParam = hoursP;
        r.PayParam = pay;
        r.YtdParam = ytd;
        rows.push_back(std::move(r));
    };
    add(e.Salaried ? QStringLiteral("Salary") : QStringLiteral("Regular Wages"), tdWages, hourly,
        e.RegularRate, hourly && e.RegularTime != 0, e.RegularTime, nullptr, "RegRate%d",
        "RegHrs%d", "RegPay%d", "RegPayYTD%d");
    add(QStringLiteral("Over Time Wages"), tdOverTimePay, hourly && e.OverTime > 0, e.OverTimeRate,
        hourly && e.OverTime != 0, e.OverTime, nullptr, "OTRate%d", "OTHrs%d", "OTPay%d",
        "OTPayYTD%d");
    const bool holiday = hourly && e.HolidayTime != 0;
    add(QStringLiteral("Holiday Pay"), tdHolidayPay, holiday, e.RegularRate, holiday, e.HolidayTime,
        nullptr, "HolidayRate%d", "HolidayHrs%d", "HolidayPay%d", "HolidayPayYTD%d");
    const bool vacation = hourly && Cur(e, tdVacationPay) != 0;
    add(QStringLiteral("Vacation Pay"), tdVacationPay, vacation, e.RegularRate, vacation,
        e.VacationTime, nullptr, "VacRate%d", "VacHrs%d", "VacPay%d", "VacPayYTD%d");
    const bool sick = hourly && Cur(e, tdSickPay) != 0;
    add(QStringLiteral("Sick Pay"), tdSickPay, sick, e.RegularRate, sick, e.SickTime, nullptr,
        "SickRate%d", "SickHrs%d", "SickPay%d", "SickPayYTD%d");
    const bool other = e.OtherTime != 0;
    add(TrimText(e.OtherRateDesc), tdOtherTimePay, other, e.OtherRate, other, e.OtherTime,
        "OtherDesc%d", "OtherRate%d", "OtherHrs%d", "OtherPay%d", "OtherPayYTD%d");
    add(QStringLiteral("Bonus"), tdBonus, false, 0, false, 0, nullptr, nullptr, nullptr,
        "BonusPay%d", "BonusPayYTD%d");
    add(QStringLiteral("Tips"), tdTips, false, 0, false, 0, nullptr, nullptr, nullptr, "Tips%d",
        "TipsYTD%d");
    add(QStringLiteral("Dependent Care Benefit"), tdDepCareBen, false, 0, false, 0, nullptr,
        nullptr, nullptr, "DepCarePay%d", "DepCarePayYTD%d");
    add(QStringLiteral("Fringe Benefit"), tdFringeBen, false, 0, false, 0, nullptr, nullptr,
        nullptr, "FingePay%d", "FingePayYTD%d");
    static const char* const kUserDesc[5] = {"User%d_1", "User%d_2", "User%d_3", "User%d_4",
                                             "User%d_5"};
    static const char* const kUserPay[5] = {"UserPay%d_1", "UserPay%d_2", "UserPay%d_3",
                                            "UserPay%d_4", "UserPay%d_5"};
    static const char* const kUserYtd[5] = {"UserPayYTD%d_1", "UserPayYTD%d_2", "UserPayYTD%d_3",
                                            "UserPayYTD%d_4", "UserPayYTD%d_5"};
    for (int k = 0; k < 5; ++k)
        add(TrimText(c.UserEarnings[k + 1]), tdUserPay1 + k, false, 0, false, 0, kUserDesc[k],
            nullptr, nullptr, kUserPay[k], kUserYtd[k]);
    add(QStringLiteral("Third-Party Sick Pay"), tdTPSPTaxable, false, 0, false, 0, nullptr, nullptr,
        nullptr, "TPSP%d", "TPSPYTD%d");
    return rows;
}

std::vector<TStatementRow> DeductionRows(const TEmployeeRec& e, const TCompanyRec& c,
                                         TRowCaptions captions) {
    const bool condensed = captions == TRowCaptions::Condensed;
    const QString st = TrimText(e.WorkState);
    std::vector<TStatementRow> rows;
    auto add = [&](QString caption, int item, const char* desc, const char* pay, const char* ytd) {
        TStatementRow r;
        r.Caption = std::move(caption);
        r.Current = Cur(e, item);
        r.YearToDate = Ytd(e, item);
        r.DescParam = desc;
        r.PayParam = pay;
        r.YtdParam = ytd;
        rows.push_back(std::move(r));
    };
    add(QStringLiteral("F.I.C.A. Tax"), tdFICATax, nullptr, "FICATax%d", "FICATaxYTD%d");
    add(QStringLiteral("Federal Tax"), tdFederalTax, nullptr, "FederalTax%d", "FederalTaxYTD%d");
    add(QStringLiteral("Medicare Tax"), tdMedicareTax, nullptr, "MedicareTax%d",
        "MedicareTaxYTD%d");
    add(st + QStringLiteral(" State Tax"), tdStateTax, "StateTax%d", "StateTaxAmt%d",
        "StateTaxAmtYTD%d");
    add(TrimText(e.CityName) + QStringLiteral(" City Tax"), tdCityTax, "CityTax%d", "CityTaxAmt%d",
        "CityTaxAmtYTD%d");
    add(st + QStringLiteral(" State U.I. Tax"), tdUnempTax, "UITax%d", "UITaxAmt%d",
        "UITaxAmtYTD%d");
    const QString di = st == u"NJ" ? QStringLiteral(" TDI/FLI Tax")
                       : condensed ? QStringLiteral(" TDI Tax")
                                   : QStringLiteral(" State TDI Tax");
    add(st + di, tdDisbTax, "DITax%d", "DITaxAmt%d", "DITaxAmtYTD%d");
    add(captions == TRowCaptions::Stub ? QStringLiteral("Health Ins.")
                                       : QStringLiteral("Health Insurance"),
        tdHealthIns, nullptr, "HealthIns%d", "HealthInsYTD%d");
    add(QStringLiteral("Pension Plan"), tdPensionPlans, nullptr, "PensionPlans%d",
        "PensionPlansYTD%d");
    static const char* const kDesc[5] = {"UserDed%d_1", "UserDed%d_2", "UserDed%d_3", "UserDed%d_4",
                                         "UserDed%d_5"};
    static const char* const kPay[5] = {"UserDedAmt%d_1", "UserDedAmt%d_2", "UserDedAmt%d_3",
                                        "UserDedAmt%d_4", "UserDedAmt%d_5"};
    static const char* const kYtd[5] = {"UserDedAmtYTD%d_1", "UserDedAmtYTD%d_2",
                                        "UserDedAmtYTD%d_3", "UserDedAmtYTD%d_4",
                                        "UserDedAmtYTD%d_5"};
    for (int k = 0; k < 5; ++k)
        add(TrimText(c.UserDeduct[k + 1]), tdUserDeduct1 + k, kDesc[k], kPay[k], kYtd[k]);
    return rows;
}

} // namespace Statement
