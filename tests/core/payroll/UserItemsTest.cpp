// The recurring amounts and the fifteen user-defined items.

#include "CalcTestSupport.h"

namespace {

using namespace CalcTest;

class UserItems : public Fixture {
protected:
    // The bases a previous pass left.
    UserItems() {
        Cur(tdWages) = 800;
        Cur(tdGrossWages) = 1000;
        Cur(tdNetPay) = 700;
        Cur(tdFedEarnings) = 900;
        Cur(tdMedEarnings) = 950;
        Emp.RegularTime = 40;
        Emp.OverTime = 5;
        Emp.HolidayTime = 1;
        Emp.VacationTime = 2;
        Emp.SickTime = 3;
        Emp.OtherTime = 4;
    }
    static int ItemOf(int k) {
        return k <= 5 ? tdUserPay1 + k - 1 : k <= 10 ? tdUserDeduct1 + k - 6 : tdUserLib1 + k - 11;
    }
};

TEST_F(UserItems, MethodsByKindOfItem) {
    struct {
        const char* what;
        int k, method;
        double rate, before, expected;
    } cases[] = {
        {"percent of regular wages", 1, 1, 10, 0, 80.00},
        {"percent of regular wages, to cents", 12, 1, 3.3333, 0, 26.67}, // 26.6664
        // pay figured on gross pay leaves itself out: 10 % of (1,000 - 100)
        {"percent of gross, earnings", 2, 2, 10, 100, 90.00},
        {"percent of gross, deduction", 7, 2, 10, 100, 100.00},
        {"percent of gross, employer", 11, 2, 10, 100, 100.00},
        {"times regular hours", 3, 3, 1.5, 0, 60.00},
        // all six hour fields: 40 + 5 + 1 + 2 + 3 + 4 = 55
        {"times total hours", 8, 4, 0.25, 0, 13.75},
        // net pay before the item itself: 10 % of (700 + 50)
        {"percent of net pay, earnings", 4, 5, 10, 50, 75.00},
        {"percent of net pay, deduction", 9, 5, 10, 50, 75.00},
        {"percent of net pay, employer", 13, 5, 10, 50, 70.00},
        {"percent of federal wages", 10, 6, 2, 0, 18.00},
        {"percent of Medicare wages", 15, 7, 1, 0, 9.50},
        // an unknown method keeps the amount, to cents
        {"unknown method", 6, 9, 5, 12.344, 12.34},
        {"no method", 5, 0, 5, 12.344, 12.344},
    };
    for (const auto& c : cases) {
        Emp.UserItemMethod[c.k] = static_cast<std::uint8_t>(c.method);
        Emp.UserItemRate[c.k] = c.rate;
        Cur(ItemOf(c.k)) = c.before;
        ComputeUserItems(In());
        EXPECT_DOUBLE_EQ(Cur(ItemOf(c.k)), c.expected) << c.what;
        Emp.UserItemMethod[c.k] = 0;
    }
}

TEST_F(UserItems, YearlyLimit) {
    // 2 % of gross pay (20.00 a period) up to 500 a year
    struct {
        double limit, ytd, expected;
    } cases[] = {
        {500, 0, 20.00}, {500, 490, 10.00}, {500, 500, 0}, {500, 520, 0}, {0, 0, 0},
    };
    Emp.UserItemMethod[6] = 2;
    Emp.UserItemRate[6] = 2;
    for (const auto& c : cases) {
        Emp.UserItemLimit[6] = c.limit;
        Ytd(tdUserDeduct1) = c.ytd;
        ComputeUserItems(In());
        EXPECT_DOUBLE_EQ(Cur(tdUserDeduct1), c.expected) << c.limit << " " << c.ytd;
    }
}

TEST_F(UserItems, RecurringAmountsOfItemsWithACaption) {
    Company.UserEarnings[2] = "Shift premium";
    Company.UserDeduct[1] = "Union dues";
    Company.UserLib[5] = "Pension match";
    Company.UserDeduct[3] = "   "; // blank: no such item
    Emp.RUserPay[2] = 40;
    Emp.RUserDeduct[1] = 25;
    Emp.RUserDeduct[3] = 33;
    Emp.RUserLib[5] = 60;
    Emp.UserItemLimit[12] = 100; // UserLib2: not captioned, its recurring amount is ignored
    Emp.UserItemLimit[15] = 500;
    Ytd(tdUserLib5) = 480;
    Cur(tdUserDeduct3) = 7; // typed; stays
    Emp.RDepCareBen = 10;
    Emp.RFringeBen = 11;
    Emp.RGTLIAmount = 12;
    Emp.RHealthIns = 13;
    Emp.RNonQualPlan = 14;
    ApplyRecurringItems(In());
    EXPECT_EQ(Cur(tdUserPay2), 40);
    EXPECT_EQ(Cur(tdUserDeduct1), 25);
    EXPECT_EQ(Cur(tdUserDeduct3), 7);
    EXPECT_EQ(Cur(tdUserLib5), 20); // 500 - 480
    EXPECT_EQ(Cur(tdDepCareBen), 10);
    EXPECT_EQ(Cur(tdFringeBen), 11);
    EXPECT_EQ(Cur(tdGTLIAmount), 12);
    EXPECT_EQ(Cur(tdHealthIns), 13);
    EXPECT_EQ(Cur(tdNonQualPlan), 14);

    // An automatically computed life insurance cost is not replaced.
    Emp.GTLIAutoCalc = true;
    Cur(tdGTLIAmount) = 43;
    ApplyRecurringItems(In());
    EXPECT_EQ(Cur(tdGTLIAmount), 43);
}

TEST(CapToLimit, CutsToTheYearlyLimit) {
    struct {
        double amount, ytd, limit, expected;
    } cases[] = {
        {100, 0, 1000, 100}, {100, 950, 1000, 50}, {100, 1000, 1000, 0},  {100, 1200, 1000, 0},
        {100, 0, 0, 0},      {-5, 0, 1000, 0},     {100, 900, 1000, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapToLimit(c.amount, c.ytd, c.limit), c.expected)
            << c.amount << " " << c.ytd << " " << c.limit;
}

} // namespace
