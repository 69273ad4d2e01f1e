#include "core/forms/Form940.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <QJsonObject>
#include <cmath>

namespace Form940 {

TCents Amount(const TCompanyRec& company, TAmount line) {
    return ToCents(company.F940Amount[line]);
}

void SetAmount(TCompanyRec& company, TAmount line, TCents cents) {
    company.F940Amount[line] = ToDollars(cents);
}

const QStringList& ScheduleAStates() {
    static const QStringList states = [] {
        QStringList s;
        for (const QString& code : StateCodes())
            if (code != QLatin1String("GU") && code != QLatin1String("PR") &&
                code != QLatin1String("VI"))
                s << code;
        return s << QStringLiteral("PR") << QStringLiteral("VI");
    }();
    return states;
}

int ScheduleAIndex(const QString& stateCode) {
    return int(ScheduleAStates().indexOf(TrimText(stateCode).toUpper())) + 1;
}

double CreditReductionRate(const QString& stateCode) {
    // U.S. Department of Labor, "Final 2025 Federal Unemployment Tax Act (FUTA)
    // Credit Reductions", November 10, 2025: California 1.2 %, the U.S.
    // Virgin Islands 4.5 %; Connecticut and New York repaid their loans (0.0 %).
    const QString code = TrimText(stateCode).toUpper();
    if (code == QLatin1String("CA")) return 0.012;
    if (code == QLatin1String("VI")) return 0.045;
    return 0;
}

void TYearSums::Add(const TEmployeeRec& e) {
    auto ytd = [&](TToDateItem item) { return ToCents(e.ToDate(item, iYtd)); };
    // The elective deferrals are the pension contributions less the
    // nonqualified plan, which the federal earnings already hold.
    const TCents deferrals = ytd(tdPensionPlans) - ytd(tdNonQualPlan);
    const TCents payments = ytd(tdFedEarnings) + deferrals + ytd(tdDepCareBen) + ytd(tdCafePlan);
    // Elective deferrals stay FUTA wages (IRC 3306(r)(1)): never exempt.
    const TCents exempt =
        e.FUTAExempt ? payments
                     : ytd(tdFringeBen) + ytd(tdGTLIAmount) + ytd(tdDepCareBen) + ytd(tdCafePlan);
    Payments += payments;
    Exempt += exempt;
    const TCents futaWages = ytd(tdFUTAEarnings);
    if (futaWages >= WageBase) Excess += qMax<TCents>(0, payments - futaWages - exempt);
    FutaTax += ytd(tdFUTALib);
    Fringe = Fringe || ytd(tdFringeBen) > 0;
    GroupTermLife = GroupTermLife || ytd(tdGTLIAmount) > 0;
    DependentCare = DependentCare || ytd(tdDepCareBen) > 0;
    Other = Other || e.FUTAExempt || ytd(tdCafePlan) > 0;
}

void Open(TCompanyRec& company, const TDataModule& dm) {
    Compute(company, YearSums(dm));
}

TYearSums YearSums(const TDataModule& dm) {
    TYearSums sums;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { sums.Add(e); });
    return sums;
}

void Compute(TCompanyRec& c, const TYearSums& s) {
    SetAmount(c, Line3, s.Payments);
    SetAmount(c, Line4, s.Exempt);
    SetAmount(c, Line5, s.Excess);
    SetAmount(c, Line6, s.Exempt + s.Excess);
    SetAmount(c, Line7, s.Payments - s.Exempt - s.Excess);
    SetAmount(c, Line8, s.FutaTax);
    // Box 4c stays clear: the payroll pays no retirement contribution that
    // is exempt (employer plan payments are not paid through it).
    const bool boxes[] = {s.Fringe, s.GroupTermLife, false, s.DependentCare, s.Other};
    for (int n = 1; n <= 5; ++n)
        c.F940Exempt[n] = boxes[n - 1];
    const QStringList& states = ScheduleAStates();
    for (int n = 1; n <= states.size(); ++n)
        c.F940CRRate[n] = CreditReductionRate(states[n - 1]);
    Recalculate(c);
}

namespace {

// A rate held as a fraction, in thousandths of a percent (0.012 -> 1200).
qint64 MilliPercent(double rate) {
    return std::llround(rate * 100000.0);
}

} // namespace

void Recalculate(TCompanyRec& c) {
    TCents reduction = 0;
    for (int n = 1; n <= 53; ++n) {
        const TCents amount = ApplyRate(ToCents(c.F940CRWages[n]), MilliPercent(c.F940CRRate[n]));
        c.F940CRAmount[n] = ToDollars(amount);
        reduction += amount;
    }
    c.F940TCRAmount = ToDollars(reduction);
    auto a = [&](TAmount line) { return Amount(c, line); };
    SetAmount(c, Line9, c.F940NoWages ? ApplyRate(a(Line7), StateCreditRate) : 0);
    SetAmount(c, Line11, reduction);
    const TCents line12 = a(Line8) + a(Line9) + a(Line10) + a(Line11);
    const TCents deposits = a(Line13);
    SetAmount(c, Line12, line12);
    SetAmount(c, Line14, line12 > deposits ? line12 - deposits : 0);
    SetAmount(c, Line15, deposits > line12 ? deposits - line12 : 0);
    if (a(Line15) == 0) c.F940OverPay[1] = c.F940OverPay[2] = false;
    SetAmount(c, Line17, a(Line16a) + a(Line16b) + a(Line16c) + a(Line16d));
}

