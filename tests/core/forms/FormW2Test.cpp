#include "core/forms/FormW2.h"
#include "core/forms/FormW2Print.h"
#include "core/forms/FormW3.h"
#include "core/forms/ProblemFields.h"
#include "core/reports/ReportProject.h"
#include "core/util/States.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::unique_ptr<TEmployeeRec> Employee() {
    auto e = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*e);
    e->WorkState = "NJ";
    e->WorkStateNum = StateIndex("NJ") + 1;
    e->CityNum = 1;
    return e;
}

std::unique_ptr<TCompanyRec> Company() {
    auto c = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*c);
    c->CurrentStateNum = StateIndex("NJ") + 1;
    c->StateID[StateIndex("NJ") + 1] = "123-456-789/000";
    return c;
}

} // namespace

// Each box from the year's totals: what a case sets and the boxes it gives.
TEST(FormW2, BoxesFromTheYearsTotals) {
    const struct {
        const char* What;
        std::function<void(TEmployeeRec&)> Year;
        std::vector<std::pair<int, TCents>> Boxes;
        bool Issued;
    } cases[] = {
        {"wages with a 401(k) deferral in box 12 D",
         [](TEmployeeRec& e) {
             e.ToDate(tdFedEarnings, iYtd) = 30000;
             e.ToDate(tdFICAEarnings, iYtd) = e.ToDate(tdMedEarnings, iYtd) = 32000;
             e.FW2Box12Code[1] = "D";
             e.FW2Box12Amt[1] = 2000;
         },
         {{1, 3000000}, {3, 3200000}, {5, 3200000}},
         true},
        {"tips in boxes 7 and out of box 3",
         [](TEmployeeRec& e) {
             e.ToDate(tdFedEarnings, iYtd) = 12000;
             e.ToDate(tdFICAEarnings, iYtd) = e.ToDate(tdMedEarnings, iYtd) = 12000;
             e.ToDate(tdTips, iYtd) = 3000;
         },
         {{1, 1200000}, {3, 900000}, {5, 1200000}, {7, 300000}},
         true},
        {"third-party sick pay taxes in boxes 4 and 6",
         [](TEmployeeRec& e) {
             e.ToDate(tdFedEarnings, iYtd) = e.ToDate(tdFICAEarnings, iYtd) = 1000;
             e.ToDate(tdFICATax, iYtd) = 62;
             e.ToDate(tdTPSPFICATax, iYtd) = 6.2;
             e.ToDate(tdMedicareTax, iYtd) = 14.5;
             e.ToDate(tdTPSPMedicareTax, iYtd) = 1.45;
         },
         {{4, 6820}, {6, 1595}},
         true},
        {"Medicare wages without federal wages still get a form",
         [](TEmployeeRec& e) { e.ToDate(tdMedEarnings, iYtd) = 500; },
         {{1, 0}, {5, 50000}},
         true},
        {"dependent care and a nonqualified plan",
         [](TEmployeeRec& e) {
             e.ToDate(tdDepCareBen, iYtd) = 1500;
             e.ToDate(tdNonQualPlan, iYtd) = 700;
         },
         {{10, 150000}, {11, 70000}},
         true},
        {"nothing paid", [](TEmployeeRec&) {}, {{1, 0}}, false},
    };
    const auto c = Company();
    for (const auto& k : cases) {
        auto e = Employee();
        k.Year(*e);
        const FormW2::TForm f = FormW2::Of(*e, *c);
        for (const auto& [box, cents] : k.Boxes)
            EXPECT_EQ(f.Box[box], cents) << k.What << ", box " << box;
        EXPECT_EQ(f.Issued(), k.Issued) << k.What;
        EXPECT_EQ(f.States[0].StateId, "123-456-789/000") << k.What;
    }
}

