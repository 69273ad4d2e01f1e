#include "core/reports/StateReport.h"

#include "core/data/EmployeeNames.h"
#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportLayout.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"
#include "core/util/Text.h"

namespace {

constexpr int kLinesPerPage = 34;

bool InState(const TEmployeeRec& e, int stateNum) {
    return e.WorkStateNum == stateNum;
}

} // namespace

TStateTotals StateTotals(const TReportData& data, int stateNum) {
    TStateTotals t;
    for (const TEmployeeRec& e : data.Employees) {
        if (!InState(e, stateNum) || e.ToDate(tdGrossWages, iQtd) == 0) continue;
        ++t.Employees;
        t.Wages += e.ToDate(tdGrossWages, iQtd);
        t.EmployeeUnempWages += e.ToDate(tdUnempEarning, iQtd);
        t.EmployeeDisbWages += e.ToDate(tdDisbEarnings, iQtd);
        t.EmployerUnempWages += e.ToDate(tdUICompWages, iQtd);
        t.EmployerDisbWages += e.ToDate(tdDICompWages, iQtd);
        t.EmployerUnempTax += e.ToDate(tdUnempLib, iQtd);
        t.EmployeeUnempTax += e.ToDate(tdUnempTax, iQtd);
        t.EmployerDisbTax += e.ToDate(tdDisbLib, iQtd);
        t.EmployeeDisbTax += e.ToDate(tdDisbTax, iQtd);
    }
    return t;
}

void PrintStateReport(TReportCanvas& canvas, const TReportData& data,
                      const TReportRequest& request) {
    const QString code = StateCode(request.StateNum);
    const TStateTotals t = StateTotals(data, request.StateNum);
    if (t.Employees == 0)
        throw EPrintException(
            QStringLiteral(
                "No employee working in %1 has wages in the quarter.~Nothing was printed.")
                .arg(StateName(code).isEmpty() ? code : StateName(code)));
    const TCompanyRec& c = data.Company;
    const QString period =
        request.Description.trimmed().isEmpty()
            ? QStringLiteral("For the quarter ended ") + ReportLayout::LongDate(request.ReportDate)
            : request.Description.trimmed();
    const double unempTotal = t.EmployerUnempTax + t.EmployeeUnempTax;
    const double disbTotal = t.EmployerDisbTax + t.EmployeeDisbTax;
    struct TLine {
        const char* Caption;
        QString Value;
        bool Rule;
        bool GapBefore;
    };
    const TLine totals[] = {
        {"Total of all wages paid", FormatAmount(t.Wages), false, false},
        {"Total taxable Employee's unemployment wages", FormatAmount(t.EmployeeUnempWages), false,
         false},
        {"Total taxable Employee's disability wages", FormatAmount(t.EmployeeDisbWages), false,
         false},
        {"Total taxable Employer's unemployment wages", FormatAmount(t.EmployerUnempWages), false,
         false},
        {"Total taxable Employer's disability wages", FormatAmount(t.EmployerDisbWages), false,
         false},
        {"Total number of employees", QString::asprintf("%d", t.Employees), false, false},
        {"Employer's unemployment tax liability", FormatAmount(t.EmployerUnempTax), false, true},
        {"Employees' unemployment tax liability", FormatAmount(t.EmployeeUnempTax), true, false},
        {"Total unemployment tax liability", FormatAmount(unempTotal), true, false},
        {"Employer's disability tax liability", FormatAmount(t.EmployerDisbTax), false, true},
        {"Employees' disability tax liability", FormatAmount(t.EmployeeDisbTax), true, false},
        {"Total disability tax liability", FormatAmount(disbTotal), true, false},
        {"Grand total tax liability", FormatAmount(unempTotal + disbTotal), true, false},
    };
    constexpr double kAmountX = 6.5;

    std::vector<const TEmployeeRec*> lines;
    for (int index : data.NameOrder) {
        const TEmployeeRec& e = data.Employees[std::size_t(index)];
        if (InState(e, request.StateNum) && e.ToDate(tdNetPay, iQtd) != 0) lines.push_back(&e);
    }

    auto pageTop = [&]() {
        double y = ReportLayout::PrintCentredHeader(
            canvas, {{(TrimText(c.Name) + u' ' + TrimText(c.TradeName)).trimmed(), 14},
                     {StateName(code) + u' ' + ReportKinds::ReportName(rkState), 12},
                     {period, 10},
                     {ReportLayout::PageMacroText(), 10}});
        y += 0.45;
        canvas.SetFont(QStringLiteral("Arial"), 10);
        canvas.PenWidth = 0.01;
        for (const TLine& l : totals) {
            if (l.GapBefore) y += 0.15;
            canvas.PrintXY(1.25, y, QString::fromLatin1(l.Caption));
            canvas.PrintRight(kAmountX, y, l.Value);
            if (l.Rule) canvas.Line(kAmountX - 1.0, y + 0.03, kAmountX, y + 0.03);
            y += 0.15;
        }
        y += 0.3;
        canvas.SetFont(QStringLiteral("Arial"), 12);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(4.25, y, QStringLiteral("Wage Report"));
        y += 0.3;
        canvas.SetFont(QStringLiteral("Arial"), 10);
        canvas.SetFontStyle(true);
        canvas.PrintXY(0.75, y, QStringLiteral("Social Security No."));
        canvas.PrintXY(2.4, y, QStringLiteral("Employee Name"));
        canvas.PrintRight(6.2, y, QStringLiteral("Gross Wages"));
        canvas.PrintRight(7.6, y, QStringLiteral("Base Weeks"));
        canvas.Line(0.75, y + 0.05, 7.6, y + 0.05);
        canvas.SetFontStyle(false);
        return y + 0.2;
    };

    double y = pageTop();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && i % kLinesPerPage == 0) {
            canvas.NewPage();
            y = pageTop();
        }
        const TEmployeeRec& e = *lines[i];
        canvas.PrintXY(0.75, y, TrimText(e.SocSecNum));
        canvas.PrintXY(2.4, y, EmployeeListText(e, false));
        canvas.PrintRight(6.2, y, FormatAmount(e.ToDate(tdGrossWages, iQtd)));
        canvas.PrintRight(7.6, y, QString::number(e.WeeksWorked));
        y += 0.1666;
    }
}
