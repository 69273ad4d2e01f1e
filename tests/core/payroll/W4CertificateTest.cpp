#include "core/payroll/W4Certificate.h"
#include "core/util/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TEmployeeRec> Complete() {
    auto e = std::make_unique<TEmployeeRec>();
    e->FirstName = "Ada";
    e->LastName = "Byron";
    e->SocSecNum = "401-23-1002";
    e->Address = "12 Main St";
    e->City = "Trenton";
    e->State = "NJ";
    e->ZipCode = "08608";
    e->Married = true;
    e->FedWithAllow = 2;
    return e;
}

QString Refused(const TEmployeeRec& e) {
    try {
        W4Certificate::Validate(e);
    } catch (const EFieldException& ex) {
        return ex.FieldName() + u':' + ex.Message();
    }
    return {};
}

} // namespace

TEST(W4Certificate, RefusesTheFirstFaultInOrder) {
    using TFault = std::function<void(TEmployeeRec&)>;
    // Each fault is added to all those before it: the newest one must not win.
    const struct {
        TFault Fault;
        QString Refused;
    } faults[] = {
        {[](TEmployeeRec& e) { e.FW4Box3b = 250; }, ""}, // an older certificate: not checked
        {[](TEmployeeRec& e) { e.FW4Process = true; },
         "FW4Box3b:Other dependents must be a multiple of 500"},
        {[](TEmployeeRec& e) { e.FW4Box3a = 2999.6; }, // whole dollars: 3,000
         "FW4Box3a:Qualifying children under age 17 must be a multiple of 2000"},
        {[](TEmployeeRec& e) { e.Married = false; },
         "Single:You must check one of the boxes under Step 1(c)"},
        {[](TEmployeeRec& e) { e.ZipCode = "0860"; }, "ZipCode:Employee's Zip Code is invalid"},
        {[](TEmployeeRec& e) { e.State = ""; }, "State:Employee's state name is missing"},
        {[](TEmployeeRec& e) { e.City = " "; }, "City:Employee's City name is missing"},
        {[](TEmployeeRec& e) { e.Address = ""; }, "Address:Employee's street address is missing"},
        {[](TEmployeeRec& e) { e.SocSecNum = "000-45-6789"; },
         "SocSecNum:Employee's social security number is invalid"},
        {[](TEmployeeRec& e) { e.LastName = ""; }, "LastName:Employee's last name is missing"},
        {[](TEmployeeRec& e) { e.FirstName = ""; }, "FirstName:Employee's first name is missing"},
    };
    auto e = Complete();
    EXPECT_EQ(Refused(*e), QString());
    QStringList invalid;
    for (const auto& f : faults) {
        f.Fault(*e);
        EXPECT_EQ(Refused(*e), f.Refused);
        if (!f.Refused.isEmpty()) invalid.prepend(f.Refused.section(u':', 0, 0));
    }
    EXPECT_EQ(W4Certificate::InvalidFields(*e), invalid) << "colouring marks every fault";
}

TEST(W4Certificate, CompletingANewCertificateCountsTheDependents) {
    auto e = Complete();
    e->FW4Box3a = 4000;
    e->FW4Box3b = 500;
    W4Certificate::Complete(*e);
    EXPECT_EQ(e->FW4Box3, 4500);
    EXPECT_EQ(e->FedWithAllow, 2) << "an older certificate keeps its allowances";

    e->FW4Process = true;
    W4Certificate::Complete(*e);
    EXPECT_EQ(e->FedWithAllow, 3);
    EXPECT_EQ(e->FW4Box3, 4500);
}
