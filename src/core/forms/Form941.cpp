#include "core/forms/Form941.h"

#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace Form941 {

TCents Amount(const TCompanyRec& company, TAmount line) {
    return ToCents(company.F941Amount[line]);
}

void SetAmount(TCompanyRec& company, TAmount line, TCents cents) {
    company.F941Amount[line] = ToDollars(cents);
}

void Compute(TCompanyRec& c, const TPayrollSums& s) {
    c.F941NumEmps = s.EmployeesPaid;
    SetAmount(c, Line2, s.FederalWages);
    SetAmount(c, Line3, s.FederalTax);
    // Social security wages include the tips, which the form reports apart.
    const TCents ssWages = s.SocSecWages - s.Tips;
    const TCents col2[] = {ApplyRate(ssWages, SocSecRate), ApplyRate(s.Tips, SocSecRate),
                           ApplyRate(s.MedicareWages, MedicareRate),
                           ApplyRate(s.AddlMedicareWages, AddlMedicareRate)};
    SetAmount(c, Line5a1, ssWages);
    SetAmount(c, Line5a2, col2[0]);
    SetAmount(c, Line5b1, s.Tips);
    SetAmount(c, Line5b2, col2[1]);
    SetAmount(c, Line5c1, s.MedicareWages);
    SetAmount(c, Line5c2, col2[2]);
    SetAmount(c, Line5d1, s.AddlMedicareWages);
    SetAmount(c, Line5d2, col2[3]);
    const TCents line5e = col2[0] + col2[1] + col2[2] + col2[3];
    SetAmount(c, Line5e, line5e);
    const TCents owed = s.SocSecTax + s.SickPaySocSecTax + s.MedicareTax + s.SickPayMedicareTax;
    SetAmount(c, Line7, owed - line5e);
    // The third party withheld the employees' share of the sick pay's taxes.
    if (s.SickPayEmployees > 0) SetAmount(c, Line8, -(s.SickPaySocSecTax + s.SickPayMedicareTax));
    Recalculate(c);
}

void Recalculate(TCompanyRec& c) {
    auto a = [&](TAmount line) { return Amount(c, line); };
    const TCents line6 = a(Line3) + a(Line5e) + a(Line5f);
    const TCents line10 = line6 + a(Line7) + a(Line8) + a(Line9);
    const TCents line12 = line10 - a(Line11);
    const TCents deposits = a(Line13);
    SetAmount(c, Line6, line6);
    SetAmount(c, Line10, line10);
    SetAmount(c, Line12, line12);
    SetAmount(c, Line14, line12 > deposits ? line12 - deposits : 0);
    SetAmount(c, Line15, deposits > line12 ? deposits - line12 : 0);
    if (a(Line15) == 0) c.F941ChkMark[BoxApplyNext] = c.F941ChkMark[BoxRefund] = false;
}

namespace {

// Box 2 (monthly schedule) belongs to a quarter whose line 12 reaches
// $2,500, unless the prior quarter's stayed under it: the first box accepts
// that quarter too.
bool MonthlyDue(TCents line12, bool priorUnder2500) {
    if (line12 > DepositThreshold) return true;
    return line12 == DepositThreshold && !priorUnder2500;
}

} // namespace

void SetDepositBoxes(TCompanyRec& c, bool priorUnder2500) {
    const bool semiweekly = c.DepositStat;
    const bool monthly = !semiweekly && MonthlyDue(Amount(c, Line12), priorUnder2500);
    c.F941ChkMark[BoxSemiweekly] = semiweekly;
    c.F941ChkMark[BoxMonthly] = monthly;
    c.F941ChkMark[BoxUnder2500] = !semiweekly && !monthly;
}

void ToggleUnder2500(TCompanyRec& c, bool checked, bool priorUnder2500) {
    if (c.DepositStat) return;
    c.F941ChkMark[BoxMonthly] = !checked && MonthlyDue(Amount(c, Line12), priorUnder2500);
    c.F941ChkMark[BoxUnder2500] = !c.F941ChkMark[BoxMonthly];
}

bool QuarterSelectorEnabled(const TCompanyRec& c) {
    return c.F941NumEmps == 0;
}

bool PriorQuarterUnder2500(const TCompanyRec& c, const THistoryLiabilities* prior) {
    if (prior && prior->AnyPeriod()) return prior->Schedule().Quarter() < DepositThreshold;
    return c.F941PriorUnder2500;
}

