#pragma once

#include "core/shell/Commands.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TProgram;

// The commands of File > Print Setup, File > Print, Processing > Reports and
// Processing > Federal and State Tax Liabilities, for the main window's
// command handlers.
using TReportMenuCommand = std::pair<TCommandId, std::function<void()>>;
std::vector<TReportMenuCommand> ReportMenuCommands(TProgram& program, QWidget* parent,
                                                   std::function<void(int)> help);
