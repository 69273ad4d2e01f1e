#include "core/forms/FormW3Print.h"

#include "core/data/CompanyRules.h"
#include "core/forms/FormBlocks.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

namespace FormW3Print {

using namespace FormBlocks;

std::vector<TFormPage> Pages(const TCompanyRec& c, const FormW3::TTotals& t,
                             const TFormPrintContext& print) {
    TParams p;
    auto put = [&](const char* name, const QString& value) {
        if (!value.isEmpty()) p.insert(QLatin1String(name), value);
    };
    PutCopy(p, print);
    put("Boxa", TrimText(c.FW3CtrlNum));
    for (int n = 1; n <= 13; ++n)
        FormPages::PutBox(p, QStringLiteral("Boxb%1").arg(n), c.FW3ChkMark[n]);
    put("Boxc", QString::number(t.Forms));
    put("Boxd", TrimText(c.FW3EstNumber));
    put("Boxe", TrimText(c.FederalID));
    put("Boxf1", Upper(c.Name));
    put("Boxf2", Upper(c.TradeName));
    put("Boxg1", ComposeCompanyStreetLine(c).toUpper());
    put("Boxg2", ComposeCompanyCityLine(c).toUpper());
    if (IsValidEIN(TrimText(c.FW3OtherID))) put("Boxh", TrimText(c.FW3OtherID));
    for (int n = 1; n <= 11; ++n)
        if (n != 9) PutAmount(p, QStringLiteral("Box%1").arg(n), ToCents(c.FW3Amount[n]));
    PutAmount(p, QStringLiteral("Box12a"), ToCents(c.FW3Amount[12]));
    put("Box13", Upper(c.FW3Box13));
    PutAmount(p, QStringLiteral("Box14"), ToCents(c.FW3Box14));
    if (t.SeveralStates) {
        put("Box15", QStringLiteral("X"));
    } else {
        put("Box15", FormW3::CompanyState(c));
        const int state = c.CurrentStateNum;
        if (state >= 1 && state <= 54) put("EmployerStateID", TrimText(c.StateID[state]));
    }
    const double locals[] = {c.FW3Box16, c.FW3Box17, c.FW3Box18, c.FW3Box19};
    for (int n = 0; n < 4; ++n)
        PutAmount(p, QStringLiteral("Box%1").arg(16 + n), ToCents(locals[n]));
    put("ContactPerson", Upper(IsBlank(c.FW3Contact) ? c.SignerName.Str() : c.FW3Contact.Str()));
    put("TelephoneNum", TrimText(c.PhoneNumber));
    put("EmailAddress", TrimText(c.EmailAddress));
    if (IsValidPhone(TrimText(c.FaxNumber))) put("FaxNum", TrimText(c.FaxNumber));
    if (c.SignForm && print.Copy.FilingCopy) {
        put("Signature", TrimText(c.SignerName));
        put("Title", Upper(c.SignerTitle));
    }
    if (IsValidDate(print.Copy.PrintDate)) put("Date", print.Copy.PrintDate);
    return {{QStringLiteral("FormW3"), p, {}}};
}

} // namespace FormW3Print
