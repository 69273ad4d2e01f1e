#include "core/util/EmailValidator.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace {

// Every class of the pattern is 7-bit, so a text with any other character is
// refused before matching, and the pattern runs on plain bytes without UTF mode.
#define ATEXT "a-z0-9!#$%&'*+/=?^_`{|}~-"
#define QUOTED "\"(?>[\\x01-\\x21\\x23-\\x5B\\x5D-\\x7F]|\\\\[\\x01-\\x7F])*\""
#define OCTET "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])"

constexpr char kPattern[] =
    // Display name: atoms or quoted strings, each with the spaces after it.
    "\\A(?:(?>[" ATEXT "]+[ ]*|" QUOTED "[ ]*)*(?<angle><))?"
    // Local part: dot-atom without a leading, trailing or doubled dot, or a quoted string.
    "(?:(?!\\.)(?>\\.?[" ATEXT "]+)+|" QUOTED ")"
    "@"
    // Host labels not beginning or ending with "-", then a top-level name of letters.
    "(?:(?:(?!-)(?>[a-z0-9-]+)(?<!-)\\.)+[a-z]{2,}"
    // Or an address literal: IPv4, or tag ":" 7-bit text without \ [ ] except escaped.
    "|\\[(?:" OCTET "(?:\\." OCTET "){3}"
    "|[a-z0-9-]+:(?>[\\x01-\\x5A\\x5E-\\x7F]|\\\\[\\x01-\\x7F])+)\\])"
    "(?(angle)>)\\z";

#undef ATEXT
#undef QUOTED
#undef OCTET

struct TCompiled {
    pcre2_code* Code = nullptr;
    pcre2_match_context* Context = nullptr;

    TCompiled() {
        int error = 0;
        PCRE2_SIZE offset = 0;
        Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                             PCRE2_CASELESS | PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &offset,
                             nullptr);
        Context = pcre2_match_context_create(nullptr);
        // The pattern is linear on every input; the limits are a second line of defence.
        if (Context) {
            pcre2_set_match_limit(Context, 10'000'000);
            pcre2_set_heap_limit(Context, 64 * 1024); // KiB
        }
    }
    ~TCompiled() {
        pcre2_match_context_free(Context);
        pcre2_code_free(Code);
    }
    TCompiled(const TCompiled&) = delete;
    TCompiled& operator=(const TCompiled&) = delete;
};

const TCompiled& Compiled() {
    static const TCompiled compiled;
    return compiled;
}

struct TMatchDataFree {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

} // namespace

bool IsValidEmail(const QString& text) {
    const TCompiled& compiled = Compiled();
    if (!compiled.Code) return false;
    for (QChar c : text)
        if (c.unicode() > 0x7F) return false;
    const QByteArray bytes = text.toLatin1();
    std::unique_ptr<pcre2_match_data, TMatchDataFree> data(
        pcre2_match_data_create_from_pattern(compiled.Code, nullptr));
    if (!data) return false;
    const int rc =
        pcre2_match(compiled.Code, reinterpret_cast<PCRE2_SPTR>(bytes.constData()),
                    static_cast<PCRE2_SIZE>(bytes.size()), 0, 0, data.get(), compiled.Context);
    return rc > 0;
}
