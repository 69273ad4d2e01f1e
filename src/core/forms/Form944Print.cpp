#include "core/forms/Form944Print.h"

#include "core/forms/FormBlocks.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace Form944Print {

namespace {

using namespace FormBlocks;
using namespace Form944;

TParams FirstPage(const TReturn& r, const TCompanyRec& c, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    FormPages::PutEinDigits(p, TrimText(c.FederalID));
    PutEmployer(p, c);
    FormPages::PutBox(p, QStringLiteral("F944ChkMark1"), r.NoWages);
    FormPages::PutBox(p, QStringLiteral("F944ChkMark2"), c.F944ChkMark2);
    FormPages::PutBox(p, QStringLiteral("F944ChkMark3"), c.F944ChkMark3);
    for (int n = Line1; n <= LastAmount; ++n)
        PutAmount(p, QStringLiteral("F944Amount%1").arg(n), r.Amount[n]);
    return p;
}

TParams SecondPage(const TReturn& r, const TCompanyRec& c, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    p.insert(QStringLiteral("CompName"), TrimText(c.Name));
    p.insert(QStringLiteral("FederalID"), TrimText(c.FederalID));
    FormPages::PutBox(p, QStringLiteral("F944ChkMark4"), r.Under2500);
    if (r.Monthly) {
        p.insert(QStringLiteral("F944ChkMark5"), QStringLiteral("X"));
        for (int m = 1; m <= 12; ++m)
            if (r.Month[m] > 0) PutAmount(p, QStringLiteral("F944TaxLib%1").arg(m), r.Month[m]);
        p.insert(QStringLiteral("F944TotalLib"), CentsText(r.TotalLiability()));
    }
    if (c.F944ChkMark6) {
        p.insert(QStringLiteral("F944ChkMark6"), QStringLiteral("X"));
        const QString endDate = TrimText(c.F944EndDate);
        if (IsValidDate(endDate)) p.insert(QStringLiteral("F944EndDate"), endDate);
    }
    PutSignOff(p, c, print);
    return p;
}

} // namespace

std::vector<TFormPage> Pages(const TReturn& r, const TCompanyRec& c,
                             const TFormPrintContext& print) {
    std::vector<TFormPage> pages;
    pages.push_back({QStringLiteral("Form944"), FirstPage(r, c, print), {}});
    pages.push_back({QStringLiteral("Form944P2"), SecondPage(r, c, print), {}});
    if (r.Amount[Line11] > 99)
        pages.push_back(Voucher(QStringLiteral("Form944V"), QStringLiteral("F944V"), c,
                                r.Amount[Line11], print));
    return pages;
}

} // namespace Form944Print
