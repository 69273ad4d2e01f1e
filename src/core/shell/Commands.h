#pragma once

#include "core/payroll/CycleState.h"

#include <QString>
#include <QStringList>

#include <span>

class TProgram;
class TProgramPaths;

// Every command of the program, named once: the menu item with its caption,
// shortcut and help topic, the tool button and the task link that do its
// work, the words that run it from salvora-cli, and whether this edition
// builds it at all. One function says whether a command is available for the
// open client and, if not, why; the menus, the tool bar, the task links and
// the command line all ask it.

enum class TCommandId {
    None,
    Separator,
    // File
    FileMenu,
    Open,
    New,
    SaveAs,
    Backup,
    Restore,
    Close,
    Company,
    Federal,
    State,
    City,
    Employees,
    Preparer,
    PrintSetup,
    PrintMenu,
    PrintRoster,
    PrintLabels,
    PrintMtdDetail,
    PrintMtdJournal,
    PrintQtdDetail,
    PrintQtdJournal,
    PrintYtdDetail,
    PrintYtdJournal,
    PrintCustomPeriod,
    PrintPriorStatements,
    PrintIndividual,
    PrintUnemployment,
    PrintRegister,
    PrintMtdDept,
    PrintQtdDept,
    PrintYtdDept,
    PrintSaved,
    RecentMenu,
    Exit,
    // Processing
    ProcessingMenu,
    Express,
    PayPeriod,
    Automatic,
    Cancel,
    ManualEntry,
    ReportsMenu,
    ReportStandard,
    ReportJournal,
    ReportDepartmental,
    Checks,
    Posting,
    CloseMonth,
    CloseQuarter,
    TaxLiabilities,
    TaxPaymentsMenu,
    PayFederal,
    PayState,
    PaySetup,
    PriorPeriods,
    // Tax forms
    TaxFormsMenu,
    Form940,
    Form941,
    ScheduleB,
    Form944,
    FormW2,
    FormW3,
    Form1095C,
    Form1094C,
    FormNJ927,
    FormNJW3,
    // Tools
    ToolsMenu,
    CheckGenerator,
    Recurring,
    Efw2Module,
    Transfer,
    WindowScaling,
    StylesMenu,
    Password,
    // Help
    HelpMenu,
    Contents,
    DirectDeposit,
    WebUpdate,
    TechSupport,
    About,
    // Task links only
    StylesNote,
};

enum class TCommandKind { Menu, Item, Separator, LinkOnly };

// What the state of the open client must allow, besides an open file.
enum class TCommandRule {
    None,
    NewPeriod,      // posted, and some employee has a regular rate
    PeriodSetUp,    // a valid pay date
    Processed,      // some employee holds a computed pay period
    MonthToClose,   // posted, and month-to-date totals
    QuarterToClose, // posted, and quarter-to-date totals
    PostedPeriods,  // a pay period has been posted
    RatedEmployees, // some employee has a regular rate
    MonthTotals,
    QuarterTotals,
    YearTotals,
    StatePaymentAddress,
};

struct TToolButtonInfo {
    const char* Name = nullptr; // "BtnOpen"; nullptr: the command has no button
    const char* Label = nullptr;
    const char* Hint = nullptr;
    int Position = 0;            // left to right
    bool GroupStart = false;     // a separator goes before it
    const char* Glyph = nullptr; // the tool bar's picture for it
    // Kinds of file in which the button is greyed while the menu item is not.
    TFileKinds AlsoWithheldIn = fkNone;
};

struct TTaskLinkInfo {
    int Tag = 0; // 0: the command has no task link
    const char* Caption = nullptr;
    int Column = 0; // 0 or 1
    int Row = 0;    // from the top of its column
};

struct TCommandInfo {
    TCommandId Id;
    TCommandKind Kind;
    const char* Name;  // "MnuOpen"; the object name of its menu item
    TCommandId Parent; // the menu holding it; None for the menu bar
    const char* Caption;
    const char* Shortcut; // QKeySequence text, or nullptr
    int HelpContext;      // help topic, 0 for none
    bool NeedsFile;       // only while a client file is open
    TCommandRule Rule;
    TFileKinds WithheldIn; // kinds of file that do not offer it
    TToolButtonInfo Tool;
    TTaskLinkInfo Link;
    const char* CliWords; // "close-month"; nullptr when the command line has none
    // False while the command's window or work is still to be written: it is
    // listed everywhere and offered nowhere.
    bool Built = true;
};

// The table in menu order (menus, items, separators, then link-only commands).
std::span<const TCommandInfo> Commands();
// The command's row; raises std::out_of_range for None and Separator.
const TCommandInfo& CommandInfo(TCommandId id);
const TCommandInfo* CommandByName(const QString& name);
// The command whose CliWords open args, the longest match; nullptr for none.
const TCommandInfo* CommandByCliWords(const QStringList& args);
// The commands with a tool button, left to right.
std::vector<const TCommandInfo*> ToolBarCommands();
// "Close Month": the caption without accelerator marks and dots.
QString CommandTitle(TCommandId id);
QStringList CliWordsOf(TCommandId id);
// The items of the Processing menu that follow the payroll cycle; the name
// the command line's status shows for one ("pay-period").
bool IsCycleCommand(TCommandId id);
QString StatusName(TCommandId id);

// What availability looks at: the open client and the program's settings.
struct TCommandContext {
    bool ClientFileOpen = false;
    bool PayrollPosted = false;
    bool PayDateValid = false;
    int PayPeriodCount = 0;
    TCycleCounts Counts;
    TFileKinds FileKinds = fkNone;
    bool StatePaymentAddress = false;
};

TCommandContext CommandContextOf(const TCompanyRec& company, const TCycleCounts& counts,
                                 const QString& employeeFile, const TCycleFolders& folders);
// The open client file of dm (nothing open: no file); without the settings.
TCommandContext CommandContextOf(TDataModule& dm, const TProgramPaths& paths);
// The same with the program's settings.
TCommandContext CommandContextOf(TProgram& program);

// The tool bar withholds a little more than the menu in some folders.
enum class TCommandSurface { Menu, ToolBar };

enum class TUnavailable { No, NotBuilt, NoFile, Cycle, FileKind };

struct TAvailability {
    TUnavailable Why = TUnavailable::No;
    // "Posting is not available: no payroll has been processed for the
    // current pay period.", "Form 940 is not available in this edition
    // yet."; empty while available.
    QString Reason;
    bool Available() const { return Why == TUnavailable::No; }
};

TAvailability CommandAvailability(TCommandId id, const TCommandContext& context,
                                  TCommandSurface surface = TCommandSurface::Menu);
inline bool IsAvailable(TCommandId id, const TCommandContext& context) {
    return CommandAvailability(id, context).Available();
}
