#include "core/forms/Form940Print.h"

#include "core/forms/Form940.h"
#include "core/forms/FormBlocks.h"
#include "core/util/Text.h"

namespace Form940Print {

namespace {

using namespace FormBlocks;
using namespace Form940;

// Lines 16 and 17 are for a year whose tax is more than $500.
constexpr TCents QuarterLinesFrom = 50000;

TParams FirstPage(const TCompanyRec& c, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    FormPages::PutEinDigits(p, TrimText(c.FederalID));
    PutEmployer(p, c);
    for (int n = 1; n <= 4; ++n)
        FormPages::PutBox(p, QStringLiteral("F940Type%1").arg(n), c.F940Type[n]);
    const QString state = Upper(c.F940StateCode);
    for (int n = 0; n < 2 && n < state.size(); ++n)
        p.insert(QStringLiteral("F940StateCode%1").arg(n + 1), state.mid(n, 1));
    for (int n = 1; n <= 2; ++n) {
        FormPages::PutBox(p, QStringLiteral("F940SchAChk%1").arg(n), c.F940SchAChk[n]);
        FormPages::PutBox(p, QStringLiteral("F940OverPay%1").arg(n), c.F940OverPay[n]);
    }
    for (int n = Line3; n <= Line15; ++n)
        PutAmount(p, QStringLiteral("F940Amount%1").arg(n), Amount(c, TAmount(n)));
    for (int n = 1; n <= 5; ++n)
        FormPages::PutBox(p, QStringLiteral("F940Exempt%1").arg(n), c.F940Exempt[n]);
    return p;
}

TParams SecondPage(const TCompanyRec& c, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    p.insert(QStringLiteral("CompName"), TrimText(c.Name));
    p.insert(QStringLiteral("FederalID"), TrimText(c.FederalID));
    if (Amount(c, Line12) > QuarterLinesFrom)
        for (int n = Line16a; n <= Line17; ++n)
            PutAmount(p, QStringLiteral("F940Amount%1").arg(n), Amount(c, TAmount(n)));
    TSignOff signOff;
    signOff.PrepDateParam = QStringLiteral("PrepDate");
    signOff.PreparerByName = true;
    PutSignOff(p, c, print, signOff);
    return p;
}

TParams ScheduleA(const TCompanyRec& c, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    FormPages::PutEinDigits(p, TrimText(c.FederalID));
    p.insert(QStringLiteral("CompName"), TrimText(c.Name));
    for (int n = 1; n <= 53; ++n) {
        FormPages::PutBox(p, QStringLiteral("F940States%1").arg(n), c.F940States[n]);
        PutAmount(p, QStringLiteral("F940CRWages%1").arg(n), ToCents(c.F940CRWages[n]));
        if (c.F940CRRate[n] > 0)
            p.insert(QStringLiteral("F940CRRate%1").arg(n),
                     QStringLiteral("x ") + QString::number(c.F940CRRate[n], 'f', 3));
        PutAmount(p, QStringLiteral("F940CRAmount%1").arg(n), ToCents(c.F940CRAmount[n]));
    }
    PutAmount(p, QStringLiteral("F940TCRAmount"), ToCents(c.F940TCRAmount));
    return p;
}

} // namespace

std::vector<TFormPage> Pages(const TCompanyRec& c, const TFormPrintContext& print) {
    std::vector<TFormPage> pages;
    pages.push_back({QStringLiteral("Form940"), FirstPage(c, print), {}});
    pages.push_back({QStringLiteral("Form940P2"), SecondPage(c, print), {}});
    const TCents due = Amount(c, Line14);
    if (due > 99)
        pages.push_back(
            Voucher(QStringLiteral("Form940V"), QStringLiteral("F940V"), c, due, print));
    if (c.F940SchAChk[1] || c.F940SchAChk[2])
        pages.push_back({QStringLiteral("ScheduleA"), ScheduleA(c, print), {}});
    return pages;
}

} // namespace Form940Print
