#include "core/forms/Form941Print.h"

#include "core/forms/FormBlocks.h"
#include "core/forms/ReturnSums.h"
#include "core/forms/ScheduleB.h"
#include "core/reports/ReportCanvas.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace Form941Print {

namespace {

using namespace FormBlocks;
using Params = TParams;

void PutQuarters(Params& p, const TCompanyRec& c, int selected) {
    for (int q = 1; q <= 4; ++q)
        FormPages::PutBox(p, QStringLiteral("F941CurQtr%1").arg(q),
                          c.CurrentQuarter == q || selected == q);
}

Params FirstPage(const TCompanyRec& c, const Form941::TContext& context,
                 const TFormPrintContext& print) {
    Params p;
    PutCopy(p, print);
    FormPages::PutEinDigits(p, TrimText(c.FederalID));
    PutEmployer(p, c);
    PutQuarters(p, c, Form941::QuarterSelectorEnabled(c) ? context.SelectedQuarter : 0);
    p.insert(QStringLiteral("F941NumEmps"), QString::number(c.F941NumEmps));
    FormPages::PutBox(p, QStringLiteral("F941ChkMark1"), c.F941ChkMark[Form941::BoxNoWages]);
    for (int n = 1; n <= 22; ++n)
        PutAmount(p, QStringLiteral("F941Amount%1").arg(n), ToCents(c.F941Amount[n]));
    for (int box : {Form941::BoxApplyNext, Form941::BoxRefund})
        FormPages::PutBox(p, QStringLiteral("F941ChkMark%1").arg(box), c.F941ChkMark[box]);
    return p;
}

Params SecondPage(const TCompanyRec& c, const TFormPrintContext& print) {
    Params p;
    PutCopy(p, print);
    p.insert(QStringLiteral("CompName"), TrimText(c.Name));
    p.insert(QStringLiteral("FederalID"), TrimText(c.FederalID));
    for (int box = Form941::BoxUnder2500; box <= Form941::BoxSeasonal; ++box)
        FormPages::PutBox(p, QStringLiteral("F941ChkMark%1").arg(box), c.F941ChkMark[box]);
    if (c.F941ChkMark[Form941::BoxMonthly]) {
        const TLiabilitySchedule s = LiabilityScheduleOf(c);
        for (int m = 1; m <= 3; ++m)
            PutAmount(p, QStringLiteral("TaxLibMonth%1").arg(m), s.Month(m));
        PutAmount(p, QStringLiteral("TaxLibQtr"), s.Quarter());
    }
    const QString endDate = TrimText(c.F941EndDate);
    if (IsValidDate(endDate)) p.insert(QStringLiteral("F941EndDate"), endDate);
    PutSignOff(p, c, print);
    return p;
}

TFormPage QuarterVoucher(const TCompanyRec& c, TCents balanceDue, int quarter,
                         const TFormPrintContext& print) {
    TFormPage page =
        Voucher(QStringLiteral("Form941V"), QStringLiteral("F941V"), c, balanceDue, print);
    if (quarter >= 1 && quarter <= 4)
        page.Draw = [quarter](TReportCanvas& canvas) {
            const TCircle m = VoucherQuarterMark(quarter);
            canvas.Ellipse(m.X1, m.Y1, m.X2, m.Y2, 0xFF000000);
        };
    return page;
}

} // namespace

TCircle VoucherQuarterMark(int quarter) {
    const double x = quarter <= 2 ? 0.68 : 1.88;
    const double y = quarter % 2 == 1 ? 9.02 : 9.45;
    return {x, y, x + 0.21, y + 0.21};
}

std::vector<TFormPage> Pages(const TCompanyRec& c, const Form941::TContext& context,
                             const TFormPrintContext& print) {
    std::vector<TFormPage> pages;
    pages.push_back({QStringLiteral("Form941"), FirstPage(c, context, print), {}});
    pages.push_back({QStringLiteral("Form941P2"), SecondPage(c, print), {}});
    const TCents due = Form941::Amount(c, Form941::Line14);
    if (due > 99) {
        const int quarter = Form941::QuarterSelectorEnabled(c) && context.SelectedQuarter
                                ? context.SelectedQuarter
                                : c.CurrentQuarter;
        pages.push_back(QuarterVoucher(c, due, quarter, print));
    }
    return pages;
}

std::vector<TFormPage> ScheduleBPages(const TCompanyRec& c, const TFormPrintContext& print) {
    Params p;
    PutCopy(p, print);
    FormPages::PutEinDigits(p, TrimText(c.FederalID));
    p.insert(QStringLiteral("CompName"), Upper(c.Name));
    const QString year = QStringLiteral("2025");
    for (int n = 0; n < 4; ++n)
        p.insert(QStringLiteral("CalYear%1").arg(n + 1), year.mid(n, 1));
    PutQuarters(p, c, 0);
    const TLiabilitySchedule s = LiabilityScheduleOf(c);
    for (int m = 1; m <= 3; ++m) {
        for (int d = 1; d <= 31; ++d)
            PutAmount(p, ScheduleB::DayField(m, d), s.Day[m][d]);
        PutAmount(p, ScheduleB::DayField(m, 32), s.Month(m));
    }
    PutAmount(p, QStringLiteral("TaxLibQtr"), s.Quarter());
    return {{QStringLiteral("ScheduleB"), p, {}}};
}

} // namespace Form941Print
