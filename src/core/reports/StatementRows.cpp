#include "core/reports/StatementRows.h"

#include "core/util/Text.h"

namespace Statement {

double TSource::Cur(const TEmployeeRec& e, int item) const {
    return IsHistory() ? e.History[item][FPeriod] : e.ToDate(item, iCur);
}

double TSource::Ytd(const TEmployeeRec& e, int item) const {
    if (!IsHistory()) return e.ToDate(item, iCur) + e.ToDate(item, iYtd);
    double sum = 0;
    for (int k = 1; k <= FPeriod; ++k)
        sum += e.History[item][k];
    return sum;
}

double TSource::GrossYtd(const TEmployeeRec& e, const TCompanyRec& c) const {
    if (!IsHistory()) {
        double gross = Ytd(e, tdGrossWages);
        if (!c.IncludeTips) gross += Ytd(e, tdTips);
        return gross;
    }
    double gross = 0;
    for (int item = tdWages; item <= tdFringeBen; ++item)
        gross += Ytd(e, item);
    for (int item = tdUserPay1; item <= tdUserPay5; ++item)
        gross += Ytd(e, item);
    return gross;
}

int TSource::CheckNumber(const TEmployeeRec& e) const {
    return IsHistory() ? int(e.PPPCheckNumber[FPeriod]) : int(e.CheckNumber);
}

QString TSource::DateFrom(const TCompanyRec& c) const {
    return TrimText(IsHistory() ? c.PPPDateFrom[FPeriod] : c.PayDateFrom);
}

QString TSource::DateTo(const TCompanyRec& c) const {
    return TrimText(IsHistory() ? c.PPPDateTo[FPeriod] : c.PayDateTo);
}

QString TSource::PayDate(const TCompanyRec& c) const {
    return TrimText(IsHistory() ? c.PPPPayDate[FPeriod] : c.PayDate);
}

bool TSource::Paid(const TEmployeeRec& e) const {
    return Cur(e, tdGrossWages) != 0 || Cur(e, tdNetPay) != 0 || Cur(e, tdTPSPGross) != 0;
}

double Cur(const TEmployeeRec& e, int item) {
    return TSource().Cur(e, item);
}
double Ytd(const TEmployeeRec& e, int item) {
    return TSource().Ytd(e, item);
}
double GrossYtd(const TEmployeeRec& e, const TCompanyRec& c) {
    return TSource().GrossYtd(e, c);
}

namespace {

// A row paid by the hour: the processed period shows the record's rate and
// hours under the row's own conditions; the history keeps no rates, so it
// shows the hours paid and the pay divided by them.
struct THourRow {
    int PayItem;
    int HoursItem;
    double Rate;
    bool ShowRate;
    double Hours;
    bool ShowHours;
    const char* RateParam;
    const char* HoursParam;
};

} // namespace

std::vector<TStatementRow> EarningsRows(const TEmployeeRec& e, const TCompanyRec& c,
                                        const TSource& source) {
    const bool hourly = !e.Salaried;
    std::vector<TStatementRow> rows;
    auto add = [&](QString caption, int item, const char* desc, const char* pay, const char* ytd) {
        TStatementRow r;
        r.Caption = std::move(caption);
        r.Current = source.Cur(e, item);
        r.YearToDate = source.Ytd(e, item);
        r.DescParam = desc;
        r.PayParam = pay;
        r.YtdParam = ytd;
        rows.push_back(std::move(r));
        return &rows.back();
    };
    auto addHours = [&](QString caption, const THourRow& h, const char* desc, const char* pay,
                        const char* ytd) {
        TStatementRow* r = add(std::move(caption), h.PayItem, desc, pay, ytd);
        r->RateParam = h.RateParam;
        r->HoursParam = h.HoursParam;
        if (source.IsHistory()) {
            const double hours = source.Cur(e, h.HoursItem);
            r->ShowRate = r->ShowHours = hourly && hours != 0;
            r->Hours = hours;
            r->Rate = r->ShowRate ? r->Current / hours : 0;
        } else {
            r->ShowRate = h.ShowRate;
            r->Rate = h.Rate;
            r->ShowHours = h.ShowHours;
            r->Hours = h.Hours;
        }
    };
    addHours(e.Salaried ? QStringLiteral("Salary") : QStringLiteral("Regular Wages"),
             {tdWages, tdHoursPaid, e.RegularRate, hourly, e.RegularTime,
              hourly && e.RegularTime != 0, "RegRate%d", "RegHrs%d"},
             nullptr, "RegPay%d", "RegPayYTD%d");
    addHours(QStringLiteral("Over Time Wages"),
             {tdOverTimePay, tdOverTimePaid, e.OverTimeRate, hourly && e.OverTime > 0, e.OverTime,
              hourly && e.OverTime != 0, "OTRate%d", "OTHrs%d"},
             nullptr, "OTPay%d", "OTPayYTD%d");
    const bool holiday = hourly && e.HolidayTime != 0;
    addHours(QStringLiteral("Holiday Pay"),
             {tdHolidayPay, tdHolidayPaid, e.RegularRate, holiday, e.HolidayTime, holiday,
              "HolidayRate%d", "HolidayHrs%d"},
             nullptr, "HolidayPay%d", "HolidayPayYTD%d");
    const bool vacation = hourly && Cur(e, tdVacationPay) != 0;
    addHours(QStringLiteral("Vacation Pay"),
             {tdVacationPay, tdVacationPaid, e.RegularRate, vacation, e.VacationTime, vacation,
              "VacRate%d", "VacHrs%d"},
             nullptr, "VacPay%d", "VacPayYTD%d");
    const bool sick = hourly && Cur(e, tdSickPay) != 0;
    addHours(QStringLiteral("Sick Pay"),
             {tdSickPay, tdSickTimePaid, e.RegularRate, sick, e.SickTime, sick, "SickRate%d",
              "SickHrs%d"},
             nullptr, "SickPay%d", "SickPayYTD%d");
    const bool other = e.OtherTime != 0;
    addHours(TrimText(e.OtherRateDesc),
             {tdOtherTimePay, tdOtherTimePaid, e.OtherRate, other, e.OtherTime, other,
              "OtherRate%d", "OtherHrs%d"},
             "OtherDesc%d", "OtherPay%d", "OtherPayYTD%d");
    add(QStringLiteral("Bonus"), tdBonus, nullptr, "BonusPay%d", "BonusPayYTD%d");
    add(QStringLiteral("Tips"), tdTips, nullptr, "Tips%d", "TipsYTD%d");
    add(QStringLiteral("Dependent Care Benefit"), tdDepCareBen, nullptr, "DepCarePay%d",
        "DepCarePayYTD%d");
    add(QStringLiteral("Fringe Benefit"), tdFringeBen, nullptr, "FingePay%d", "FingePayYTD%d");
    static const char* const kUserDesc[5] = {"User%d_1", "User%d_2", "User%d_3", "User%d_4",
                                             "User%d_5"};
    static const char* const kUserPay[5] = {"UserPay%d_1", "UserPay%d_2", "UserPay%d_3",
                                            "UserPay%d_4", "UserPay%d_5"};
    static const char* const kUserYtd[5] = {"UserPayYTD%d_1", "UserPayYTD%d_2", "UserPayYTD%d_3",
                                            "UserPayYTD%d_4", "UserPayYTD%d_5"};
    for (int k = 0; k < 5; ++k)
        add(TrimText(c.UserEarnings[k + 1]), tdUserPay1 + k, kUserDesc[k], kUserPay[k],
            kUserYtd[k]);
    add(QStringLiteral("Third-Party Sick Pay"), tdTPSPTaxable, nullptr, "TPSP%d", "TPSPYTD%d");
    return rows;
}

std::vector<TStatementRow> DeductionRows(const TEmployeeRec& e, const TCompanyRec& c,
                                         TRowCaptions captions, const TSource& source) {
    const bool condensed = captions == TRowCaptions::Condensed;
    const QString st = TrimText(e.WorkState);
    std::vector<TStatementRow> rows;
    auto add = [&](QString caption, int item, const char* desc, const char* pay, const char* ytd) {
        TStatementRow r;
        r.Caption = std::move(caption);
        r.Current = source.Cur(e, item);
        r.YearToDate = source.Ytd(e, item);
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
