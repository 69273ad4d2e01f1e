#include "core/forms/Form941Print.h"

#include "core/data/CompanyRules.h"
#include "core/forms/ReturnSums.h"
#include "core/forms/ScheduleB.h"
#include "core/reports/ReportCanvas.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace Form941Print {

namespace {

using Params = QHash<QString, QString>;

QString Upper(const QString& text) {
    return TrimText(text).toUpper();
}

void PutAmount(Params& p, const QString& name, TCents cents) {
    if (cents != 0) p.insert(name, CentsText(cents));
}

void PutCopy(Params& p, const TFormPrintContext& print) {
    if (!print.Copy.FilingCopy) p.insert(QStringLiteral("FormCopy"), TFormCopyChoice::FileCopyText);
}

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
    p.insert(QStringLiteral("CompName"), TrimText(c.Name));
    p.insert(QStringLiteral("TradeName"), TrimText(c.TradeName));
    p.insert(QStringLiteral("Address"), Upper(c.Address));
    p.insert(QStringLiteral("SuiteNum"), TrimText(c.SuiteNum));
    p.insert(QStringLiteral("City"), Upper(c.City));
    if (c.ForeignAdr) {
        p.insert(QStringLiteral("ForeignCountry"), Upper(c.ForeignCountry));
        p.insert(QStringLiteral("ForeignProvCo"), Upper(c.ForeignProvCo));
        p.insert(QStringLiteral("ForeignZipCode"), Upper(c.ForeignZipCode));
    } else {
        p.insert(QStringLiteral("State"), Upper(c.State));
        p.insert(QStringLiteral("ZipCode"), TrimText(c.ZipCode));
    }
    PutQuarters(p, c, Form941::QuarterSelectorEnabled(c) ? context.SelectedQuarter : 0);
    p.insert(QStringLiteral("F941NumEmps"), QString::number(c.F941NumEmps));
    FormPages::PutBox(p, QStringLiteral("F941ChkMark1"), c.F941ChkMark[Form941::BoxNoWages]);
    for (int n = 1; n <= 22; ++n)
        PutAmount(p, QStringLiteral("F941Amount%1").arg(n), ToCents(c.F941Amount[n]));
    for (int box : {Form941::BoxApplyNext, Form941::BoxRefund})
        FormPages::PutBox(p, QStringLiteral("F941ChkMark%1").arg(box), c.F941ChkMark[box]);
    return p;
}

void PutPreparer(Params& p, const TFormPrintContext& print) {
    const TPreparerRec& prep = print.Preparer;
    if (print.NoPrintPrepInfo || IsBlank(prep.FirmName) || !print.Copy.FilingCopy) return;
    FormPages::PutBox(p, QStringLiteral("PrepSelfEmp"), prep.SelfEmployed);
    p.insert(QStringLiteral("PrepName"), Upper(prep.PrepName));
    p.insert(QStringLiteral("PrepPTIN"), TrimText(prep.PTIN));
    if (prep.SignForm) p.insert(QStringLiteral("PrepSignature"), Upper(prep.PrepName));
    p.insert(QStringLiteral("PrepFirmName"), Upper(prep.FirmName));
    p.insert(QStringLiteral("PrepEIN"), TrimText(prep.EIN));
    p.insert(QStringLiteral("PrepAddress"), Upper(prep.Address));
    p.insert(QStringLiteral("PrepPhoneNum"), TrimText(prep.Phone));
    p.insert(QStringLiteral("PrepCity"), Upper(prep.City));
    p.insert(QStringLiteral("PrepState"), TrimText(prep.State));
    p.insert(QStringLiteral("PrepZipCode"), TrimText(prep.ZipCode));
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
    if (c.Designee) {
        p.insert(QStringLiteral("DesigneeYes"), QStringLiteral("X"));
        p.insert(QStringLiteral("DesigneeName"), Upper(c.DesigneeName));
        p.insert(QStringLiteral("DesigneePhone"), TrimText(c.DesigneePhone));
        const QString pin = TrimText(c.DesigneePIN);
        for (int n = 0; n < 5 && n < pin.size(); ++n)
            p.insert(QStringLiteral("DesigneePin%1").arg(n + 1), pin.mid(n, 1));
    } else {
        p.insert(QStringLiteral("DesigneeNo"), QStringLiteral("X"));
    }
    PutPreparer(p, print);
    const QString printDate = TrimText(print.Copy.PrintDate);
    const bool dateValid = IsValidDate(printDate);
    if (print.Preparer.PrintDate)
        p.insert(QStringLiteral("PrepPrintDate"), FormatMDY(print.Today));
    else if (dateValid)
        p.insert(QStringLiteral("PrepPrintDate"), printDate);
    if (print.Copy.FilingCopy) {
        const QString signer = TrimText(c.SignerName);
        if (c.SignForm) p.insert(QStringLiteral("Signature"), signer);
        p.insert(QStringLiteral("SignerName"), signer.toUpper());
        p.insert(QStringLiteral("SignerTitle"), Upper(c.SignerTitle));
        if (!signer.isEmpty()) p.insert(QStringLiteral("PhoneNumber"), TrimText(c.PhoneNumber));
    }
    if (dateValid) p.insert(QStringLiteral("Date"), printDate);
    return p;
}

TFormPage Voucher(const TCompanyRec& c, TCents balanceDue, int quarter,
                  const TFormPrintContext& print) {
    Params p;
    PutCopy(p, print);
    p.insert(QStringLiteral("FederalID"), TrimText(c.FederalID));
    const QString due = CentsText(balanceDue);
    p.insert(QStringLiteral("F941VBalDue1"), due.left(due.size() - 3));
    p.insert(QStringLiteral("F941VBalDue2"), due.right(2));
    p.insert(QStringLiteral("CompName"), Upper(c.Name));
    p.insert(QStringLiteral("Address"), ComposeCompanyStreetLine(c).toUpper());
    p.insert(QStringLiteral("CityStateZip"), ComposeCompanyCityLine(c).toUpper());
    TFormPage page{QStringLiteral("Form941V"), p, {}};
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
        pages.push_back(Voucher(c, due, quarter, print));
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
