#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/Cents.h"
#include "core/forms/FormPages.h"

// The parts the printed federal returns share: the employer's name and
// address, the designee, signature and preparer blocks, and the payment
// voucher.
namespace FormBlocks {

using TParams = QHash<QString, QString>;

QString Upper(const QString& text);
// The amount as the form prints it ("1234.56"); nothing for zero.
void PutAmount(TParams& params, const QString& name, TCents cents);
// "FormCopy" on the copy kept for the employer's records.
void PutCopy(TParams& params, const TFormPrintContext& print);
// "CompName", "TradeName", "Address", "SuiteNum", "City", and the state and
// ZIP code or the foreign country, province and postal code.
void PutEmployer(TParams& params, const TCompanyRec& company);

// How a return's sign-off differs from the 941's.
struct TSignOff {
    QString PrepDateParam = QStringLiteral("PrepPrintDate");
    // The preparer block prints when this is named (Form 940), else when the
    // firm is.
    bool PreparerByName = false;
};
// The third-party designee, the preparer, the signer and the dates.
void PutSignOff(TParams& params, const TCompanyRec& company, const TFormPrintContext& print,
                const TSignOff& signOff = {});

// A payment voucher ("Form941V", prefix "F941V"): the EIN, the balance due in
// dollars and cents, the employer's name and address in capitals.
TFormPage Voucher(const QString& templateName, const QString& prefix, const TCompanyRec& company,
                  TCents balanceDue, const TFormPrintContext& print);

} // namespace FormBlocks