std::vector<TFormProblem> Validate(const TCompanyRec& c) {
    std::vector<TFormProblem> problems;
    auto problem = [&](const QString& field, const char* text) {
        problems.push_back({field, QString::fromUtf8(text)});
    };
    auto a = [&](TAmount line) { return Amount(c, line); };
    const bool stateCode = !IsBlank(c.F940StateCode);
    const bool multiState = c.F940SchAChk[1];
    const bool creditReduction = c.F940SchAChk[2];
    int checked = 0;
    for (int n = 1; n <= 53; ++n)
        checked += c.F940States[n] ? 1 : 0;
    const TCents totalReduction = ToCents(c.F940TCRAmount);
    if (stateCode && multiState)
        problem(QStringLiteral("F940SchAChk1"),
                "Box 1b must not be checked when box 1a has an entry.");
    if (!stateCode && !multiState)
        problem(QStringLiteral("F940StateCode"), "Box 1a or 1b must be completed.");
    if (multiState && checked < 2)
        problem(QStringLiteral("F940States1"),
                "When the multi-state employer box has been checked,~you must also check at "
                "least 2 states on Schedule A.");
    if (!multiState && checked > 1)
        problem(QStringLiteral("F940States1"),
                "When the multi-state employer box has not been checked,~you must not check "
                "more than one state on Schedule A.");
    if (a(Line9) > 0 && a(Line10) > 0)
        problem(QStringLiteral("F940Amount8"), "When line 9 has an entry, line 10 must be blank.");
    if (a(Line7) > 0 && creditReduction && totalReduction == 0)
        problem(QStringLiteral("F940CRWages1"),
                "When the credit reduction box has been checked, you must~also complete the "
                "FUTA Taxable Wages on Schedule A.");
    if (!creditReduction && totalReduction > 0)
        problem(QStringLiteral("F940CRWages1"),
                "When the credit reduction box has not been checked, you~must not complete the "
                "FUTA Taxable Wages on Schedule A.");
    if (multiState)
        for (int n = 1; n <= 53; ++n) {
            const bool rated = std::llround(c.F940CRRate[n] * 1000) > 0;
            const TCents wages = ToCents(c.F940CRWages[n]);
            const QString field = QStringLiteral("F940CRWages%1").arg(n);
            if (c.F940States[n] && rated && wages == 0) {
                problem(field, "You have checked state(s) subject to credit reduction,~but no "
                               "corresponding FUTA taxable wages entered.");
                break;
            }
            if (!c.F940States[n] && rated && wages > 0) {
                problem(field, "You have not checked state(s) subject to credit reduction, "
                               "but~FUTA taxable wages have been entered for that state.");
                break;
            }
        }
    if (creditReduction)
        for (int n = 1; n <= 53; ++n)
            if (ToCents(c.F940CRWages[n]) > a(Line7)) {
                problem(QStringLiteral("F940CRWages%1").arg(n),
                        "FUTA Taxable Wages for credit reduction state cannot~be greater than "
                        "the Total taxable FUTA wages (line 7).");
                break;
            }
    if (a(Line15) > 99 && !c.F940OverPay[1] && !c.F940OverPay[2])
        problem(QStringLiteral("F940OverPay1"), "When there is an overpayment on line 15, you "
                                                "must check whether to apply it or refunded.");
    if (a(Line12) != a(Line17))
        problem(QStringLiteral("F940Amount10"), "Line 12 must equal line 17.");
    return problems;
}

TFormFigures Figures(const TCompanyRec& c) {
    TFormFigures f;
    const char* types[] = {"typeA", "typeB", "typeC", "typeD"};
    for (int n = 1; n <= 4; ++n)
        f.AddBox(QString::fromLatin1(types[n - 1]), c.F940Type[n]);
    f.AddText(QStringLiteral("1a"), TrimText(c.F940StateCode));
    f.AddBox(QStringLiteral("1b"), c.F940SchAChk[1]);
    f.AddBox(QStringLiteral("2"), c.F940SchAChk[2]);
    const char* labels[] = {"3",  "4",  "5",  "6",  "7",   "8",   "9",   "10",  "11",
                            "12", "13", "14", "15", "16a", "16b", "16c", "16d", "17"};
    for (int n = Line3; n <= Line17; ++n)
        f.AddAmount(QString::fromLatin1(labels[n - 1]), Amount(c, TAmount(n)));
    const char* exempt[] = {"4a", "4b", "4c", "4d", "4e"};
    for (int n = 1; n <= 5; ++n)
        f.AddBox(QString::fromLatin1(exempt[n - 1]), c.F940Exempt[n]);
    f.AddBox(QStringLiteral("9box"), c.F940NoWages);
    f.AddBox(QStringLiteral("15apply"), c.F940OverPay[1]);
    f.AddBox(QStringLiteral("15refund"), c.F940OverPay[2]);
    QJsonObject scheduleA;
    const QStringList& states = ScheduleAStates();
    for (int n = 1; n <= states.size(); ++n) {
        const TCents wages = ToCents(c.F940CRWages[n]);
        if (!c.F940States[n] && wages == 0) continue;
        scheduleA.insert(states[n - 1],
                         QJsonObject{{QStringLiteral("checked"), bool(c.F940States[n])},
                                     {QStringLiteral("wages"), ToDollars(wages)},
                                     {QStringLiteral("rate"), c.F940CRRate[n]},
                                     {QStringLiteral("reduction"), c.F940CRAmount[n]}});
    }
    f.AddTable(QStringLiteral("scheduleA"), scheduleA);
    f.AddAmount(QStringLiteral("scheduleATotal"), ToCents(c.F940TCRAmount));
    f.Problems = Validate(c);
    return f;
}

} // namespace Form940
