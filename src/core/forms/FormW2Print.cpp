#include "core/forms/FormW2Print.h"

#include "core/data/CompanyRules.h"
#include "core/forms/FormBlocks.h"
#include "core/reports/ReportCanvas.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

#include <QLocale>

namespace FormW2Print {

namespace {

using FormBlocks::TParams;

const QString kVoid = QStringLiteral("******* VOID *******");

// The copies the employee and the employer keep show thousands separators;
// the SSA's Copy A is machine-read and takes none.
QString Money(TCents cents, bool separators) {
    if (!separators) return CentsText(cents);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(ToDollars(cents), 'f', 2);
}

// "Box12a1" on the one-form page; "Box12a1_3" or "Boxa3" in slot 3.
QString Name(const QString& base, int slot) {
    if (slot == 0) return base;
    return base.back().isDigit() ? base + u'_' + QString::number(slot)
                                 : base + QString::number(slot);
}

// "Box12a1": a line's first or second entry. QString::arg would read "%11"
// as placeholder 11.
QString LinePart(QStringView box, QChar line, int part) {
    return box.toString() + line + QString::number(part);
}

} // namespace

QHash<QString, QString> BoxParams(const FormW2::TForm& f, const TCompanyRec& c,
                                  const TOptions& options, int slot) {
    TParams p;
    const bool separators = options.Copy != TCopy::Ssa;
    auto put = [&](const QString& base, const QString& value) {
        if (!value.isEmpty()) p.insert(Name(base, slot), value);
    };
    auto money = [&](const QString& base, TCents cents, bool always = false) {
        if (cents != 0 || always) put(base, Money(cents, separators));
    };
    const bool masked =
        options.MaskSsn && (options.Copy == TCopy::Employee || options.Copy == TCopy::Employer);
    put(QStringLiteral("Boxa"), masked ? (IsValidSSN(f.Ssn) ? MaskSSN(f.Ssn) : QString()) : f.Ssn);
    put(QStringLiteral("Boxb"), TrimText(c.FederalID));
    QStringList employer{TrimText(c.Name).toUpper()};
    if (!IsBlank(c.TradeName)) employer << TrimText(c.TradeName).toUpper();
    employer << ComposeCompanyStreetLine(c).toUpper() << ComposeCompanyCityLine(c).toUpper();
    for (int n = 0; n < employer.size(); ++n)
        put(QStringLiteral("Boxc%1").arg(n + 1), employer[n]);
    put(QStringLiteral("Boxd"), f.Control);
    put(QStringLiteral("Boxe1"), f.FirstName.toUpper());
    put(QStringLiteral("Boxe2"), f.LastName.toUpper());
    put(QStringLiteral("Boxe3"), f.Suffix.toUpper());
    put(QStringLiteral("Boxf1"), f.Address.toUpper());
    put(QStringLiteral("Boxf2"), f.CityLine.toUpper());
    for (int n = 1; n <= 11; ++n)
        if (n != 9) money(QStringLiteral("Box%1").arg(n), f.Box[n], n == 1);
    const QString lines = QStringLiteral("abcd");
    for (int n = 0; n < 4; ++n) {
        const FormW2::TCodeLine& l = f.Box12[n];
        if (l.Amount == 0) continue;
        put(LinePart(u"Box12", lines[n], 1), l.Code);
        money(LinePart(u"Box12", lines[n], 2), l.Amount);
    }
    const bool box13[] = {f.Statutory, f.Retirement, f.SickPay};
    for (int n = 0; n < 3; ++n)
        if (box13[n]) put(QStringLiteral("Box13%1").arg(lines[n]), QStringLiteral("X"));
    for (int n = 0; n < 3; ++n) {
        const FormW2::TCodeLine& l = f.Box14[n];
        if (l.Amount == 0) continue;
        put(LinePart(u"Box14", lines[n], 1), l.Code.toUpper());
        money(LinePart(u"Box14", lines[n], 2), l.Amount);
    }
    for (int n = 0; n < 2; ++n) {
        const QChar line = lines[n];
        const FormW2::TStateLine& s = f.States[n];
        put(LinePart(u"Box15", line, 1), s.State);
        put(LinePart(u"Box15", line, 2), s.StateId);
        money(QStringLiteral("Box16%1").arg(line), s.Wages);
        money(QStringLiteral("Box17%1").arg(line), s.Tax);
        const FormW2::TLocalLine& l = f.Locals[n];
        money(QStringLiteral("Box18%1").arg(line), l.Wages);
        money(QStringLiteral("Box19%1").arg(line), l.Tax);
        put(QStringLiteral("Box20%1").arg(line), l.Name.toUpper());
    }
    return p;
}

QPointF VoidMark(int slot) {
    return {slot % 2 == 1 ? 2.125 : 6.375, slot <= 2 ? 2.75 : 8.25};
}

std::vector<TFormPage> Pages(const std::vector<FormW2::TForm>& forms, const TCompanyRec& c,
                             const TOptions& options) {
    std::vector<TFormPage> pages;
    if (options.Copy == TCopy::Employee) {
        for (const FormW2::TForm& f : forms)
            pages.push_back({QStringLiteral("FormW2"), BoxParams(f, c, options, 0), {}});
        return pages;
    }
    const bool ssa = options.Copy == TCopy::Ssa;
    const int perPage = ssa ? 2 : 4;
    for (std::size_t first = 0; first < forms.size(); first += perPage) {
        TFormPage page{
            ssa ? QStringLiteral("FormW2_SSA") : QStringLiteral("FormW2_CopyD1"), {}, {}};
        int used = 0;
        for (int slot = 1; slot <= perPage && first + slot - 1 < forms.size(); ++slot, ++used)
            page.Params.insert(BoxParams(forms[first + slot - 1], c, options, slot));
        if (ssa) {
            if (used == 1) page.Params.insert(QStringLiteral("Void2"), QStringLiteral("X"));
        } else {
            page.Params.insert(QStringLiteral("FormType"),
                               options.Copy == TCopy::Employer
                                   ? QStringLiteral("Copy D \u2014 For Employer")
                                   : QStringLiteral("Copy 1 \u2014 For State, City, or Local Tax "
                                                    "Department"));
            if (used < perPage)
                page.Draw = [used](TReportCanvas& canvas) {
                    canvas.SetFont(QStringLiteral("Outline"), 30);
                    for (int slot = used + 1; slot <= 4; ++slot) {
                        const QPointF at = VoidMark(slot);
                        canvas.TextAt(at.x(), at.y(), kVoid, TTextAlign::Center);
                    }
                };
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace FormW2Print
