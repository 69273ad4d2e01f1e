#include "core/data/CompanyRules.h"
#include "core/util/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TFailure = std::pair<std::string, std::string>; // message, field

constexpr int NJ = 33;

// Complete and valid; the designee and direct deposit data are filled but
// switched off, so that a case only has to switch them on.
std::unique_ptr<TCompanyRec> ValidCompany() {
    auto c = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*c);
    c->Name = "Tovik Supply";
    c->Address = "1 Broad St";
    c->City = "Newark";
    c->State = "NJ";
    c->ZipCode = "07102";
    c->PhoneNumber = "973-555-1212";
    c->FederalID = "12-3456789";
    c->FourCharID = "TOVI";
    c->AccountID = "A01";
    c->DesigneeName = "Ann Lee";
    c->DesigneePhone = "973-555-1313";
    c->DesigneePIN = "12345";
    c->ForeignCountry = "CA";
    c->ForeignProvCo = "Ontario";
    c->ForeignZipCode = "M5V 2T6";
    c->CurrentStateNum = NJ;
    c->StateID[NJ] = "123-456-789/000";
    c->UnempTaxRate[NJ] = 3.1;
    c->UnempMaxWage[NJ] = 43300;
    return c;
}

TFailure Validate(const TCompanyRec& c) {
    try {
        CompanyRules::Validate(c);
    } catch (const EFieldException& e) {
        return {e.Message().toStdString(), e.FieldName().toStdString()};
    }
    return {};
}

struct TBreak {
    std::function<void(TCompanyRec&)> Apply;
    std::string Message;
    std::string Field;
};

// One case per rule, in the order the rules are checked.
const std::vector<TBreak>& Breaks() {
    static const std::vector<TBreak> breaks = {
        {[](TCompanyRec& c) { c.Name = " "; }, "Company name is missing", "Name"},
        {[](TCompanyRec& c) { c.Address = ""; }, "Address is missing", "Address"},
        {[](TCompanyRec& c) { c.City = ""; }, "City name is missing", "City"},
        {[](TCompanyRec& c) {
             c.State = "";
             c.ForeignAdr = false;
         },
         "State name is missing", "State"},
        {[](TCompanyRec& c) {
             c.ZipCode = "7102";
             c.ForeignAdr = false;
         },
         "Zip code is invalid", "ZipCode"},
        {[](TCompanyRec& c) { c.PhoneNumber = "973-555-12"; }, "Telephone number is invalid",
         "PhoneNumber"},
        {[](TCompanyRec& c) { c.FederalID = "07-1234567"; },
         "Federal I.D. number is invalid. Enter it as 12-3456789.", "FederalID"},
        {[](TCompanyRec& c) { c.EmailAddress = "office@"; }, "E-mail address is invalid",
         "EmailAddress"},
        {[](TCompanyRec& c) { c.FourCharID = ""; },
         "Four character I.D. is missing~Press F1 for help on this field", "FourCharID"},
        {[](TCompanyRec& c) {
             c.ForeignAdr = true;
             c.ForeignCountry = "";
         },
         "Foreign Country code is missing", "ForeignCountry"},
        {[](TCompanyRec& c) {
             c.ForeignAdr = true;
             c.ForeignProvCo = "";
         },
         "Foreign county/province name is missing", "ForeignProvCo"},
        {[](TCompanyRec& c) {
             c.ForeignAdr = true;
             c.ForeignZipCode = "";
         },
         "Foreign postal code is missing", "ForeignZipCode"},
        {[](TCompanyRec& c) {
             c.DirDeposit = true;
             c.AccountID = "";
         },
         "Company Account I.D. is missing", "AccountID"},
        {[](TCompanyRec& c) {
             c.Designee = true;
             c.DesigneeName = "";
         },
         "Designee name is missing", "DesigneeName"},
        {[](TCompanyRec& c) {
             c.Designee = true;
             c.DesigneePhone = "";
         },
         "Designee phone number is invalid", "DesigneePhone"},
        {[](TCompanyRec& c) {
             c.Designee = true;
             c.DesigneePIN = "1234";
         },
         "Designee PIN is invalid", "DesigneePIN"},
        {[](TCompanyRec& c) {
             c.SignerName = "Ann Lee";
             c.SignerTitle = "";
         },
         "Signer title is missing", "SignerTitle"},
        {[](TCompanyRec& c) {
             c.SignForm = true;
             c.SignerName = "";
         },
         "Signer name is missing.", "SignerName"},
        {[](TCompanyRec& c) {
             c.StateID[NJ] = "";
             c.UnempMaxWage[NJ] = 0;
             c.DisbTaxRate[NJ] = 0.5;
         },
         "State I.D. number is missing", "StateID"},
        {[](TCompanyRec& c) {
             c.StateID[NJ] = "";
             c.UnempTaxRate[NJ] = 0;
             c.DisbMaxWage[NJ] = 161400;
         },
         "State I.D. number is missing", "StateID"},
    };
    return breaks;
}

} // namespace

