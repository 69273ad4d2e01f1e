#include "core/payroll/W4Certificate.h"

#include "core/payroll/W4Dependents.h"
#include "core/util/Exceptions.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

namespace W4Certificate {

const QString CancelQuestion =
    QStringLiteral("Any changes made will not be recorded, are you sure you want to cancel?");

namespace {

struct TRule {
    bool (*Fails)(const TEmployeeRec&);
    const char* Message;
    const char* Field;
    bool NewCertificateOnly; // checked only while FW4Process is set
};

const TRule kRules[] = {
    {[](const TEmployeeRec& e) { return IsBlank(e.FirstName); }, "Employee's first name is missing",
     "FirstName", false},
    {[](const TEmployeeRec& e) { return IsBlank(e.LastName); }, "Employee's last name is missing",
     "LastName", false},
    {[](const TEmployeeRec& e) { return !IsValidSSN(e.SocSecNum); },
     "Employee's social security number is invalid", "SocSecNum", false},
    {[](const TEmployeeRec& e) { return IsBlank(e.Address); },
     "Employee's street address is missing", "Address", false},
    {[](const TEmployeeRec& e) { return IsBlank(e.City); }, "Employee's City name is missing",
     "City", false},
    {[](const TEmployeeRec& e) { return IsBlank(e.State); }, "Employee's state name is missing",
     "State", false},
    {[](const TEmployeeRec& e) { return !IsValidZip(e.ZipCode); }, "Employee's Zip Code is invalid",
     "ZipCode", false},
    {[](const TEmployeeRec& e) { return !e.Single && !e.Married && !e.HOH; },
     "You must check one of the boxes under Step 1(c)", "Single", false},
    {[](const TEmployeeRec& e) { return RoundToInt(e.FW4Box3a) % 2000 != 0; },
     "Qualifying children under age 17 must be a multiple of 2000", "FW4Box3a", true},
    {[](const TEmployeeRec& e) { return RoundToInt(e.FW4Box3b) % 500 != 0; },
     "Other dependents must be a multiple of 500", "FW4Box3b", true},
};

bool Applies(const TRule& rule, const TEmployeeRec& e) {
    return (!rule.NewCertificateOnly || e.FW4Process) && rule.Fails(e);
}

} // namespace

QStringList InvalidFields(const TEmployeeRec& e) {
    QStringList fields;
    for (const TRule& rule : kRules)
        if (Applies(rule, e)) fields << QString::fromLatin1(rule.Field);
    return fields;
}

void Validate(const TEmployeeRec& e) {
    for (const TRule& rule : kRules)
        if (Applies(rule, e))
            throw EFieldException(QString::fromLatin1(rule.Message),
                                  QString::fromLatin1(rule.Field));
}

void RecomputeCredits(TEmployeeRec& e) {
    e.FW4Box3 = e.FW4Box3a + e.FW4Box3b;
}

void Complete(TEmployeeRec& e) {
    RecomputeCredits(e);
    if (e.FW4Process) e.FedWithAllow = GetNumDependents(e);
}

void CopyEntries(const TEmployeeRec& from, TEmployeeRec& to) {
    to.FW4Process = from.FW4Process;
    to.FW4Box2c = from.FW4Box2c;
    to.FW4Box3a = from.FW4Box3a;
    to.FW4Box3b = from.FW4Box3b;
    to.FW4Box3 = from.FW4Box3;
    to.FW4Box4a = from.FW4Box4a;
    to.FW4Box4b = from.FW4Box4b;
}

} // namespace W4Certificate
