#include "core/forms/Form944.h"

#include "core/forms/Form941.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace Form944 {

TCents TReturn::TotalLiability() const {
    TCents total = 0;
    for (int m = 1; m <= 12; ++m)
        total += Month[m];
    return total;
}

TReturn Compute(const TPayrollSums& s, const TMonthLiabilities& months) {
    TReturn r;
    auto& a = r.Amount;
    a[Line1] = s.FederalWages;
    a[Line2] = s.FederalTax;
    // Column 2 is column 1 at the form's rates, as the form multiplies.
    a[Line4a1] = s.SocSecWages - s.Tips;
    a[Line4a2] = ApplyRate(a[Line4a1], Form941::SocSecRate);
    a[Line4b1] = s.Tips;
    a[Line4b2] = ApplyRate(s.Tips, Form941::SocSecRate);
    a[Line4c1] = s.MedicareWages;
    a[Line4c2] = ApplyRate(s.MedicareWages, Form941::MedicareRate);
    a[Line4d1] = s.AddlMedicareWages;
    a[Line4d2] = ApplyRate(s.AddlMedicareWages, Form941::AddlMedicareRate);
    a[Line4e] = a[Line4a2] + a[Line4b2] + a[Line4c2] + a[Line4d2];
    // What was withheld and owed, Additional Medicare Tax once (it is part
    // of the Medicare tax withheld); the sick pay's employee share is the
    // third party's to pay.
    r.Adjustment = s.SocSecTax + s.MedicareTax - a[Line4e];
    r.Month = months.Month;
    return r;
}

void Recalculate(TReturn& r, TCompanyRec& c) {
    auto& a = r.Amount;
    a[Line6] = r.Adjustment + ToCents(c.F944Amount13);
    a[Line8] = ToCents(c.F944Amount15);
    a[Line10] = ToCents(c.F944Amount17);
    a[Line5] = a[Line2] + a[Line4e];
    a[Line7] = a[Line5] + a[Line6];
    a[Line9] = a[Line7] - a[Line8];
    a[Line11] = a[Line9] > a[Line10] ? a[Line9] - a[Line10] : 0;
    a[Line12] = a[Line10] > a[Line9] ? a[Line10] - a[Line9] : 0;
    if (a[Line12] == 0) c.F944ChkMark2 = c.F944ChkMark3 = false;
    // A year of $2,500 or more reports its months (the form's second box).
    r.Under2500 = a[Line9] < DepositThreshold;
    r.Monthly = !r.Under2500;
}

void EnterLine6(const TReturn& r, TCompanyRec& c, TCents line6) {
    c.F944Amount13 = ToDollars(line6 - r.Adjustment);
}

void ToggleUnder2500(TReturn& r, bool checked) {
    r.Monthly = !checked && r.Amount[Line9] >= DepositThreshold;
    r.Under2500 = !r.Monthly;
}

std::vector<TFormProblem> Validate(const TReturn& r, const TCompanyRec& c) {
    const QString head = QStringLiteral("Unable to print Form 944.~");
    std::vector<TFormProblem> problems;
    auto problem = [&](const char* field, const char* text) {
        problems.push_back({QString::fromLatin1(field), head + QString::fromLatin1(text)});
    };
    if (r.NoWages && r.Amount[Line4e] > 0)
        problem("F944ChkMark1",
                "You have checked the box on line 3, however, line 4e is greater than 0.");
    if (r.Amount[Line12] > 99 && !c.F944ChkMark2 && !c.F944ChkMark3)
        problem("F944ChkMark2", "Line 12 shows an overpayment, however, you have not checked to "
                                "have it applied to next return or refunded.");
    if (r.Amount[Line9] != r.TotalLiability())
        problem("F944TotalLib", "Line 9 does not equal line 13m (Total liability for year).");
    if (c.F944ChkMark6 && !IsValidDate(TrimText(c.F944EndDate)))
        problem("F944EndDate", "The final date wages paid is invalid.");
    return problems;
}

TReturn Open(TCompanyRec& company, const TDataModule& dm) {
    TReturn r = Compute(YearSums(dm), MonthLiabilities(dm));
    Recalculate(r, company);
    return r;
}

TFormFigures Figures(const TReturn& r, const TCompanyRec& c) {
    TFormFigures f;
    const struct {
        const char* Label;
        TAmount Line;
    } lines[] = {{"1", Line1},     {"2", Line2},     {"4a1", Line4a1}, {"4a2", Line4a2},
                 {"4b1", Line4b1}, {"4b2", Line4b2}, {"4c1", Line4c1}, {"4c2", Line4c2},
                 {"4d1", Line4d1}, {"4d2", Line4d2}, {"4e", Line4e},   {"5", Line5},
                 {"6", Line6},     {"7", Line7},     {"8", Line8},     {"9", Line9},
                 {"10", Line10},   {"11", Line11},   {"12", Line12}};
    f.AddBox(QStringLiteral("3"), r.NoWages);
    for (const auto& l : lines)
        f.AddAmount(QString::fromLatin1(l.Label), r.Amount[l.Line]);
    f.AddBox(QStringLiteral("12apply"), c.F944ChkMark2);
    f.AddBox(QStringLiteral("12refund"), c.F944ChkMark3);
    f.AddCount(QStringLiteral("13box"), r.Under2500 ? 1 : r.Monthly ? 2 : 0);
    for (int m = 1; m <= 12; ++m)
        f.AddAmount(QStringLiteral("13") + QChar(u'a' + m - 1), r.Month[m]);
    f.AddAmount(QStringLiteral("13m"), r.TotalLiability());
    f.AddBox(QStringLiteral("14"), c.F944ChkMark6);
    f.AddText(QStringLiteral("14date"), TrimText(c.F944EndDate));
    f.Problems = Validate(r, c);
    return f;
}

} // namespace Form944
