#include "core/reports/CurPayrollReport.h"

#include "core/payroll/Cycle.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/StatementRows.h"
#include "core/util/Exceptions.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <functional>

using namespace Statement;

const QString TCurPayrollReport::TemplateName = QStringLiteral("EarnStmt");

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr double kCentre = 4.25;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRuleGrey = 0xFF808080;
constexpr QRgb kBandGrey = 0xFFE8E8E8;
constexpr QRgb kEndGrey = 0xFFD9D9D9;

QString WithThousands(const QString& fixed) {
    QString s = fixed;
    const bool negative = s.startsWith(u'-');
    if (negative) s.remove(0, 1);
    qsizetype point = s.indexOf(u'.');
    if (point < 0) point = s.size();
    for (qsizetype i = point - 3; i > 0; i -= 3)
        s.insert(i, u',');
    // "-0.00" of a tiny negative value reads as zero.
    bool zero = true;
    for (QChar c : s)
        if (c.isDigit() && c != u'0') zero = false;
    return negative && !zero ? u'-' + s : s;
}

QString Upper(const QString& s) {
    return TrimText(s).toUpper();
}

QString EmployeeNumber(const TEmployeeRec& e) {
    return QString::asprintf("%.3d", int(e.EmployeeNum));
}

QString WithholdingStatus(const TEmployeeRec& e) {
    const QString status = e.Married ? QStringLiteral("Married")
                           : e.HOH   ? QStringLiteral("HOH")
                                     : QStringLiteral("Single");
    const int allow = e.FedWithAllow;
    const QString allowances =
        allow >= 0 && allow <= 9 ? QStringLiteral("0%1").arg(allow) : QString::number(allow);
    return status + u'/' + allowances;
}

} // namespace

QString FormatAmount(double value) {
    return WithThousands(FormatFixed(value, 2));
}

QString FormatRateHours(double value) {
    return WithThousands(FormatFixed(value, 6));
}

TCurPayrollReport::TCurPayrollReport(const TDataModule& dm) : FDm(&dm) {}

TCurPayrollReport::TCurPayrollReport(const TReportData& data, int payPeriod)
    : FData(&data), FSource(payPeriod) {}

TCurPayrollReport TCurPayrollReport::Individual(const TReportData& data, std::size_t employee,
                                                int to) {
    TCurPayrollReport report(data, to);
    report.FEmployee = int(employee);
    return report;
}

void TCurPayrollReport::Configure(TReportSystem& rs) {
    rs.PrinterTitle = QStringLiteral("Employee Earnings Statement");
    if (rs.TitlePreview.isEmpty())
        rs.TitlePreview = QStringLiteral("Employee Earnings Statement Preview");
    rs.Landscape = false;
    rs.ApplySharedPrinterSetup(Settings);
    rs.OnPrint = [this](TReportCanvas& canvas) { Print(canvas); };
}

