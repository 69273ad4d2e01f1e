#include "cli/FrequencyOption.h"

#include "cli/CliCommand.h"

namespace {

const char* const kFrequencies[] = {"all", "weekly", "biweekly", "semimonthly", "monthly"};

} // namespace

TOptionSpec FrequencyOptionSpec(bool allowAll, const QString& help, bool required) {
    QStringList words;
    for (int f = allowAll ? 0 : 1; f <= 4; ++f)
        words << QString::fromLatin1(kFrequencies[f]);
    return {QStringLiteral("--frequency"), words.join(u'|'), help, required};
}

int TakeFrequencyOption(TCli& cli, bool allowAll) {
    const QString word = cli.TakeOption(QStringLiteral("--frequency"));
    if (word.isEmpty()) return -1;
    const int first = allowAll ? 0 : 1;
    for (int f = first; f <= 4; ++f)
        if (word == QString::fromLatin1(kFrequencies[f])) return f;
    QStringList words;
    for (int f = first; f <= 4; ++f)
        words << QString::fromLatin1(kFrequencies[f]);
    throw ECliUsage(("--frequency is one of " + words.join(QStringLiteral(", "))).toStdString());
}

QString FrequencyName(int filter) {
    return QString::fromLatin1(filter >= 0 && filter <= 4 ? kFrequencies[filter] : "unknown");
}