std::vector<TFormProblem> Validate(const TCompanyRec& c, const TContext& context) {
    const QString head = QStringLiteral("Unable to print Form 941.~");
    std::vector<TFormProblem> problems;
    auto problem = [&](const char* field, const char* text) {
        problems.push_back({QString::fromLatin1(field), head + QString::fromLatin1(text)});
    };
    if (QuarterSelectorEnabled(c) && context.SelectedQuarter == 0)
        problem("CurQtrSelect", "You must select the applicable quarter.");
    if (c.F941ChkMark[BoxNoWages] && Amount(c, Line5e) > 0)
        problem("F941ChkMark1",
                "You have checked the box on line 4, however, line 5e is greater than 0.");
    if (Amount(c, Line15) > 99 && !c.F941ChkMark[BoxApplyNext] && !c.F941ChkMark[BoxRefund])
        problem("F941ChkMark2", "Line 15 shows an overpayment, however, you have not checked to "
                                "have it applied to next return or refunded.");
    if (Amount(c, Line12) != LiabilityScheduleOf(c).Quarter())
        problem("F941Amount19", "Line 12 does not equal line 16 (Total liability for quarter).");
    if (c.F941ChkMark[BoxClosed] && !IsValidDate(TrimText(c.F941EndDate)))
        problem("F941EndDate", "The final date wages paid is invalid.");
    return problems;
}

TContext Open(TCompanyRec& company, const TDataModule& dm) {
    const TPayrollSums sums = QuarterSums(dm);
    TContext context;
    context.SickPayEmployees = sums.SickPayEmployees;
    Compute(company, sums);
    const int prior = company.CurrentQuarter - 1;
    if (prior >= 1) {
        const THistoryLiabilities history = HistoryLiabilities(dm, prior);
        context.PriorQuarterPosted = history.AnyPeriod();
        context.PriorQuarterUnder2500 = PriorQuarterUnder2500(company, &history);
    } else {
        context.PriorQuarterUnder2500 = PriorQuarterUnder2500(company, nullptr);
    }
    SetDepositBoxes(company, context.PriorQuarterUnder2500);
    return context;
}

TFormFigures Figures(const TCompanyRec& c, const TContext& context) {
    TFormFigures f;
    f.AddCount(QStringLiteral("quarter"), QuarterSelectorEnabled(c) && context.SelectedQuarter
                                              ? context.SelectedQuarter
                                              : c.CurrentQuarter);
    f.AddCount(QStringLiteral("1"), c.F941NumEmps);
    f.AddAmount(QStringLiteral("2"), Amount(c, Line2));
    f.AddAmount(QStringLiteral("3"), Amount(c, Line3));
    f.AddBox(QStringLiteral("4"), c.F941ChkMark[BoxNoWages]);
    const struct {
        const char* Label;
        TAmount Line;
    } lines[] = {{"5a1", Line5a1}, {"5a2", Line5a2}, {"5b1", Line5b1}, {"5b2", Line5b2},
                 {"5c1", Line5c1}, {"5c2", Line5c2}, {"5d1", Line5d1}, {"5d2", Line5d2},
                 {"5e", Line5e},   {"5f", Line5f},   {"6", Line6},     {"7", Line7},
                 {"8", Line8},     {"9", Line9},     {"10", Line10},   {"11", Line11},
                 {"12", Line12},   {"13", Line13},   {"14", Line14},   {"15", Line15}};
    for (const auto& l : lines)
        f.AddAmount(QString::fromLatin1(l.Label), Amount(c, l.Line));
    f.AddBox(QStringLiteral("15apply"), c.F941ChkMark[BoxApplyNext]);
    f.AddBox(QStringLiteral("15refund"), c.F941ChkMark[BoxRefund]);
    const int box = c.F941ChkMark[BoxUnder2500]    ? 1
                    : c.F941ChkMark[BoxMonthly]    ? 2
                    : c.F941ChkMark[BoxSemiweekly] ? 3
                                                   : 0;
    f.AddCount(QStringLiteral("16box"), box);
    const TLiabilitySchedule schedule = LiabilityScheduleOf(c);
    for (int m = 1; m <= 3; ++m)
        f.AddAmount(QStringLiteral("16month%1").arg(m), schedule.Month(m));
    f.AddAmount(QStringLiteral("16total"), schedule.Quarter());
    f.AddBox(QStringLiteral("17"), c.F941ChkMark[BoxClosed]);
    f.AddText(QStringLiteral("17date"), TrimText(c.F941EndDate));
    f.AddBox(QStringLiteral("18"), c.F941ChkMark[BoxSeasonal]);
    f.Problems = Validate(c, context);
    return f;
}

} // namespace Form941
