#include "core/util/Validators.h"

#include <gtest/gtest.h>

namespace {
struct TCase {
    bool (*Validator)(const QString&);
    const char* Name;
    QString Text;
    bool Valid;
};
} // namespace

TEST(Validators, PayrollIdentifiers) {
    const TCase cases[] = {
        {IsValidSSN, "SSN", "078-05-1120", true},
        {IsValidSSN, "SSN", " 078-05-1120\t", true},
        {IsValidSSN, "SSN", "899-99-9999", true},
        {IsValidSSN, "SSN", "666-12-3456", false},
        {IsValidSSN, "SSN", "900-12-3456", false},
        {IsValidSSN, "SSN", "000-12-3456", false},
        {IsValidSSN, "SSN", "123-00-4567", false},
        {IsValidSSN, "SSN", "123-45-0000", false},
        {IsValidSSN, "SSN", "123-45-6789", false},
        {IsValidSSN, "SSN", "078051120", false},
        {IsValidSSN, "SSN", "078-05-112O", false},
        {IsValidSSN, "SSN", "078 05 1120", false},

        {IsValidEIN, "EIN", "12-3456789", true},
        {IsValidEIN, "EIN", "10-3456789", true},
        {IsValidEIN, "EIN", "07-1234567", false},
        {IsValidEIN, "EIN", "89-1234567", false},
        {IsValidEIN, "EIN", "00-1234567", false},
        {IsValidEIN, "EIN", "123456789", false},
        {IsValidEIN, "EIN", "123-456789", false},

        {IsValidRouting, "routing", "021000021", true},
        {IsValidRouting, "routing", "011000015", true},
        {IsValidRouting, "routing", " 021000021 ", true},
        {IsValidRouting, "routing", "021000022", false},
        {IsValidRouting, "routing", "521000026", false}, // check digit right, first digit 5
        {IsValidRouting, "routing", "02100002", false},
        {IsValidRouting, "routing", "0210000211", false},
        {IsValidRouting, "routing", "02100002X", false},

        {IsValidZip, "ZIP", "07102", true},
        {IsValidZip, "ZIP", "07102-1234", true},
        {IsValidZip, "ZIP", "0710", false},
        {IsValidZip, "ZIP", "07102 1234", false},
        {IsValidZip, "ZIP", "071021234", false},
        {IsValidZip, "ZIP", "O7102", false},

        {IsValidPhone, "phone", "973-555-1212", true},
        {IsValidPhone, "phone", "9735551212", false},
        {IsValidPhone, "phone", "(973)555-1212", false},
        {IsValidPhone, "phone", "973-5551-212", false},

        {IsValidPTIN, "PTIN", "P12345678", true},
        {IsValidPTIN, "PTIN", "p12345678", false},
        {IsValidPTIN, "PTIN", "P1234567", false},
        {IsValidPTIN, "PTIN", "12345678P", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Validator(c.Text), c.Valid) << c.Name << " '" << c.Text.toStdString() << "'";
}

TEST(Validators, MaskAndRebuildSocialSecurityNumbers) {
    EXPECT_EQ(MaskSSN(" 078-05-1120 "), QString("***-**-1120"));
    EXPECT_EQ(MaskSSN("123-45-6789"), QString());

    EXPECT_EQ(NumberToSSN(78051120), QString("078-05-1120"));
    EXPECT_EQ(NumberToSSN(1234567), QString("001-23-4567"));
    EXPECT_EQ(NumberToSSN(212345678), QString("212-34-5678"));
    EXPECT_EQ(NumberToSSN(123456789), QString()); // the advertising number
    EXPECT_EQ(NumberToSSN(987654321), QString());
    EXPECT_EQ(NumberToSSN(12345), QString());
    EXPECT_EQ(NumberToSSN(-78051120), QString());
    EXPECT_EQ(NumberToSSN(78051120.5), QString());
}