void TCurPayrollReport::ReadEmployees() {
    if (FDm) FOwnData = TReportData::Read(*FDm);
    const std::vector<TEmployeeRec>& all = Data().Employees;
    FItems.clear();
    if (FEmployee >= 0) {
        for (int k = 1; k <= FSource.PayPeriod(); ++k)
            if (Statement::TSource(k).Paid(all[std::size_t(FEmployee)]))
                FItems.push_back({std::size_t(FEmployee), Statement::TSource(k)});
        return;
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        if (FSource.IsHistory() ? FSource.Paid(all[i]) : IsProcessedEmployee(all[i]))
            FItems.push_back({i, FSource});
}

int TCurPayrollReport::PaidCount() {
    ReadEmployees();
    return int(FItems.size());
}

void TCurPayrollReport::Print(TReportCanvas& canvas) {
    ReadEmployees();
    if (Condensed && FEmployee < 0)
        PrintCondensed(canvas);
    else
        PrintStandard(canvas);
    if (FEmployee >= 0) return;
    if (!canvas.CurrentPage().Items.empty()) canvas.NewPage();
    PrintSummary(canvas);
}

void TCurPayrollReport::PrintStandard(TReportCanvas& canvas) {
    const int n = int(FItems.size());
    for (int k = 1; k <= n; ++k) {
        double y0 = k % 2 == 1 ? 0.625 : 6.0;
        if (MiddleOfPage && n == 1) y0 = 6.0;
        PrintStatement(canvas, FItems[std::size_t(k - 1)], y0);
        if (k % 2 == 1 || k >= n) {
            if (y0 == 0.625) {
                canvas.SetFont(QStringLiteral("Courier New"), 12);
                canvas.PrintCenter(kCentre, 5.578125, QString(75, u'-'));
            }
        } else {
            canvas.NewPage();
        }
    }
}

void TCurPayrollReport::PrintStatement(TReportCanvas& canvas, const TItem& item, double y0) {
    const TCompanyRec& c = Data().Company;
    const TEmployeeRec& e = Data().Employees[item.Employee];
    const Statement::TSource& source = item.Source;
    canvas.PenColor = kBlack;
    canvas.PenWidth = 0.01;

    canvas.SetFont(kArial, 14);
    canvas.SetFontStyle(true);
    canvas.PrintCenter(kCentre, y0 - 0.125, QStringLiteral("Earnings Statement"));

    canvas.SetFont(kArial, 10);
    QStringList left{Upper(c.Name)};
    if (!IsBlank(c.TradeName)) left << Upper(c.TradeName);
    QString address = Upper(c.Address);
    if (!IsBlank(c.SuiteNum)) address += QStringLiteral(" STE ") + Upper(c.SuiteNum);
    left << address << Upper(Data().CompanyCityLine);
    double y = y0;
    for (const QString& line : left) {
        y += 0.15;
        canvas.PrintXY(0.5, y, line);
    }
    std::vector<std::pair<QString, QString>> right{
        {QStringLiteral("Pay Period:"),
         source.DateFrom(c) + QStringLiteral(" to ") + source.DateTo(c)},
        {QStringLiteral("Pay Date:"), source.PayDate(c)}};
    if (source.CheckNumber(e) > 0)
        right.emplace_back(QStringLiteral("Check #:"), QString::number(source.CheckNumber(e)));
    double yr = y0;
    for (const auto& [label, value] : right) {
        yr += 0.15;
        canvas.PrintXY(5.25, yr, label);
        canvas.PrintXY(6.25, yr, value);
    }

    // Employee block
    y = std::max(y, yr) + 0.3;
    const QString rows[4][3] = {
        {QStringLiteral("Employee Number:"), EmployeeNumber(e), Upper(e.FullName)},
        {QStringLiteral("Department/Position:"),
         TrimText(e.Department) + u'/' + TrimText(e.Position), Upper(e.Address)},
        {QStringLiteral("Social Security Number:"), MaskSSN(e.SocSecNum), Upper(e.CityStateZip)},
        {source.IsHistory() ? QStringLiteral("Marital Status:")
                            : QStringLiteral("Withholding Tax Status:"),
         WithholdingStatus(e), QString()}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) y += 0.15;
        canvas.PrintXY(0.5, y, rows[i][0]);
        canvas.PrintXY(2.25, y, rows[i][1]);
        canvas.PrintXY(5.25, y, rows[i][2]);
    }

    // Earnings and deductions box
    const double top = y + 0.14, bottom = top + 2.45;
    canvas.FillRect(0.5, top, 8.0, top + 0.2, kBandGrey);
    canvas.Rectangle(0.5, top, 8.0, bottom);
    canvas.Line(5.0, top, 5.0, bottom);
    canvas.Line(0.5, top + 0.2, 8.0, top + 0.2);
    canvas.SetFont(kArial, 8.5);
    canvas.SetFontStyle(true);
    canvas.PrintCenter(2.75, top + 0.145, QStringLiteral("Rates, Hours and Earnings"));
    canvas.PrintCenter(6.5, top + 0.145, QStringLiteral("Taxes and Deductions"));

    canvas.SetFont(kArial, 7.5);
    canvas.SetFontStyle(true);
    const double headY = top + 0.335;
    canvas.PrintXY(0.6, headY, QStringLiteral("Description"));
    canvas.PrintRight(2.7, headY, QStringLiteral("Rate"));
    canvas.PrintRight(3.35, headY, QStringLiteral("Hours"));
    canvas.PrintRight(4.1, headY, QStringLiteral("This Period"));
    canvas.PrintRight(4.92, headY, QStringLiteral("Year-To-Date"));
    canvas.PrintXY(5.1, headY, QStringLiteral("Description"));
    canvas.PrintRight(7.05, headY, QStringLiteral("This Period"));
    canvas.PrintRight(7.92, headY, QStringLiteral("Year-To-Date"));
    canvas.PenColor = kRuleGrey;
    canvas.Line(0.6, headY + 0.04, 4.92, headY + 0.04);
    canvas.Line(5.1, headY + 0.04, 7.92, headY + 0.04);
    canvas.PenColor = kBlack;

    canvas.SetFont(kArial, 7.5);
    double ry = headY + 0.16;
    for (const TStatementRow& r : EarningsRows(e, c, source)) {
        if (!r.Printed()) continue;
        canvas.PrintXY(0.6, ry, r.Caption);
        if (r.ShowRate) canvas.PrintRight(2.7, ry, FormatRateHours(r.Rate));
        if (r.ShowHours) canvas.PrintRight(3.35, ry, FormatRateHours(r.Hours));
        if (r.Current != 0) canvas.PrintRight(4.1, ry, FormatAmount(r.Current));
        canvas.PrintRight(4.92, ry, FormatAmount(r.YearToDate));
        ry += 0.125;
    }
    ry = headY + 0.16;
    for (const TStatementRow& r : DeductionRows(e, c, TRowCaptions::Statement, source)) {
        if (!r.Printed()) continue;
        canvas.PrintXY(5.1, ry, r.Caption);
        if (r.Current != 0) canvas.PrintRight(7.05, ry, FormatAmount(r.Current));
        canvas.PrintRight(7.92, ry, FormatAmount(r.YearToDate));
        ry += 0.125;
    }

    // Totals band
    const double bandBottom = bottom + 0.375;
    canvas.Rectangle(0.5, bottom, 8.0, bandBottom);
    const std::pair<QString, double> totals[4] = {
        {QStringLiteral("Gross Pay Year-to-Date"), source.GrossYtd(e, c)},
        {QStringLiteral("Gross Pay This Period"), source.Cur(e, tdGrossWages)},
        {QStringLiteral("Total Deductions This Period"), source.Cur(e, tdTotalDeduct)},
        {QStringLiteral("Net Pay This Period"), source.Cur(e, tdNetPay)}};
    for (int q = 0; q < 4; ++q) {
        const double x0 = 0.5 + q * 1.875;
        if (q > 0) canvas.Line(x0, bottom, x0, bandBottom);
        canvas.SetFont(kArial, 7.5);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(x0 + 0.9375, bottom + 0.13, totals[q].first);
        canvas.SetFont(kArial, 10);
        canvas.PrintCenter(x0 + 0.9375, bottom + 0.31, FormatAmount(totals[q].second));
    }
}

