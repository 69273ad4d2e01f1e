#include "CycleFixture.h"

#include "core/payroll/RecurringItemsRules.h"
#include "core/payroll/UserItemsSetup.h"
#include "core/util/Exceptions.h"

using namespace UserItemsSetup;

namespace {

// The field a setup is refused on, or "" when it is accepted.
QString Refusal(const TSetup& s) {
    try {
        Validate(s);
    } catch (const EFieldException& e) {
        return e.FieldName() + u':' + e.Message();
    }
    return {};
}

TSetup MakeSetup(double rate, int method, double limit) {
    TSetup s;
    s.Rate = rate;
    s.Method = method;
    s.Limit = limit;
    return s;
}

} // namespace

TEST(UserItemsSetup, ValidationRefusesInOrder) {
    const struct {
        TSetup Setup;
        QString Refused;
    } cases[] = {
        {MakeSetup(0, 2, 0),
         "UserItemRate:" + MultiplierMissing}, // both missing: the multiplier first
        {MakeSetup(0, 2, 500), "UserItemRate:" + MultiplierMissing},
        {MakeSetup(2, 2, 0), "UserItemLimit:" + LimitMissing},
        {MakeSetup(2, 0, 500), "UserItemMethod:" + MethodMissing},
        {MakeSetup(2, 2, 500), ""},
        {MakeSetup(0, 0, 0), ""},  // no action at all: nothing to compute
        {MakeSetup(-1, 3, 0), ""}, // a negative multiplier needs no maximum
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.Setup), c.Refused) << c.Setup.Rate << " " << c.Setup.Method;
}

TEST(UserItemsSetup, FlagsFollowTheKindOfItem) {
    // Earnings: exempt only; deductions: all three; employer items: none.
    const struct {
        int Item;
        int Exempt, Cafeteria, Deferred;
    } cases[] = {{1, 1, 0, 0}, {5, 5, 0, 0}, {6, 6, 11, 16}, {10, 10, 15, 20}, {11, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(FlagIndex(c.Item, ufTaxExempt), c.Exempt) << c.Item;
        EXPECT_EQ(FlagIndex(c.Item, ufCafeteria), c.Cafeteria) << c.Item;
        EXPECT_EQ(FlagIndex(c.Item, ufDeferred), c.Deferred) << c.Item;
    }

    auto e = std::make_unique<TEmployeeRec>();
    e->UserItemMethod[12] = 9; // no method the engine knows
    e->UserTaxFlags[12] = true;
    TSetup s = Read(*e, 12);
    EXPECT_EQ(s.Method, 0);
    EXPECT_FALSE(s.Flags[ufTaxExempt]) << "flag 12 belongs to deduction 7, not to item 12";
    s.Flags[ufTaxExempt] = true;
    Write(*e, 12, s);
    EXPECT_TRUE(e->UserTaxFlags[12]) << "writing an employer item leaves the flags alone";

    s = MakeSetup(2.5, 2, 500);
    s.Flags[ufCafeteria] = true;
    Write(*e, 7, s);
    EXPECT_EQ(e->UserItemRate[7], 2.5);
    EXPECT_EQ(e->UserItemMethod[7], 2);
    EXPECT_EQ(e->UserItemLimit[7], 500);
    EXPECT_FALSE(e->UserTaxFlags[7]);
    EXPECT_TRUE(e->UserTaxFlags[12]);
    EXPECT_FALSE(e->UserTaxFlags[17]);
}

class ApplyToAll : public CycleFixture {};

TEST_F(ApplyToAll, WritesEveryEmployeeAndKeepsTheCurrentOne) {
    SetEmployees({
        [](TEmployeeRec& e) { e.UserItemMethod[3] = 4; },
        [](TEmployeeRec& e) { e.UserItemRate[8] = 7; },
        [](TEmployeeRec&) {},
    });
    TRecordSet& rs = Dm().RSEmployee;
    rs.SetCurrentRecord(2);
    rs.GetRec();
    TSetup none = MakeSetup(0, 0, NoLimit);
    ApplyToAllEmployees(Dm(), 3, none);
    TSetup deduction = MakeSetup(1.5, 6, 300);
    deduction.Flags[ufDeferred] = true;
    ApplyToAllEmployees(Dm(), 8, deduction);

    EXPECT_EQ(rs.CurrentRecord(), 2);
    Reopen();
    int visited = 0;
    ForEachEmployee([&](int record, const TEmployeeRec& e) {
        ++visited;
        EXPECT_EQ(e.UserItemMethod[3], 0) << record;
        EXPECT_EQ(e.UserItemRate[8], 1.5) << record;
        EXPECT_EQ(e.UserItemMethod[8], 6) << record;
        EXPECT_EQ(e.UserItemLimit[8], 300) << record;
        EXPECT_TRUE(e.UserTaxFlags[18]) << record;
    });
    EXPECT_EQ(visited, 3);
}

TEST(RecurringItems, LifeInsuranceBlockIsCheckedOnlyWhenComputed) {
    const struct {
        bool AutoCalc;
        const char* Birth;
        double Face;
        QStringList Invalid;
    } cases[] = {
        {false, "", 0, {}},
        {true, "", 50000, {"DateOfBirth", "GTLIFaceAmt"}},
        {true, "02/30/1970", 50000.01, {"DateOfBirth"}},
        {true, "04/12/1970", 50000, {"GTLIFaceAmt"}},
        {true, "04/12/1970", 50000.01, {}},
    };
    for (const auto& c : cases) {
        auto e = std::make_unique<TEmployeeRec>();
        e->GTLIAutoCalc = c.AutoCalc;
        e->DateOfBirth = c.Birth;
        e->GTLIFaceAmt = c.Face;
        EXPECT_EQ(RecurringItems::InvalidGtliFields(*e), c.Invalid) << c.Birth << " " << c.Face;
        if (c.Invalid.isEmpty()) {
            EXPECT_NO_THROW(RecurringItems::ValidateGtli(*e));
            continue;
        }
        try {
            RecurringItems::ValidateGtli(*e);
            ADD_FAILURE() << "accepted " << c.Birth;
        } catch (const EFieldException& ex) {
            EXPECT_EQ(ex.FieldName(), c.Invalid.first());
            EXPECT_EQ(ex.Message(), c.Invalid.first() == QLatin1String("DateOfBirth")
                                        ? RecurringItems::DateOfBirthInvalid
                                        : RecurringItems::FaceAmountTooLow);
        }
    }
}