TEST(FormW2, EntriesAreCheckedInTheWindowsOrder) {
    const struct {
        const char* What;
        std::function<void(TEmployeeRec&)> Entry;
        std::vector<std::string> Fields;
    } cases[] = {
        {"II is a code",
         [](TEmployeeRec& e) { e.FW2Box12Code[1] = "II", e.FW2Box12Amt[1] = 5; },
         {}},
        {"AB is none",
         [](TEmployeeRec& e) { e.FW2Box12Code[2] = "AB", e.FW2Box12Amt[2] = 5; },
         {"FW2Box12Code2"}},
        {"an amount without a code",
         [](TEmployeeRec& e) { e.FW2Box12Amt[3] = 5; },
         {"FW2Box12Code3"}},
        {"a code without an amount",
         [](TEmployeeRec& e) { e.FW2Box12Code[4] = "dd"; },
         {"FW2Box12Amt4"}},
        {"box 14 pairs",
         [](TEmployeeRec& e) {
             e.FW2Box14Amt[1] = 10;
             e.FW2Box14Desc[2] = "UNION";
         },
         {"FW2Box14Desc1", "FW2Box14Amt2"}},
        {"codes before amounts before box 14",
         [](TEmployeeRec& e) {
             e.FW2Box14Amt[1] = 10;
             e.FW2Box12Code[2] = "D";
             e.FW2Box12Code[1] = "XX";
             e.FW2Box12Amt[1] = 1;
         },
         {"FW2Box12Code1", "FW2Box12Amt2", "FW2Box14Desc1"}},
    };
    for (const auto& k : cases) {
        auto e = Employee();
        k.Entry(*e);
        EXPECT_EQ(ProblemFields(FormW2::Validate(*e)), k.Fields) << k.What;
    }
    EXPECT_EQ(FormW2::Validate(*[] {
                  auto e = Employee();
                  e->FW2Box12Code[2] = "AB";
                  return e;
              }())
                  .front()
                  .Message.toStdString(),
              "Box 12b code is invalid.");
    EXPECT_EQ(FormW2::Box12Codes().size(), 30);
    EXPECT_EQ(FormW2::Box12Codes().indexOf("J"), 8);
    EXPECT_EQ(FormW2::Box12Codes().indexOf("AA"), 22);
}

// The transmittal is the sum of its statements, box 12a the deferrals, and a
// second state on any W-2 makes box 15 "X".
TEST(FormW3, TotalsAreTheSumOfTheW2s) {
    auto c = Company();
    std::vector<FormW2::TForm> forms;
    for (int n = 1; n <= 3; ++n) {
        auto e = Employee();
        e->ToDate(tdFedEarnings, iYtd) = 1000.01 * n;
        e->ToDate(tdFICAEarnings, iYtd) = 1100.01 * n;
        e->ToDate(tdTips, iYtd) = 10.5;
        e->ToDate(tdStateEarning, iYtd) = 1000.01 * n;
        e->FW2Box12Code[1] = n == 2 ? "C" : "D";
        e->FW2Box12Amt[1] = 99.99;
        forms.push_back(FormW2::Of(*e, *c));
    }
    FormW3::TTotals t = FormW3::Total(forms, *c, false);
    EXPECT_EQ(t.Forms, 3);
    EXPECT_FALSE(t.SeveralStates);
    for (int box : {1, 3, 7}) {
        TCents sum = 0;
        for (const FormW2::TForm& f : forms)
            sum += f.Box[box];
        EXPECT_EQ(ToCents(c->FW3Amount[box]), sum) << "box " << box;
    }
    EXPECT_EQ(ToCents(c->FW3Amount[3]), 660006 - 3150);
    EXPECT_EQ(ToCents(c->FW3Amount[12]), 2 * 9999) << "code C is no deferral";
    EXPECT_EQ(ToCents(c->FW3Box16), 600006);
    EXPECT_EQ(FormW3::Figures(*c, t).Line("15")->Text, "NJ");

    forms[1].States[1].State = "NY";
    t = FormW3::Total(forms, *c, true);
    EXPECT_TRUE(t.SeveralStates);
    EXPECT_EQ(FormW3::Figures(*c, t).Line("15")->Text, "X");
    EXPECT_TRUE(c->FW3ChkMark[FormW3::EmployerNone]) << "third-party sick pay tax";
    EXPECT_EQ(ProblemFields(FormW3::Validate(*c)),
              (std::vector<std::string>{"FW3ChkMark1", "FW3Contact"}));
    c->SignerName = "Pat Owner";
    c->FW3ChkMark[FormW3::Payer941] = true;
    EXPECT_TRUE(FormW3::Validate(*c).empty()) << "the signer stands in as the contact";
}

