#pragma once

#include "core/shell/CommandLine.h"

#include <QString>

class TCli;

// The option's declaration: "all" is offered where allowAll.
TOptionSpec FrequencyOptionSpec(bool allowAll, const QString& help, bool required = false);

// The --frequency option of the payroll commands: "all" (0, only where a
// pay period may mix frequencies), "weekly" (1) .. "monthly" (4).
// Returns -1 when the option is absent; raises ECliUsage for another word.
int TakeFrequencyOption(TCli& cli, bool allowAll);

// The option's word for a pay frequency filter 0..4; "unknown" otherwise.
QString FrequencyName(int filter);
