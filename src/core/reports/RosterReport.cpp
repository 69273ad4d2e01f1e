#include "core/reports/RosterReport.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportLayout.h"
#include "core/util/Text.h"

namespace {

QString YesNo(bool b) {
    return b ? QStringLiteral("Yes") : QStringLiteral("No");
}
QString OrNA(const QString& text) {
    const QString t = TrimText(text);
    return t.isEmpty() ? QStringLiteral("N/A") : t;
}
QString TwoDigits(int n) {
    return n >= 0 && n <= 9 ? QStringLiteral("0%1").arg(n) : QString::number(n);
}

} // namespace

std::vector<std::vector<TRosterLine>> RosterBlocks(const TEmployeeRec& e) {
    auto L = [](const char* label) { return QString::fromLatin1(label); };
    static const char* const kFrequency[] = {"Weekly", "Biweekly", "Semimonthly", "Monthly"};
    const QString frequency = e.Frequency >= 1 && e.Frequency <= 4
                                  ? QString::fromLatin1(kFrequency[e.Frequency - 1])
                                  : QString();
    const QString status = e.Married ? L("Married") : e.HOH ? L("HOH") : L("Single");
    const QString otherDesc = TrimText(e.OtherRateDesc);
    return {
        {{{L("Employee name:"), FirstNameFirst(e)}},
         {{L("Street address:"), TrimText(e.Address)}},
         {{L("City, state and Zip code:"), TrimText(e.CityStateZip)}}},
        {{{L("Work state:"), TrimText(e.WorkState)}, {L("Phone number:"), TrimText(e.PhoneNumber)}},
         {{L("Gender:"), e.Gender == u'M' ? L("Male") : L("Female")},
          {L("Social security number:"), TrimText(e.SocSecNum)}},
         {{L("Department:"), TrimText(e.Department)}, {L("Position:"), TrimText(e.Position)}},
         {{L("Pension plan coverage?:"), YesNo(e.FW2Box13Chk[2])},
          {L("Statutory employee?:"), YesNo(e.FW2Box13Chk[1])}},
         {{L("Email address:"), TrimText(e.EmailAddress)}}},
        {{{L("Direct deposit?:"), YesNo(e.DirDeposit)},
          {L("Bank account number:"), OrNA(e.BankAcctNum)}},
         {{L("Bank routing number:"), OrNA(e.BankRouting)},
          {L("Employee I.D.:"), OrNA(e.EmployeeID)}},
         {{L("Account type:"), OrNA(e.AccountType)}}},
        {{{L("Date of birth:"), OrNA(e.DateOfBirth)}, {L("Date of hire:"), OrNA(e.DateHired)}},
         {{L("Date of last promotion:"), OrNA(e.DatePromoted)},
          {L("Date of last raise:"), OrNA(e.DateOfRaise)}},
         {{L("Date of last review:"), OrNA(e.DateReviewed)},
          {L("Date of next review:"), OrNA(e.DateNextRev)}},
         {{L("Date of suspension:"), OrNA(e.DateSuspend)},
          {L("Date suspension ends:"), OrNA(e.DateSuspEnds)}},
         {{L("Date resigned/terminated:"), OrNA(e.DateResigned)},
          {L("Deceased?:"), YesNo(e.Deceased)}}},
        {{{L("Current salary/rate:"), FormatRateHours(e.CurrSalary)},
          {L("Initial salary/rate:"), FormatRateHours(e.InitSalary)}},
         {{L("Previous salary/rate:"), FormatRateHours(e.PrevSalary)},
          {L("Amount of raise:"), FormatRateHours(e.AmtOfRaise)}},
         {{L("Estimated raise:"), FormatRateHours(e.EstRaise)},
          {L("Actual raise:"), FormatRateHours(e.ActualRaise)}}},
        {{{L("Payroll frequency:"), frequency}, {L("Withholding tax status:"), status}},
         {{L("Payment method:"), e.Salaried ? L("Salary") : L("Hourly")}}},
        {{{L("Regular rate:"), FormatRateHours(e.RegularRate)},
          {L("Over time rate:"), FormatRateHours(e.OverTimeRate)}},
         {{L("Standard regular hours/days:"), FormatRateHours(e.StdRegTime)},
          {L("Standard over time hours/days:"), FormatRateHours(e.StdOverTime)}},
         {{L("Vacation hours/days accrued:"), FormatRateHours(e.VactAccrued)},
          {L("Sick hours/days accrued:"), FormatRateHours(e.SickAccrued)}},
         {{otherDesc.isEmpty() ? L("Other Rate of Pay:") : otherDesc + u':',
           FormatRateHours(e.OtherRate)}}},
        {{{L("Federal withholding allowances:"), TwoDigits(e.FedWithAllow)},
          {L("Additional federal withholding tax:"), FormatAmount(e.FedAddTax)}},
         {{L("State withholding allowances:"), TwoDigits(e.StWithAllow)},
          {L("Additional state withholding tax:"), FormatAmount(e.StAddTax)}},
         {{L("State standard deduction:"), FormatAmount(e.StStdDeduct)}}},
        {{{L("401(k) plan contribution %:"), FormatAmount(e.Plan401kPct)},
          {L("403(b) plan contribution %:"), FormatAmount(e.Plan403bPct)}},
         {{L("408(k)(6) plan contribution %:"), FormatAmount(e.Plan408k6Pct)},
          {L("457(b) plan contribution %:"), FormatAmount(e.Plan457bPct)}},
         {{L("IRA simple contribution %:"), FormatAmount(e.IRASimplePct)}}},
        {{{L("Federal tax exempt?:"), YesNo(e.FedExempt)},
          {L("Social security tax exempt?:"), YesNo(e.FICAExempt)}},
         {{L("Medicare tax exempt?:"), YesNo(e.MedExempt)},
          {L("Federal unemployment tax exempt?:"), YesNo(e.FUTAExempt)}},
         {{L("State tax exempt?:"), YesNo(e.StateExempt)},
          {L("State unemployment tax exempt?:"), YesNo(e.UnempExempt)}},
         {{L("State disability tax exempt?:"), YesNo(e.DisbExempt)}}},
        {{{L("Comments:"), TrimText(e.Comment1)}}, {{QString(), TrimText(e.Comment2)}}},
    };
}