TEST(CompanyRules, EachRuleReportsItsMessageAndField) {
    EXPECT_EQ(Validate(*ValidCompany()), TFailure{});
    for (const TBreak& b : Breaks()) {
        auto c = ValidCompany();
        b.Apply(*c);
        EXPECT_EQ(Validate(*c), (TFailure{b.Message, b.Field})) << b.Message;
    }
}

// Rule i broken together with every later rule still reports rule i.
TEST(CompanyRules, RulesAreCheckedInOrder) {
    const auto& breaks = Breaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        auto c = ValidCompany();
        for (std::size_t j = breaks.size(); j-- > i;)
            breaks[j].Apply(*c);
        EXPECT_EQ(Validate(*c).first, breaks[i].Message) << "from rule " << i;
    }
}

// The painted fields: every failing rule's field, once, however many fail.
TEST(CompanyRules, InvalidFieldsNameEveryFailure) {
    EXPECT_TRUE(CompanyRules::InvalidFields(*ValidCompany()).isEmpty());
    for (const TBreak& b : Breaks()) {
        auto c = ValidCompany();
        b.Apply(*c);
        EXPECT_EQ(CompanyRules::InvalidFields(*c), QStringList{QString::fromStdString(b.Field)})
            << b.Message;
    }
    auto c = ValidCompany();
    c->Name = "";
    c->EmailAddress = "office@";
    c->StateID[NJ] = ""; // fails both state rules: a rate and a wage base are set
    c->SignForm = true;
    c->SignerName = "";
    EXPECT_EQ(CompanyRules::InvalidFields(*c),
              QStringList({"Name", "EmailAddress", "SignerName", "StateID"}));
}

// Leaving a state in the panel needs its I.D. once any of its four amounts is set.
TEST(CompanyRules, PanelStateNeedsItsIDForAnyAmount) {
    const auto check = [](const TCompanyRec& c) {
        try {
            CompanyRules::CheckPanelState(c);
        } catch (const EFieldException& e) {
            return TFailure{e.Message().toStdString(), e.FieldName().toStdString()};
        }
        return TFailure{};
    };
    const TFailure missing{"The state I.D. number is missing", "StateID"};
    const std::function<double&(TCompanyRec&)> amount[] = {
        [](TCompanyRec& c) -> double& { return c.UnempTaxRate[NJ]; },
        [](TCompanyRec& c) -> double& { return c.DisbTaxRate[NJ]; },
        [](TCompanyRec& c) -> double& { return c.UnempMaxWage[NJ]; },
        [](TCompanyRec& c) -> double& { return c.DisbMaxWage[NJ]; },
    };
    for (std::size_t i = 0; i < std::size(amount); ++i) {
        auto c = ValidCompany();
        c->StateID[NJ] = " ";
        c->UnempTaxRate[NJ] = c->UnempMaxWage[NJ] = 0;
        EXPECT_EQ(check(*c), TFailure{}) << "no amounts, case " << i;
        amount[i](*c) = 0.01;
        EXPECT_EQ(check(*c), missing) << "amount " << i;
        c->StateID[NJ] = "12";
        EXPECT_EQ(check(*c), TFailure{}) << "with an I.D., amount " << i;
    }
    // Another state's amounts do not hold this one back.
    auto c = ValidCompany();
    c->StateID[NJ] = "";
    c->UnempTaxRate[NJ] = c->UnempMaxWage[NJ] = 0;
    c->DisbMaxWage[1] = 1000;
    EXPECT_EQ(check(*c), TFailure{});
}

TEST(CompanyRules, StatePanelRulesLookOnlyAtTheCurrentState) {
    auto c = ValidCompany();
    c->UnempTaxRate[1] = 2.0; // another state without an I.D.
    EXPECT_EQ(Validate(*c), TFailure{});
    EXPECT_TRUE(CompanyRules::IsDataComplete(*c));

    c->StateID[NJ] = "";
    c->UnempTaxRate[NJ] = c->UnempMaxWage[NJ] = 0;
    EXPECT_EQ(Validate(*c), TFailure{});

    // A damaged state number has no panel to check.
    c->UnempTaxRate[NJ] = 3.1;
    c->CurrentStateNum = 0;
    EXPECT_EQ(Validate(*c), TFailure{});
    EXPECT_TRUE(CompanyRules::IsDataComplete(*c));
}

