#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;
class TProgram;

// The commands of File > Print Setup, File > Print, Processing > Reports and
// Processing > Federal and State Tax Liabilities, by the name of their menu
// item, for the main window's command table.
using TReportMenuCommand = std::pair<const char*, std::function<void()>>;
std::vector<TReportMenuCommand> ReportMenuCommands(TProgram& program, QWidget* parent,
                                                   std::function<void(int)> help);
