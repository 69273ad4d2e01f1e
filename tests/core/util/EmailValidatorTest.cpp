#include "core/util/EmailValidator.h"

#include <gtest/gtest.h>

TEST(EmailValidator, AcceptedAddresses) {
    const char* const valid[] = {
        "john@example.com",
        "John.Q.Doe@Example.CO.UK",
        "x!#$%&'*+/=?^_`{|}~-y@example.org",
        "a@b-c.de",
        "a@1st.example.travel",
        "John Doe <john@example.com>",
        "John<john@example.com>",
        "\"Doe, John\" <john@example.com>",
        "\"Doe, John\"<john@example.com>",
        "<john@example.com>",
        "\"john doe\"@example.com",
        "\"a\\\"b\\\\c\"@example.com",
        "\"\"@example.com",
        "user@[192.168.0.1]",
        "user@[255.255.255.255]",
        "user@[0.0.0.0]",
        "user@[IPv6:2001:db8::1]",
        "user@[tag:a\\]b]",
        "Jane <\"j d\"@[10.0.0.1]>",
    };
    for (const char* text : valid)
        EXPECT_TRUE(IsValidEmail(QString::fromUtf8(text))) << text;
}

TEST(EmailValidator, RefusedAddresses) {
    const char* const invalid[] = {
        "",
        "john",
        "john@",
        "@example.com",
        "john@@example.com",
        ".john@example.com",
        "john.@example.com",
        "jo..hn@example.com",
        "john doe@example.com",
        "john@-example.com",
        "john@example-.com",
        "john@ex..com",
        "john@.example.com",
        "john@example.c",
        "john@example.c0m",
        "john@localhost",
        "john@exam_ple.com",
        "john@example.com.",
        "John Doe <john@example.com",
        "john@example.com>",
        "John, Doe <john@example.com>",
        "\"unterminated@example.com",
        "\"bad\\\"@example.com",
        "user@[256.1.1.1]",
        "user@[1.2.3]",
        "user@[1.2.3.4.5]",
        "user@[tag:a[b]",
        "user@[tag:a]b]",
        "user@[:abc]",
        "user@[tag:]",
        "j\xc3\xb6hn@example.com",
        "john@ex\xc3\xa4mple.com",
        "\"j\xc3\xb6hn\"@example.com",
        " john@example.com",
        "john@example.com ",
        "john@example.com\n",
    };
    for (const char* text : invalid)
        EXPECT_FALSE(IsValidEmail(QString::fromUtf8(text))) << text;
}

TEST(EmailValidator, HostileInputIsAnsweredNotCrashedOn) {
    EXPECT_FALSE(IsValidEmail(QString::fromUtf16(u"john\0@example.com", 17)));
    EXPECT_FALSE(IsValidEmail(QString(QChar(0xD800)) + "@example.com")); // lone surrogate
    EXPECT_FALSE(IsValidEmail(QString(QChar(0xDC00)) + "a@example.com"));

    // Long texts that would make a careless pattern backtrack for ever.
    const QString atoms = QString("a").repeated(100000);
    EXPECT_TRUE(IsValidEmail(atoms + "@example.com"));
    EXPECT_FALSE(IsValidEmail(atoms + "@"));
    EXPECT_FALSE(IsValidEmail(QString("a ").repeated(20000) + "<x@example.com"));
    EXPECT_FALSE(IsValidEmail(QString("a.").repeated(20000) + "@example.com"));
    EXPECT_FALSE(IsValidEmail("x@" + QString("a-").repeated(20000) + ".com"));
    EXPECT_FALSE(IsValidEmail("x@" + QString("ab.").repeated(20000) + "c"));
}