TEST(CompanyRules, DataCheck) {
    EXPECT_TRUE(CompanyRules::IsDataComplete(*ValidCompany()));
    const std::function<void(TCompanyRec&)> incomplete[] = {
        [](TCompanyRec& c) { c.Name = ""; },
        [](TCompanyRec& c) { c.Address = ""; },
        [](TCompanyRec& c) { c.City = ""; },
        [](TCompanyRec& c) { c.State = ""; },
        [](TCompanyRec& c) { c.ZipCode = "0710"; },
        [](TCompanyRec& c) { c.PhoneNumber = ""; },
        [](TCompanyRec& c) { c.FederalID = "00-1234567"; },
        [](TCompanyRec& c) { c.FourCharID = ""; },
        [](TCompanyRec& c) {
            c.DirDeposit = true;
            c.AccountID = "";
        },
        [](TCompanyRec& c) {
            c.Designee = true;
            c.DesigneeName = "";
        },
        [](TCompanyRec& c) {
            c.Designee = true;
            c.DesigneePhone = "973";
        },
        [](TCompanyRec& c) {
            c.Designee = true;
            c.DesigneePIN = "1234";
        },
        [](TCompanyRec& c) {
            c.StateID[NJ] = "";
            c.UnempTaxRate[NJ] = 0;
            c.DisbTaxRate[NJ] = 0.5;
        },
        // A foreign company passes the window but not the check.
        [](TCompanyRec& c) {
            c.ForeignAdr = true;
            c.State = "";
            c.ZipCode = "";
        },
    };
    for (std::size_t i = 0; i < std::size(incomplete); ++i) {
        auto c = ValidCompany();
        incomplete[i](*c);
        EXPECT_FALSE(CompanyRules::IsDataComplete(*c)) << "case " << i;
    }

    auto foreign = ValidCompany();
    incomplete[std::size(incomplete) - 1](*foreign);
    EXPECT_EQ(Validate(*foreign), TFailure{});

    // What only the window checks.
    auto c = ValidCompany();
    c->EmailAddress = "office@";
    c->SignForm = true;
    c->StateID[NJ] = "";
    c->UnempTaxRate[NJ] = 0;
    EXPECT_TRUE(CompanyRules::IsDataComplete(*c));
}

TEST(CompanyRules, CityLines) {
    auto c = ValidCompany();
    EXPECT_EQ(ComposeCompanyCityLine(*c), "Newark NJ 07102");
    CompanyRules::ApplyDerivedFields(*c);
    EXPECT_EQ(c->CityStateZip.Str(), "Newark NJ 07102");

    c->State = "";
    EXPECT_EQ(ComposeCompanyCityLine(*c), "Newark  07102");

    c->ForeignAdr = true;
    c->City = "Toronto";
    EXPECT_EQ(ComposeCompanyCityLine(*c), "Toronto CA Ontario M5V 2T6");
    CompanyRules::ApplyDerivedFields(*c);
    EXPECT_EQ(c->CityStateZip.Str(), "CA Ontario M5V 2T6");

    // Every field at its full width fills the line exactly.
    c->City = QString(22, u'C');
    c->ForeignProvCo = QString(23, u'P');
    c->ForeignZipCode = QString(15, u'Z');
    const QString foreign = ComposeCompanyCityLine(*c);
    EXPECT_EQ(foreign.size(), 65);
    EXPECT_TRUE(foreign.endsWith(QString(15, u'Z')));

    c->ForeignAdr = false;
    c->State = "NJ";
    c->ZipCode = "07102-1234";
    const QString domestic = ComposeCompanyCityLine(*c);
    EXPECT_EQ(domestic, QString(22, u'C') + " NJ 07102-1234");
    EXPECT_EQ(domestic.size(), 36);
}

TEST(CompanyRules, TipsSettingAppliedToAnEmployee) {
    auto e = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*e);
    for (int col = iCur; col <= iYtd; ++col) {
        const double k = col + 1;
        e->ToDate(tdWages, col) = 500 * k;
        e->ToDate(tdTips, col) = 100 * k;
        e->ToDate(tdFICATax, col) = 40 * k;
        e->ToDate(tdTotalDeduct, col) = 50 * k; // kept as stored
    }
    CompanyRules::RecalcGrossAndNetPay(*e, true);
    for (int col = iCur; col <= iYtd; ++col) {
        const double k = col + 1;
        EXPECT_DOUBLE_EQ(e->ToDate(tdGrossWages, col), 600 * k);
        EXPECT_DOUBLE_EQ(e->ToDate(tdNetPay, col), 550 * k);
    }
    CompanyRules::RecalcGrossAndNetPay(*e, false);
    for (int col = iCur; col <= iYtd; ++col) {
        const double k = col + 1;
        EXPECT_DOUBLE_EQ(e->ToDate(tdGrossWages, col), 500 * k);
        EXPECT_DOUBLE_EQ(e->ToDate(tdNetPay, col), 450 * k);
        EXPECT_DOUBLE_EQ(e->ToDate(tdTotalDeduct, col), 50 * k);
    }
}