void TCurPayrollReport::SetPageParams(int page, int pageCount) {
    const TCompanyRec& c = Data().Company;
    Project->SetParam(QStringLiteral("CompName"), TrimText(c.Name));
    Project->SetParam(QStringLiteral("PageCount"),
                      QString::asprintf("Page %d of %d", page, pageCount));
    Project->SetParam(QStringLiteral("PayPeriod"),
                      QStringLiteral("Pay Period:  ") + FSource.DateFrom(c) +
                          QStringLiteral("  to  ") + FSource.DateTo(c));
    Project->SetParam(QStringLiteral("PayDate"),
                      QStringLiteral("Pay Date:  ") + FSource.PayDate(c));
}

void TCurPayrollReport::SetSlotParams(int slot, const TItem& item) {
    const TCompanyRec& c = Data().Company;
    const TEmployeeRec& e = Data().Employees[item.Employee];
    const Statement::TSource& source = item.Source;
    const QString n = QString::number(slot);
    auto set = [&](const char* name, const QString& value) {
        Project->SetParam(QString::fromLatin1(name).replace(QStringLiteral("%d"), n), value);
    };
    set("EmpName%d", TrimText(e.FullName));
    set("EmpNum%d", EmployeeNumber(e));
    set("DepPos%d", TrimText(e.Department) + u'/' + TrimText(e.Position));
    set("SSN%d", MaskSSN(e.SocSecNum));
    set("WHStat%d", WithholdingStatus(e));
    const int check = source.CheckNumber(e);
    set("ChkNum%d", check < 1 ? QStringLiteral("N/A") : QString::number(check));
    set("NetPay%d", FormatAmount(source.Cur(e, tdNetPay)));
    set("GrossPay%d", FormatAmount(source.Cur(e, tdGrossWages)));
    set("PayYTD%d", FormatAmount(source.GrossYtd(e, c)));
    set("TotalTax%d", FormatAmount(source.Cur(e, tdTotalDeduct)));
    auto fill = [&](const std::vector<TStatementRow>& rows) {
        for (const TStatementRow& r : rows) {
            if (!r.Printed()) continue;
            if (r.DescParam) set(r.DescParam, r.Caption);
            if (r.RateParam && r.ShowRate) set(r.RateParam, FormatRateHours(r.Rate));
            if (r.HoursParam && r.ShowHours) set(r.HoursParam, FormatRateHours(r.Hours));
            if (r.Current != 0) set(r.PayParam, FormatAmount(r.Current));
            set(r.YtdParam, FormatAmount(r.YearToDate));
        }
    };
    fill(EarningsRows(e, c, source));
    fill(DeductionRows(e, c, TRowCaptions::Condensed, source));
}

