#include "core/util/States.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(States, CodesAndNamesLineUp) {
    ASSERT_EQ(StateCodes().size(), kStateCount);
    ASSERT_EQ(StateNames().size(), kStateCount);
    EXPECT_TRUE(std::is_sorted(StateCodes().begin(), StateCodes().end()));
    for (int number = 1; number <= kStateCount; ++number) {
        EXPECT_EQ(StateIndex(StateCode(number)), number - 1) << number;
        EXPECT_EQ(StateName(StateCode(number)), StateNameOf(number)) << number;
    }
    EXPECT_EQ(StateNameOf(8), QString("District of Columbia"));
    EXPECT_EQ(StateNameOf(12), QString("Guam"));
    EXPECT_EQ(StateNameOf(41), QString("Puerto Rico"));
    EXPECT_EQ(StateNameOf(53), QString("West Virginia"));
}

TEST(States, LookupIgnoresCase) {
    EXPECT_EQ(StateIndex("nj"), 32);
    EXPECT_EQ(StateIndex("Nj"), 32);
    EXPECT_EQ(StateIndex("AK"), 0);
    EXPECT_EQ(StateIndex("wy"), 53);
    EXPECT_EQ(StateIndex("XX"), kStateCount);
    EXPECT_EQ(StateIndex(""), kStateCount);
    EXPECT_EQ(StateIndex("NJ "), kStateCount);
    EXPECT_EQ(StateName("VI"), QString("Virgin Islands"));
    EXPECT_EQ(StateName("ny"), QString("New York"));
    EXPECT_EQ(StateName("ZZ"), QString());
    EXPECT_EQ(StateCode(0), QString());
    EXPECT_EQ(StateCode(kStateCount + 1), QString());
    EXPECT_EQ(StateNameOf(-1), QString());
}
