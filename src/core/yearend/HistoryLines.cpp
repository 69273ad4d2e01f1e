#include "core/yearend/HistoryLines.h"

#include "core/data/CompanyRules.h"
#include "core/reports/CurPayrollReport.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

namespace HistoryLines {

using namespace HistorySums;

namespace {

bool ValidPeriod(int period) {
    return period >= 1 && period <= MaxPayPeriods;
}

bool IsThirdPartySick(TToDateItem item) {
    return item == tdTPSPGross || item == tdTPSPTaxable;
}

TLine LineOf(const HistorySums::TLine& line, const TCompanyRec& company, double amount) {
    return {line.Group,
            QString::fromLatin1(ToDateItemName(line.Item)),
            CaptionOf(line, company),
            amount,
            IsHidden(line, company),
            false};
}

TLine TotalLine(TGroup group, const char* name, const char* label, double amount) {
    return {group, QString::fromLatin1(name), QString::fromLatin1(label), amount, false, true};
}

} // namespace

QString GroupCaption(TGroup group) {
    switch (group) {
    case grEarnings:
        return QStringLiteral("Earnings");
    case grDeductions:
        return QStringLiteral("Taxes and Deductions");
    case grLiabilities:
        return QStringLiteral("Employer Liabilities");
    case grOther:
        break;
    }
    return QStringLiteral("Other Payroll Data");
}

std::vector<TLine> OfSums(const TSums& sums, const TCompanyRec& company) {
    const struct {
        TGroup Group;
        const char* Name;
        const char* Label;
        double Amount;
    } totals[] = {{grEarnings, "GrossPay", "Gross Pay", sums.GrossPay},
                  {grDeductions, "TotalDeductions", "Total Deductions", sums.TotalDeductions},
                  {grDeductions, "NetPay", "Net Pay", sums.NetPay},
                  {grLiabilities, "TotalLiabilities", "Total Liabilities", sums.TotalLiabilities}};
    std::vector<TLine> lines;
    for (TGroup group : {grEarnings, grDeductions, grLiabilities, grOther}) {
        for (int i = 0; i < LineCount; ++i) {
            const HistorySums::TLine& line = Lines()[std::size_t(i)];
            if (line.Group == group)
                lines.push_back(LineOf(line, company, sums.Amount[std::size_t(i)]));
        }
        for (const auto& t : totals)
            if (t.Group == group) lines.push_back(TotalLine(group, t.Name, t.Label, t.Amount));
    }
    return lines;
}

std::vector<TLine> OfStatement(const TCompanyRec& company, const TEmployeeRec& employee,
                               int period) {
    const auto amount = [&](TToDateItem item) {
        return ValidPeriod(period) ? employee.History[item][period] : 0.0;
    };
    const struct {
        TGroup Group;
        TToDateItem Item;
        const char* Label;
    } totals[] = {{grEarnings, tdGrossWages, "Gross Pay"},
                  {grDeductions, tdTotalDeduct, "Total Deductions"},
                  {grDeductions, tdNetPay, "Net Pay"},
                  {grLiabilities, tdTotalLib, "Total Liabilities"}};
    std::vector<TLine> lines;
    for (TGroup group : {grEarnings, grDeductions, grLiabilities, grOther}) {
        for (const HistorySums::TLine& line : Lines()) {
            // Third-party sick pay is paid, so the statement lists it with
            // the earnings (it stays out of the gross pay).
            const TGroup shownIn = IsThirdPartySick(line.Item) ? grEarnings : line.Group;
            if (shownIn != group) continue;
            TLine shown = LineOf(line, company, amount(line.Item));
            shown.Group = group;
            const QString other = TrimText(employee.OtherRateDesc);
            if (line.Item == tdOtherTimePay && !other.isEmpty())
                shown.Label += QStringLiteral(" (") + other + u')';
            lines.push_back(shown);
        }
        for (const auto& t : totals)
            if (t.Group == group)
                lines.push_back(TotalLine(group, ToDateItemName(t.Item), t.Label, amount(t.Item)));
    }
    return lines;
}

TStatementTexts StatementTexts(const TCompanyRec& company, const QString& companyCityLine,
                               const TEmployeeRec& employee, int period) {
    TStatementTexts t;
    t.Company << TrimText(company.Name);
    if (!IsBlank(company.TradeName)) t.Company << TrimText(company.TradeName);
    t.Company << ComposeCompanyStreetLine(company) << TrimText(companyCityLine);
    if (ValidPeriod(period)) {
        t.PayPeriod = TrimText(company.PPPDateFrom[period]) + QStringLiteral(" to ") +
                      TrimText(company.PPPDateTo[period]);
        t.PayDate = TrimText(company.PPPPayDate[period]);
        if (employee.PPPCheckNumber[period] != 0)
            t.CheckNumber = QString::number(employee.PPPCheckNumber[period]);
    }
    t.EmployeeNumber = QString::asprintf("%.3d", int(employee.EmployeeNum));
    t.Name = TrimText(employee.FullName);
    t.DepartmentPosition = TrimText(employee.Department) + u'/' + TrimText(employee.Position);
    t.Address = TrimText(employee.Address);
    t.SocialSecurity = MaskSSN(employee.SocSecNum);
    t.CityStateZip = TrimText(employee.CityStateZip);
    const QString status = employee.Married ? QStringLiteral("Married")
                           : employee.HOH   ? QStringLiteral("HOH")
                                            : QStringLiteral("Single");
    t.MaritalStatus = status + QString::asprintf("/%.2d", int(employee.FedWithAllow));
    t.Rate = FormatRateHours(employee.RegularRate);
    return t;
}

QString RangePeriodText(const TCompanyRec& company, int from, int to) {
    const auto date = [](const auto& dates, int period) {
        return ValidPeriod(period) ? TrimText(dates[period]) : QString();
    };
    return QStringLiteral("For the Period ") + date(company.PPPDateFrom, from) +
           QStringLiteral(" to ") + date(company.PPPDateTo, to);
}

} // namespace HistoryLines