void TCurPayrollReport::PrintCondensed(TReportCanvas& canvas) {
    if (!Project) throw EPrintException(QStringLiteral("The report project is not available."));
    const int n = int(FItems.size());
    if (n == 0) return;
    const int pageCount = (n + 4) / 5;
    Project->SetEngine(&canvas);
    Project->Open();
    try {
        Project->SelectReport(TemplateName);
        int page = 1, slot = 0;
        SetPageParams(page, pageCount);
        for (int k = 0; k < n; ++k) {
            ++slot;
            SetSlotParams(slot, FItems[std::size_t(k)]);
            if (slot == 5 && k + 1 < n) {
                Project->Execute();
                Project->ClearParams();
                canvas.NewPage();
                ++page;
                slot = 0;
                SetPageParams(page, pageCount);
            }
        }
        if (slot < 5) {
            static const double kGreyFrom[4] = {3.38, 5.16, 6.94, 8.72};
            static const double kEndAt[4] = {4.0, 6.0, 7.75, 9.5};
            canvas.FillRect(0.5, kGreyFrom[slot - 1], 8.0, 10.5, kEndGrey);
            canvas.SetFont(kArial, 16);
            canvas.PrintCenter(kCentre, kEndAt[slot - 1],
                               QStringLiteral("***** End of Report *****"));
        }
        Project->Execute();
        Project->ClearParams();
    } catch (...) {
        Project->Close();
        throw;
    }
    Project->Close();
}

