#include "core/payroll/RecurringItemsRules.h"

#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

namespace RecurringItems {

const QString DateOfBirthInvalid = QStringLiteral("Date of Birth is invalid");
const QString FaceAmountTooLow =
    QStringLiteral("Face amount of insurance coverage must be over $50,000");

namespace {

struct TGtliRule {
    bool (*Fails)(const TEmployeeRec&);
    const QString* Message;
    const char* Field;
};

const TGtliRule kGtliRules[] = {
    {[](const TEmployeeRec& e) { return !IsValidDate(TrimText(e.DateOfBirth)); },
     &DateOfBirthInvalid, "DateOfBirth"},
    {[](const TEmployeeRec& e) { return !(e.GTLIFaceAmt > GtliExclusion); }, &FaceAmountTooLow,
     "GTLIFaceAmt"},
};

} // namespace

QStringList InvalidGtliFields(const TEmployeeRec& e) {
    QStringList fields;
    if (!e.GTLIAutoCalc) return fields;
    for (const TGtliRule& rule : kGtliRules)
        if (rule.Fails(e)) fields << QString::fromLatin1(rule.Field);
    return fields;
}

void ValidateGtli(const TEmployeeRec& e) {
    if (!e.GTLIAutoCalc) return;
    for (const TGtliRule& rule : kGtliRules)
        if (rule.Fails(e)) throw EFieldException(*rule.Message, QString::fromLatin1(rule.Field));
}

namespace {

template <typename Company> auto& CaptionField(Company& c, int item) {
    const int row = (item - 1) % 5 + 1;
    switch (GroupOf(item)) {
    case ugEarnings:
        return c.UserEarnings[row];
    case ugDeductions:
        return c.UserDeduct[row];
    default:
        return c.UserLib[row];
    }
}

} // namespace

QString UserCaption(const TCompanyRec& company, int item) {
    return TrimText(CaptionField(company, item));
}

void SetUserCaption(TCompanyRec& company, int item, const QString& caption) {
    CaptionField(company, item) = caption.trimmed();
}

double& RecurringAmount(TEmployeeRec& e, int item) {
    const int row = (item - 1) % 5 + 1;
    switch (GroupOf(item)) {
    case ugEarnings:
        return e.RUserPay[row];
    case ugDeductions:
        return e.RUserDeduct[row];
    default:
        return e.RUserLib[row];
    }
}

} // namespace RecurringItems
