#include "core/forms/FormBlocks.h"

#include "core/data/CompanyRules.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

namespace FormBlocks {

QString Upper(const QString& text) {
    return TrimText(text).toUpper();
}

void PutAmount(TParams& p, const QString& name, TCents cents) {
    if (cents != 0) p.insert(name, CentsText(cents));
}

void PutCopy(TParams& p, const TFormPrintContext& print) {
    if (!print.Copy.FilingCopy) p.insert(QStringLiteral("FormCopy"), TFormCopyChoice::FileCopyText);
}

void PutEmployer(TParams& p, const TCompanyRec& c) {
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
}

namespace {

void PutPreparer(TParams& p, const TFormPrintContext& print, const TSignOff& signOff) {
    const TPreparerRec& prep = print.Preparer;
    const bool named = signOff.PreparerByName ? !IsBlank(prep.PrepName) : !IsBlank(prep.FirmName);
    if (print.NoPrintPrepInfo || !named || !print.Copy.FilingCopy) return;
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

} // namespace

void PutSignOff(TParams& p, const TCompanyRec& c, const TFormPrintContext& print,
                const TSignOff& signOff) {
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
    PutPreparer(p, print, signOff);
    const QString printDate = TrimText(print.Copy.PrintDate);
    const bool dateValid = IsValidDate(printDate);
    if (print.Preparer.PrintDate)
        p.insert(signOff.PrepDateParam, FormatMDY(print.Today));
    else if (dateValid)
        p.insert(signOff.PrepDateParam, printDate);
    if (print.Copy.FilingCopy) {
        const QString signer = TrimText(c.SignerName);
        if (c.SignForm) p.insert(QStringLiteral("Signature"), signer);
        p.insert(QStringLiteral("SignerName"), signer.toUpper());
        p.insert(QStringLiteral("SignerTitle"), Upper(c.SignerTitle));
        if (!signer.isEmpty()) p.insert(QStringLiteral("PhoneNumber"), TrimText(c.PhoneNumber));
    }
    if (dateValid) p.insert(QStringLiteral("Date"), printDate);
}

TFormPage Voucher(const QString& templateName, const QString& prefix, const TCompanyRec& c,
                  TCents balanceDue, const TFormPrintContext& print) {
    TParams p;
    PutCopy(p, print);
    p.insert(QStringLiteral("FederalID"), TrimText(c.FederalID));
    const QString due = CentsText(balanceDue);
    p.insert(prefix + QStringLiteral("BalDue1"), due.left(due.size() - 3));
    p.insert(prefix + QStringLiteral("BalDue2"), due.right(2));
    p.insert(QStringLiteral("CompName"), Upper(c.Name));
    p.insert(QStringLiteral("Address"), ComposeCompanyStreetLine(c).toUpper());
    p.insert(QStringLiteral("CityStateZip"), ComposeCompanyCityLine(c).toUpper());
    return {templateName, p, {}};
}

} // namespace FormBlocks