void TCurPayrollReport::PrintSummary(TReportCanvas& canvas) {
    const TCompanyRec& c = Data().Company;
    const std::vector<TEmployeeRec>& all = Data().Employees;
    auto total = [&](int item) {
        double sum = 0;
        for (const TEmployeeRec& e : all)
            sum += FSource.Cur(e, item);
        return sum;
    };
    auto totalOf = [&](const std::function<double(const TEmployeeRec&)>& f) {
        double sum = 0;
        for (const TEmployeeRec& e : all)
            sum += f(e);
        return sum;
    };
    // The time paid: the processed period's hours fields, or the history's
    // hours-paid items that posting filled from them.
    auto timePaid = [&](double TEmployeeRec::*field, int item, int salaried) {
        if (FSource.IsHistory()) return total(item);
        return totalOf([&](const TEmployeeRec& e) {
            if (salaried >= 0 && e.Salaried != (salaried == 1)) return 0.0;
            return e.*field;
        });
    };

    canvas.PenColor = kBlack;
    canvas.PenWidth = 0.01;
    canvas.SetFont(kArial, 12);
    canvas.SetFontStyle(true);
    const QString header[4] = {TrimText(c.Name) + u' ' + TrimText(c.TradeName),
                               QStringLiteral("Payroll Summary"),
                               QStringLiteral("For the Payroll Period ") + FSource.DateFrom(c) +
                                   QStringLiteral(" to ") + FSource.DateTo(c),
                               QStringLiteral("Pay Date ") + FSource.PayDate(c)};
    for (int i = 0; i < 4; ++i)
        canvas.PrintCenter(kCentre, 0.5 + i / 6.0, header[i]);

    constexpr double kRow = 0.1667, kSection = 0.3334, kBottom = 10.17;
    canvas.SetFont(kArial, 10);
    double last = 0.5 + 3 / 6.0; // baseline of the last line printed
    bool atTop = false;          // a new page has just begun
    double y = 0;
    auto advance = [&]() {
        last = y;
        // A long summary continues on further pages rather than running off the paper.
        if (last >= kBottom) {
            canvas.NewPage();
            canvas.SetFont(kArial, 10);
            atTop = true;
        } else {
            atTop = false;
        }
    };
    auto nextRowY = [&](double gap) { return atTop ? 0.5 : last + gap; };
    auto section = [&](const QString& caption) {
        y = nextRowY(kSection);
        canvas.PrintXY(2.0, y, caption);
        advance();
    };
    auto row = [&](const QString& caption, double amount, bool always = false, bool hours = false) {
        if (!always && amount == 0) return;
        y = nextRowY(kRow);
        canvas.PrintXY(2.5, y, caption);
        canvas.PrintRight(6.5, y, hours ? FormatRateHours(amount) : FormatAmount(amount));
        advance();
    };
    auto rule = [&](bool twice) {
        if (atTop) return;
        canvas.Line(5.3, last + 0.045, 6.5, last + 0.045);
        if (twice) canvas.Line(5.3, last + 0.075, 6.5, last + 0.075);
    };
    auto ruleAbove = [&]() {
        // Between the last row and the total that follows it.
        if (!atTop) canvas.Line(5.3, last + 0.045, 6.5, last + 0.045);
    };

    section(QStringLiteral("Earnings:"));
    row(QStringLiteral("Regular Wages and Salaries"), total(tdWages));
    row(QStringLiteral("Over Time Wages"), total(tdOverTimePay));
    row(QStringLiteral("Holiday Pay"), total(tdHolidayPay));
    row(QStringLiteral("Vacation Pay"), total(tdVacationPay));
    row(QStringLiteral("Sick Pay"), total(tdSickPay));
    row(QStringLiteral("Other Pay"), total(tdOtherTimePay));
    row(QStringLiteral("Bonuses"), total(tdBonus));
    row(QStringLiteral("Tips"), total(tdTips));
    row(QStringLiteral("Dependent Care Benefits"), total(tdDepCareBen));
    row(QStringLiteral("Fringe Benefits"), total(tdFringeBen));
    for (int k = 0; k < 5; ++k)
        row(TrimText(c.UserEarnings[k + 1]), total(tdUserPay1 + k));
    ruleAbove();
    row(QStringLiteral("Total Earnings"), total(tdGrossWages), true);

    section(QStringLiteral("Deductions:"));
    row(QStringLiteral("F.I.C.A. Tax"), total(tdFICATax));
    row(QStringLiteral("Federal Income Tax"), total(tdFederalTax));
    row(QStringLiteral("Medicare Tax"), total(tdMedicareTax));
    row(QStringLiteral("State Income Tax"), total(tdStateTax));
    row(QStringLiteral("City Income Tax"), total(tdCityTax));
    row(QStringLiteral("State Unemployment Tax"), total(tdUnempTax));
    row(QStringLiteral("State Disability Tax"), total(tdDisbTax));
    row(QStringLiteral("Health Insurance"), total(tdHealthIns));
    row(QStringLiteral("Pension Plans Contribution"), total(tdPensionPlans));
    for (int k = 0; k < 5; ++k)
        row(TrimText(c.UserDeduct[k + 1]), total(tdUserDeduct1 + k));
    ruleAbove();
    row(QStringLiteral("Total Deductions"), total(tdTotalDeduct), true);
    ruleAbove();
    row(QStringLiteral("Net Amount Paid"), total(tdNetPay), true);
    rule(true);

    section(QStringLiteral("Employer Tax Liabilities:"));
    row(QStringLiteral("F.I.C.A. Tax"), total(tdFICALib));
    row(QStringLiteral("Medicare Tax"), total(tdMedicareLib));
    row(QStringLiteral("Federal Unemployment Tax"), total(tdFUTALib));
    row(QStringLiteral("State Unemployment Tax"), total(tdUnempLib));
    row(QStringLiteral("State Disability Tax"), total(tdDisbLib));
    for (int k = 0; k < 5; ++k)
        row(TrimText(c.UserLib[k + 1]), total(tdUserLib1 + k));
    ruleAbove();
    row(QStringLiteral("Total Employer Liabilities"), total(tdTotalLib), true);
    rule(true);

    section(QStringLiteral("Other:"));
    row(QStringLiteral("Allocated Tips"), total(tdAllocatedTip));
    const struct {
        const char* Caption;
        double TEmployeeRec::*Field;
        int Item;
        int Salaried; // 1 salaried only, 0 hourly only, -1 everyone
    } times[] = {{"Hours Paid", &TEmployeeRec::RegularTime, tdHoursPaid, 0},
                 {"Days Paid", &TEmployeeRec::RegularTime, tdDaysPaid, 1},
                 {"Over Time Paid", &TEmployeeRec::OverTime, tdOverTimePaid, -1},
                 {"Holiday Time Paid", &TEmployeeRec::HolidayTime, tdHolidayPaid, -1},
                 {"Vacation Time Paid", &TEmployeeRec::VacationTime, tdVacationPaid, -1},
                 {"Sick Time Paid", &TEmployeeRec::SickTime, tdSickTimePaid, -1},
                 {"Other Time Paid", &TEmployeeRec::OtherTime, tdOtherTimePaid, -1}};
    for (const auto& t : times)
        row(QString::fromLatin1(t.Caption), timePaid(t.Field, t.Item, t.Salaried), false, true);
    row(QStringLiteral("Cost of Life Insurance in Excess of $50,000"), total(tdGTLIAmount));
    row(QStringLiteral("Contributions to 401(k) Plan"), total(tdPlan401k));
    row(QStringLiteral("Contributions to 403(b) Plan"), total(tdPlan403b));
    row(QStringLiteral("Contributions to 408(k)(6) Plan"), total(tdPlan408k6));
    row(QStringLiteral("Contributions to 457(b) Plan"), total(tdPlan457b));
    row(QStringLiteral("Contributions to IRA Simple"), total(tdIRASimple));
    row(QStringLiteral("Contributions to Non-Qualified Plan"), total(tdNonQualPlan));
    row(QStringLiteral("Payments to Section 125/127 Plan"), total(tdCafePlan));
    row(QStringLiteral("Federal Taxable Earnings"), total(tdFedEarnings));
    row(QStringLiteral("Social Security Wages"), total(tdFICAEarnings));
    row(QStringLiteral("Medicare Wages"), total(tdMedEarnings));
    row(QStringLiteral("Federal Unemployment Wages"), total(tdFUTAEarnings));
    row(QStringLiteral("Gross Third-Party Sick Pay"), total(tdTPSPGross));
    row(QStringLiteral("Taxable Third-Party Sick Pay"), total(tdTPSPTaxable));
    row(QStringLiteral("State Taxable Earnings"), total(tdStateEarning));
    row(QStringLiteral("City Taxable Earnings"), total(tdCityEarnings));
    row(QStringLiteral("State Unemployment Wages"), total(tdUnempEarning));
    row(QStringLiteral("State Disability Wages"), total(tdDisbEarnings));

    y = nextRowY(kSection);
    canvas.PrintXY(2.0, y,
                   FSource.IsHistory() ? QStringLiteral("Total employees processed")
                                       : QStringLiteral("Total Employees Processed"));
    canvas.PrintRight(6.5, y, QString::asprintf("%d", int(FItems.size())));
}