void PrintRosterReport(TReportCanvas& canvas, const TReportData& data,
                       const TReportRequest& request) {
    const TCompanyRec& c = data.Company;
    QString company = TrimText(c.Name);
    if (!IsBlank(c.TradeName)) company += u' ' + TrimText(c.TradeName);
    const QString lines[4] = {company, ReportKinds::ReportName(rkRoster),
                              ReportLayout::PeriodLine(request.Description, request.ReportDate),
                              ReportLayout::PageMacroText()};
    const QString fonts[4] = {QStringLiteral("Arial Black"), QStringLiteral("Arial"),
                              QStringLiteral("Arial"), QStringLiteral("Arial")};
    const double sizes[4] = {14, 12, 10, 10};
    constexpr double kStep = 0.17;
    for (std::size_t n = 0; n < data.Employees.size(); ++n) {
        if (n > 0) canvas.NewPage();
        double y = 0.5;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) y += sizes[i] / 72.0 + 0.06;
            canvas.SetFont(fonts[i], sizes[i]);
            canvas.SetFontStyle(i < 2);
            canvas.PrintCenter(4.25, y, lines[i]);
        }
        y += 0.45;
        const auto blocks = RosterBlocks(data.Employees[n]);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            canvas.SetFont(QStringLiteral("Tahoma"), b == 0 ? 10 : 8.5);
            for (const TRosterLine& line : blocks[b]) {
                for (std::size_t p = 0; p < line.size(); ++p) {
                    const double x = p == 0 ? 0.75 : 4.5;
                    canvas.SetFontStyle(true);
                    canvas.PrintXY(x, y, line[p].first);
                    canvas.SetFontStyle(false);
                    // Past the longest bold label of its column ("Federal
                    // withholding allowances:", "Additional federal withholding tax:").
                    canvas.PrintXY(x + (p == 0 ? 2.1 : 2.45), y, line[p].second);
                }
                y += kStep;
            }
            y += kStep * 0.6; // a little air between the blocks
        }
    }
}