// Five employees: the employer's copies take two pages, the second with
// three slots VOID; the SSA's take three, the third with its second slot void.
TEST(FormW2Print, CopiesPerPageVoidSlotsAndMasking) {
    const auto c = Company();
    c->Name = "Acme Tools";
    c->FederalID = "12-3456789";
    std::vector<FormW2::TForm> forms;
    for (int n = 1; n <= 5; ++n) {
        auto e = Employee();
        e->EmployeeNum = n;
        e->SocSecNum = QStringLiteral("219-09-999%1").arg(n);
        e->ToDate(tdFedEarnings, iYtd) = 12345.6 * n;
        forms.push_back(FormW2::Of(*e, *c));
    }
    using namespace FormW2Print;
    const std::vector<TFormPage> employer = Pages(forms, *c, {TCopy::Employer, true});
    ASSERT_EQ(employer.size(), 2u);
    EXPECT_EQ(employer[0].Params.value("Boxa4"), "***-**-9994");
    EXPECT_EQ(employer[0].Params.value("Box1_1"), "12,345.60");
    EXPECT_EQ(employer[0].Params.value("FormType"), "Copy D \u2014 For Employer");
    EXPECT_FALSE(employer[0].Draw) << "a full page has no VOID";
    EXPECT_TRUE(employer[1].Draw);
    EXPECT_TRUE(employer[1].Params.contains("Boxc1_1"));
    EXPECT_FALSE(employer[1].Params.contains("Boxb2"));

    const std::vector<TFormPage> ssa = Pages(forms, *c, {TCopy::Ssa, true});
    ASSERT_EQ(ssa.size(), 3u);
    EXPECT_EQ(ssa[2].Params.value("Void2"), "X");
    EXPECT_FALSE(ssa[1].Params.contains("Void2"));
    EXPECT_EQ(ssa[0].Params.value("Boxa1"), "219-09-9991") << "Copy A is never masked";
    EXPECT_EQ(ssa[0].Params.value("Box1_2"), "24691.20") << "no separators on Copy A";

    const std::vector<TFormPage> employee = Pages(forms, *c, {TCopy::Employee, false});
    ASSERT_EQ(employee.size(), 5u);
    EXPECT_EQ(employee[2].Params.value("Boxa"), "219-09-9993");
    EXPECT_EQ(employee[2].Params.value("Boxc1"), "ACME TOOLS");
    EXPECT_EQ(FormW2Print::Pages(forms, *c, {TCopy::State, true})[0].Params.value("Boxa1"),
              "219-09-9991")
        << "the state's copy shows the whole number";
}

// Every line filled, every copy: each value the handler sets is a slot of
// the shipped template, so none is refused at print time or lost.
TEST(FormW2Print, EveryValueHasItsSlotOnTheShippedForms) {
    TReportProject project(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"));
    project.Open();
    const auto c = Company();
    c->Name = "Acme Tools";
    c->TradeName = "Acme";
    auto e = Employee();
    e->SocSecNum = "219-09-9991";
    e->FirstName = "Pat";
    e->LastName = "Doe";
    e->Suffix = "Jr";
    e->FW2CtrlNum = "A-1";
    const TToDateItem amounts[] = {tdFedEarnings,  tdFederalTax,  tdFICAEarnings, tdFICATax,
                                   tdMedEarnings,  tdMedicareTax, tdTips,         tdAllocatedTip,
                                   tdDepCareBen,   tdNonQualPlan, tdStateEarning, tdStateTax,
                                   tdCityEarnings, tdCityTax};
    for (TToDateItem item : amounts)
        e->ToDate(item, iYtd) = 50;
    e->CityNum = 2;
    e->CityName = "Newark";
    for (int n = 1; n <= 4; ++n)
        e->FW2Box12Code[n] = "D", e->FW2Box12Amt[n] = n;
    for (int n = 1; n <= 3; ++n)
        e->FW2Box13Chk[n] = true, e->FW2Box14Desc[n] = "UNION", e->FW2Box14Amt[n] = n;
    e->FW2Box15Text = "NY";
    e->FW2StateID2 = "12-345";
    e->FW2Box16Amt = e->FW2Box17Amt = e->FW2Box18Amt = e->FW2Box19Amt = 7;
    e->FW2Box20Text = "NYC";
    const std::vector<FormW2::TForm> forms(5, FormW2::Of(*e, *c));
    using FormW2Print::TCopy;
    for (TCopy copy : {TCopy::Employee, TCopy::Employer, TCopy::State, TCopy::Ssa})
        for (const TFormPage& page : FormW2Print::Pages(forms, *c, {copy, true})) {
            const TReportTemplate* t = project.FindTemplate(page.Template);
            ASSERT_TRUE(t) << page.Template.toStdString();
            for (auto it = page.Params.cbegin(); it != page.Params.cend(); ++it)
                EXPECT_TRUE(t->ParamIndex.contains(it.key()))
                    << page.Template.toStdString() << " has no " << it.key().toStdString();
            if (copy == TCopy::Employee) {
                EXPECT_EQ(page.Params.value("Box12d1"), "D");
                EXPECT_EQ(page.Params.value("Box12d2"), "4.00");
                EXPECT_EQ(page.Params.value("Box14c1"), "UNION");
                EXPECT_EQ(page.Params.value("Box15b1"), "NY");
                EXPECT_EQ(page.Params.value("Box15b2"), "12-345");
            }
        }
}
