#include "core/shell/Commands.h"

#include "core/shell/ExpressChain.h"

#include "core/shell/Program.h"
#include "core/util/Dates.h"
#include "core/util/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Id = TCommandId;
using R = TCommandRule;
constexpr TCommandKind M = TCommandKind::Menu;
constexpr TCommandKind I = TCommandKind::Item;
constexpr TCommandKind Sep = TCommandKind::Separator;
constexpr TCommandKind L = TCommandKind::LinkOnly;
constexpr TFileKinds S = fkSample, B = fkBackup, Q = fkQuarterly;
constexpr TToolButtonInfo NoTool{};
constexpr TTaskLinkInfo NoLink{};
constexpr bool NotBuilt = false;

#define SEPARATOR(parent)                                                                          \
    {                                                                                              \
        Id::Separator, Sep, "-", Id::parent, nullptr, nullptr, 0, false, R::None, fkNone, NoTool,  \
            NoLink, nullptr                                                                        \
    }

// clang-format off
const TCommandInfo kCommands[] = {
    {Id::FileMenu, M, "MnuFile", Id::None, "&File", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::Open, I, "MnuOpen", Id::FileMenu, "&Open...", "Ctrl+O", 2, false, R::None, fkNone, {"BtnOpen", "Open", "Open Existing File", 1, false, "open"}, NoLink, nullptr},
    {Id::New, I, "MnuNew", Id::FileMenu, "&New...", "Ctrl+N", 3, false, R::None, fkNone, {"BtnNew", "New", "Create New File", 2, false, "new"}, NoLink, "new"},
    {Id::SaveAs, I, "MnuSaveAs", Id::FileMenu, "Save &As...", "Ctrl+A", 4, true, R::None, fkNone, {"BtnSaveAs", "Save As", "Save File As", 3, false, "save"}, {101, "Save this Client file under a new name", 0, 0}, nullptr},
    {Id::Backup, I, "MnuBackup", Id::FileMenu, "&Backup...", "Ctrl+B", 5, true, R::None, fkNone, {"BtnBackup", "Backup", "Backup File", 4, false, "drive"}, {102, "Backup this Client file", 0, 1}, "backup"},
    {Id::Restore, I, "MnuRestore", Id::FileMenu, "&Restore...", "Ctrl+R", 6, true, R::None, B | Q, {"BtnRestore", "Restore", "Restore File", 5, false, "reload"}, {103, "Restore this Client file from a prior Backup", 0, 2}, "restore"},
    {Id::Close, I, "MnuClose", Id::FileMenu, "C&lose Employer File", "Ctrl+F4", 50, true, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(FileMenu),
    {Id::Company, I, "MnuCompany", Id::FileMenu, "&Company", "Ctrl+C", 7, true, R::None, fkNone, NoTool, {104, "Edit the Company/Employer data", 0, 3}, nullptr},
    {Id::Federal, I, "MnuFederal", Id::FileMenu, "&Federal", "Ctrl+F", 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::State, I, "MnuState", Id::FileMenu, "&State", "Ctrl+S", 8, true, R::None, fkNone, NoTool, {105, "Edit the State data", 0, 4}, nullptr},
    {Id::City, I, "MnuCity", Id::FileMenu, "C&ity", "Ctrl+I", 49, true, R::None, fkNone, NoTool, {106, "Edit or create City data", 0, 5}, nullptr},
    {Id::Employees, I, "MnuEmployees", Id::FileMenu, "&Employees", "Ctrl+E", 9, true, R::None, fkNone, NoTool, {107, "Edit or create Employees", 0, 6}, nullptr},
    {Id::Preparer, I, "MnuPreparer", Id::FileMenu, "Preparer", "Ctrl+P", 52, false, R::None, fkNone, NoTool, {131, "Edit the Preparer data", 0, 7}, nullptr},
    SEPARATOR(FileMenu),
    {Id::PrintSetup, I, "MnuPrintSetup", Id::FileMenu, "Print Set&up", nullptr, 45, true, R::None, fkNone, NoTool, {110, "Setup the Printer", 0, 8}, nullptr},
    {Id::PrintMenu, M, "MnuPrint", Id::FileMenu, "&Print", nullptr, 16, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintRoster, I, "MnuPrintRoster", Id::PrintMenu, "Employee Roster", nullptr, 16, true, R::RatedEmployees, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintLabels, I, "MnuPrintLabels", Id::PrintMenu, "Employee Labels", nullptr, 16, true, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(PrintMenu),
    {Id::PrintMtdDetail, I, "MnuPrintMtdDetail", Id::PrintMenu, "Month-to-Date Detailed Report", nullptr, 16, true, R::MonthTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintMtdJournal, I, "MnuPrintMtdJournal", Id::PrintMenu, "Month-to-Date Journal Report", nullptr, 16, true, R::MonthTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintQtdDetail, I, "MnuPrintQtdDetail", Id::PrintMenu, "Quarter-to-Date Detailed Report", nullptr, 16, true, R::QuarterTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintQtdJournal, I, "MnuPrintQtdJournal", Id::PrintMenu, "Quarter-to-Date Journal Report", nullptr, 16, true, R::QuarterTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintYtdDetail, I, "MnuPrintYtdDetail", Id::PrintMenu, "Year-to-Date Detailed Report", nullptr, 16, true, R::YearTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintYtdJournal, I, "MnuPrintYtdJournal", Id::PrintMenu, "Year-to-Date Journal Report", nullptr, 16, true, R::YearTotals, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(PrintMenu),
    {Id::PrintCustomPeriod, I, "MnuPrintCustomPeriod", Id::PrintMenu, "Custom Period Payroll Report", nullptr, 16, true, R::PostedPeriods, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintPriorStatements, I, "MnuPrintPriorStatements", Id::PrintMenu, "Prior Earnings Statements", nullptr, 16, true, R::PostedPeriods, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintIndividual, I, "MnuPrintIndividual", Id::PrintMenu, "Individual Employee Reports", nullptr, 16, true, R::PostedPeriods, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(PrintMenu),
    {Id::PrintUnemployment, I, "MnuPrintUnemployment", Id::PrintMenu, "State Unemployment && Disability Tax Report", nullptr, 16, true, R::QuarterTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintRegister, I, "MnuPrintRegister", Id::PrintMenu, "Payroll Register Report", nullptr, 16, true, R::PostedPeriods, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(PrintMenu),
    {Id::PrintMtdDept, I, "MnuPrintMtdDept", Id::PrintMenu, "Month-to-Date Report by Department", nullptr, 16, true, R::MonthTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintQtdDept, I, "MnuPrintQtdDept", Id::PrintMenu, "Quarter-to-Date Report by Department", nullptr, 16, true, R::QuarterTotals, fkNone, NoTool, NoLink, nullptr},
    {Id::PrintYtdDept, I, "MnuPrintYtdDept", Id::PrintMenu, "Year-to-Date Report by Department", nullptr, 16, true, R::YearTotals, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(PrintMenu),
    {Id::PrintSaved, I, "MnuPrintSaved", Id::PrintMenu, "Saved Reports", nullptr, 16, true, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(FileMenu),
    {Id::RecentMenu, M, "MnuRecent", Id::FileMenu, "Recen&t Clients", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(FileMenu),
    {Id::Exit, I, "MnuExit", Id::FileMenu, "E&xit", "Ctrl+X", 0, false, R::None, fkNone, NoTool, NoLink, nullptr},

    {Id::ProcessingMenu, M, "MnuProcessing", Id::None, "Pr&ocessing", nullptr, 0, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::Express, I, "MnuExpress", Id::ProcessingMenu, "&Express", "Alt+E", 17, true, R::NewPeriod, Q, {"BtnExpress", "Express", "Express Payroll Processing", 6, true, "forward"}, {111, "Perform Express Payroll Processing", 0, 9}, nullptr},
    {Id::PayPeriod, I, "MnuPayPeriod", Id::ProcessingMenu, "Pay Perio&d...", "Alt+D", 18, true, R::NewPeriod, Q, {"BtnPayPeriod", "Pay Period", "Payroll Period Setup", 7, false, "details"}, {112, "Activate a Payroll Period", 0, 10}, "period"},
    {Id::Automatic, I, "MnuAutomatic", Id::ProcessingMenu, "&Automatic...", "Alt+A", 19, true, R::PeriodSetUp, S | B, {"BtnAutomatic", "Automatic", "Automatic Payroll Processing", 8, false, "play", Q}, {113, "Automatically Process a payroll", 0, 11}, "run"},
    {Id::Cancel, I, "MnuCancel", Id::ProcessingMenu, "&Cancel...", "Alt+C", 20, true, R::Processed, S | B, NoTool, {114, "Cancel a Processed payroll", 0, 12}, "cancel"},
    {Id::ManualEntry, I, "MnuManualEntry", Id::ProcessingMenu, "&Manual Entry", "Alt+M", 21, true, R::PeriodSetUp, B, {"BtnManual", "Manual", "Manual Payroll", 9, false, "contents"}, {115, "Perform Payroll Manual Entry", 0, 13}, nullptr},
    {Id::ReportsMenu, M, "MnuReports", Id::ProcessingMenu, "&Reports", nullptr, 0, true, R::Processed, fkNone, NoTool, NoLink, nullptr},
    {Id::ReportStandard, I, "MnuReportStandard", Id::ReportsMenu, "Standard", nullptr, 27, true, R::Processed, fkNone, {"BtnReports", "Reports", "Print Payroll Reports", 10, false, "list"}, {116, "Print Earnings Statement Report", 0, 14}, nullptr},
    {Id::ReportJournal, I, "MnuReportJournal", Id::ReportsMenu, "Journal", nullptr, 0, true, R::Processed, fkNone, NoTool, NoLink, nullptr},
    {Id::ReportDepartmental, I, "MnuReportDepartmental", Id::ReportsMenu, "Departmental", nullptr, 0, true, R::Processed, fkNone, NoTool, NoLink, nullptr},
    {Id::Checks, I, "MnuChecks", Id::ProcessingMenu, "Chec&ks", "Alt+K", 28, true, R::Processed, fkNone, {"BtnChecks", "Checks", "Print Payroll Checks", 11, false, "yes"}, {117, "Print Payroll Checks", 0, 15}, nullptr},
    {Id::Posting, I, "MnuPosting", Id::ProcessingMenu, "&Posting...", "Alt+P", 30, true, R::Processed, S | B, {"BtnPost", "Post", "Post the Payroll", 12, false, "apply"}, {118, "Post a processed payroll", 0, 16}, "post"},
    SEPARATOR(ProcessingMenu),
    {Id::CloseMonth, I, "MnuCloseMonth", Id::ProcessingMenu, "C&lose Month...", nullptr, 14, true, R::MonthToClose, B | Q, NoTool, {108, "Close the current Month", 0, 17}, "close-month"},
    {Id::CloseQuarter, I, "MnuCloseQuarter", Id::ProcessingMenu, "Close &Quarter...", nullptr, 15, true, R::QuarterToClose, S | B | Q, NoTool, {109, "Close the current Quarter", 0, 18}, "close-quarter"},
    SEPARATOR(ProcessingMenu),
    {Id::TaxLiabilities, I, "MnuTaxLiabilities", Id::ProcessingMenu, "Federal and State Tax Liabilities", "Alt+T", 0, true, R::PostedPeriods, fkNone, NoTool, {133, "View Federal Tax Liabilities", 0, 19}, nullptr},
    {Id::TaxPaymentsMenu, M, "MnuTaxPayments", Id::ProcessingMenu, "Electronic &Tax Payments", nullptr, 0, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::PayFederal, I, "MnuPayFederal", Id::TaxPaymentsMenu, "&Federal", nullptr, 0, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::PayState, I, "MnuPayState", Id::TaxPaymentsMenu, "&State", nullptr, 0, true, R::StatePaymentAddress, fkNone, NoTool, NoLink, nullptr},
    {Id::PaySetup, I, "MnuPaySetup", Id::TaxPaymentsMenu, "S&etup", nullptr, 0, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::PriorPeriods, I, "MnuPriorPeriods", Id::ProcessingMenu, "P&rior Payroll Periods", "Alt+R", 0, true, R::PostedPeriods, fkNone, NoTool, {132, "View a Prior Payroll Period", 0, 20}, nullptr},

    {Id::TaxFormsMenu, M, "MnuTaxForms", Id::None, "Ta&x Forms", nullptr, 0, true, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::Form940, I, "MnuForm940", Id::TaxFormsMenu, "Form 94&0", nullptr, 48, true, R::None, fkNone, NoTool, {119, "Edit or Print Form 940", 1, 0}, "form 940"},
    {Id::Form941, I, "MnuForm941", Id::TaxFormsMenu, "Form 94&1", nullptr, 32, true, R::None, fkNone, NoTool, {121, "Edit or Print Form 941", 1, 1}, "form 941"},
    {Id::ScheduleB, I, "MnuScheduleB", Id::TaxFormsMenu, "Schedule &B (Form 941)", nullptr, 33, true, R::None, fkNone, NoTool, {122, "Edit or Print Schedule B (Form 941)", 1, 2}, "form schedule-b"},
    {Id::Form944, I, "MnuForm944", Id::TaxFormsMenu, "Form 94&4", nullptr, 53, true, R::None, fkNone, NoTool, {134, "Edit or Print Form 944", 1, 3}, "form 944"},
    SEPARATOR(TaxFormsMenu),
    {Id::FormW2, I, "MnuFormW2", Id::TaxFormsMenu, "Form W-&2", nullptr, 34, true, R::None, fkNone, NoTool, {123, "Edit or Print Form W-2", 1, 4}, "w2"},
    {Id::FormW3, I, "MnuFormW3", Id::TaxFormsMenu, "Form W-&3", nullptr, 35, true, R::None, fkNone, NoTool, {124, "Edit or Print Form W-3", 1, 5}, "w3"},
    {Id::Form1095C, I, "MnuForm1095C", Id::TaxFormsMenu, "Form 109&5-C", nullptr, 0, true, R::None, fkNone, NoTool, {135, "Edit or Print Form 1095-C", 1, 6}, nullptr, NotBuilt},
    {Id::Form1094C, I, "MnuForm1094C", Id::TaxFormsMenu, "Form 109&4-C", nullptr, 0, true, R::None, fkNone, NoTool, {136, "Edit or Print Form 1094-C", 1, 7}, nullptr, NotBuilt},
    SEPARATOR(TaxFormsMenu),
    {Id::FormNJ927, I, "MnuFormNJ927", Id::TaxFormsMenu, "Forms &NJ-927/WR-30 Worksheets", nullptr, 51, true, R::QuarterTotals, fkNone, NoTool, NoLink, nullptr, NotBuilt},
    {Id::FormNJW3, I, "MnuFormNJW3", Id::TaxFormsMenu, "N&J-W-3", nullptr, 0, true, R::YearTotals, fkNone, NoTool, NoLink, nullptr, NotBuilt},

    {Id::ToolsMenu, M, "MnuTools", Id::None, "Too&ls", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::CheckGenerator, I, "MnuCheckGenerator", Id::ToolsMenu, "&Check Generator", nullptr, 46, true, R::None, fkNone, NoTool, {125, "Setup the Payroll Check Generator", 1, 8}, nullptr},
    {Id::Recurring, I, "MnuRecurring", Id::ToolsMenu, "&Recurring", nullptr, 37, true, R::None, B | Q, NoTool, {126, "Setup Recurring Payroll items", 1, 9}, nullptr},
    {Id::Efw2Module, I, "MnuEFW2", Id::ToolsMenu, "E&FW2 Module", nullptr, 53, true, R::None, S | B | Q, NoTool, {138, "Setup and create e-file W-2 (EFW2)", 1, 10}, nullptr, NotBuilt},
    {Id::Transfer, I, "MnuTransfer", Id::ToolsMenu, "&Transfer", nullptr, 39, false, R::None, fkNone, NoTool, {127, "Transfer Client files from last year's program", 1, 11}, nullptr, NotBuilt},
    SEPARATOR(ToolsMenu),
    {Id::WindowScaling, I, "MnuWindowScaling", Id::ToolsMenu, "&Window Scaling", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::StylesMenu, M, "MnuStyles", Id::ToolsMenu, "&Styles", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(ToolsMenu),
    {Id::Password, I, "MnuPassword", Id::ToolsMenu, "&Password...", nullptr, 44, true, R::None, fkNone, NoTool, {128, "Password protect this Client file", 1, 12}, nullptr},

    {Id::HelpMenu, M, "MnuHelp", Id::None, "&Help", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    {Id::Contents, I, "MnuContents", Id::HelpMenu, "&Contents", nullptr, 1, false, R::None, fkNone, {"BtnHelp", "Help", "Help", 13, true, "help"}, {129, "Obtain Help on the Program", 1, 13}, nullptr},
    {Id::DirectDeposit, I, "MnuDirectDeposit", Id::HelpMenu, "&Direct Deposit", nullptr, 47, false, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(HelpMenu),
    {Id::WebUpdate, I, "MnuWebUpdate", Id::HelpMenu, "&Web Update", nullptr, 0, false, R::None, fkNone, NoTool, {130, "Check the Web for Updates", 1, 14}, nullptr, NotBuilt},
    {Id::TechSupport, I, "MnuTechSupport", Id::HelpMenu, "&Technical Support", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},
    SEPARATOR(HelpMenu),
    {Id::About, I, "MnuAbout", Id::HelpMenu, "&About Salvora...", nullptr, 0, false, R::None, fkNone, NoTool, NoLink, nullptr},

    {Id::StylesNote, L, "LinkStyles", Id::None, "Setting Styles ...", nullptr, 0, false, R::None, fkNone, NoTool, {137, "Setting Styles ...", 1, 15}, nullptr},
};
// clang-format on

#undef SEPARATOR

const QString kWaiting = QStringLiteral("a computed payroll waits to be posted or cancelled");

// Why the state of the open client withholds a rule; empty when it does not.
QString RuleRefusal(TCommandRule rule, const TCommandContext& c) {
    const TCycleCounts& n = c.Counts;
    switch (rule) {
    case R::None:
        break;
    case R::NewPeriod:
        if (!c.PayrollPosted) return kWaiting;
        [[fallthrough]];
    case R::RatedEmployees:
        if (n.Rated == 0) return QStringLiteral("no employee has a regular rate");
        break;
    case R::PeriodSetUp:
        if (!c.PayDateValid) return QStringLiteral("no pay period is set up");
        break;
    case R::Processed:
        if (n.Processed == 0)
            return QStringLiteral("no payroll has been processed for the current pay period");
        break;
    case R::MonthToClose:
        if (!c.PayrollPosted) return kWaiting;
        [[fallthrough]];
    case R::MonthTotals:
        if (n.MonthToDate == 0) return QStringLiteral("no employee has month-to-date totals");
        break;
    case R::QuarterToClose:
        if (!c.PayrollPosted) return kWaiting;
        [[fallthrough]];
    case R::QuarterTotals:
        if (n.QuarterToDate == 0) return QStringLiteral("no employee has quarter-to-date totals");
        break;
    case R::YearTotals:
        if (n.YearToDate == 0) return QStringLiteral("no employee has year-to-date totals");
        break;
    case R::PostedPeriods:
        if (c.PayPeriodCount == 0) return QStringLiteral("no pay period has been posted yet");
        break;
    case R::StatePaymentAddress:
        if (!c.StatePaymentAddress)
            return QStringLiteral("the company has no state tax payment web address");
        break;
    }
    return {};
}

TCycleFolders CycleFoldersOf(const TProgramPaths& paths) {
    return {paths.SampleFile(), paths.BackupFolder(), paths.QuarterlyFolder()};
}

QString FileKindRefusal(TFileKinds kinds) {
    if (kinds & fkSample) return QStringLiteral("the file is the sample client file");
    if (kinds & fkBackup) return QStringLiteral("the file lies in the backup folder");
    return QStringLiteral("the file lies in the quarterly data folder");
}

const TCommandId kExpressChain[] = {Id::PayPeriod,      Id::Automatic,     Id::ManualEntry,
                                    Id::ReportStandard, Id::ReportJournal, Id::ReportDepartmental,
                                    Id::Checks,         Id::Posting};

} // namespace

std::span<const TCommandId> ExpressChain() {
    return kExpressChain;
}

std::span<const TCommandInfo> Commands() {
    return kCommands;
}

const TCommandInfo& CommandInfo(TCommandId id) {
    for (const TCommandInfo& c : kCommands)
        if (c.Id == id && c.Kind != TCommandKind::Separator) return c;
    throw std::out_of_range("no such command");
}

const TCommandInfo* CommandByName(const QString& name) {
    for (const TCommandInfo& c : kCommands)
        if (c.Kind != TCommandKind::Separator && name == QLatin1String(c.Name)) return &c;
    return nullptr;
}

const TCommandInfo* CommandByCliWords(const QStringList& args) {
    const TCommandInfo* best = nullptr;
    qsizetype bestLength = 0;
    for (const TCommandInfo& c : kCommands) {
        if (!c.CliWords) continue;
        const QStringList words = QString::fromLatin1(c.CliWords).split(u' ');
        if (words.size() > args.size() || words.size() <= bestLength) continue;
        if (std::equal(words.begin(), words.end(), args.begin())) {
            best = &c;
            bestLength = words.size();
        }
    }
    return best;
}

std::vector<const TCommandInfo*> ToolBarCommands() {
    std::vector<const TCommandInfo*> tools;
    for (const TCommandInfo& c : kCommands)
        if (c.Tool.Name) tools.push_back(&c);
    std::sort(tools.begin(), tools.end(),
              [](auto* a, auto* b) { return a->Tool.Position < b->Tool.Position; });
    return tools;
}

QString CommandTitle(TCommandId id) {
    QString title = QString::fromLatin1(CommandInfo(id).Caption);
    title.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    title.remove(u'&');
    title.replace(u'\x01', u'&');
    while (title.endsWith(u'.'))
        title.chop(1);
    return title.trimmed();
}

QStringList CliWordsOf(TCommandId id) {
    const char* words = CommandInfo(id).CliWords;
    return words ? QString::fromLatin1(words).split(u' ') : QStringList();
}

bool IsCycleCommand(TCommandId id) {
    const TCommandInfo& c = CommandInfo(id);
    return c.Parent == TCommandId::ProcessingMenu && c.Rule != R::None;
}

QString StatusName(TCommandId id) {
    // "MnuPayPeriod" -> "pay-period"
    const QString name = QString::fromLatin1(CommandInfo(id).Name).mid(3);
    QString words;
    for (QChar ch : name) {
        if (ch.isUpper() && !words.isEmpty()) words += u'-';
        words += ch.toLower();
    }
    return words;
}

TCommandContext CommandContextOf(const TCompanyRec& company, const TCycleCounts& counts,
                                 const QString& employeeFile, const TCycleFolders& folders) {
    TCommandContext c;
    c.ClientFileOpen = true;
    c.PayrollPosted = company.PayrollPosted;
    c.PayDateValid = IsValidDate(company.PayDate);
    c.PayPeriodCount = company.PayPeriodCount;
    c.Counts = counts;
    c.FileKinds = FileKindsOf(employeeFile, folders);
    return c;
}

TCommandContext CommandContextOf(TDataModule& dm, const TProgramPaths& paths) {
    if (!dm.ClientFileOpen) return {};
    return CommandContextOf(dm.CompanyRec, CountCycle(dm), dm.CurrentFileName,
                            CycleFoldersOf(paths));
}

TCommandContext CommandContextOf(TProgram& program) {
    TCommandContext c = CommandContextOf(program.Data(), program.Paths());
    c.StatePaymentAddress = c.ClientFileOpen && !IsBlank(program.Session().StatePaymentURL);
    return c;
}

TAvailability CommandAvailability(TCommandId id, const TCommandContext& context,
                                  TCommandSurface surface) {
    const TCommandInfo& info = CommandInfo(id);
    if (!info.Built)
        return {TUnavailable::NotBuilt,
                QStringLiteral("%1 is not available in this edition yet.").arg(CommandTitle(id))};
    const auto refuse = [&](TUnavailable why, const QString& reason) {
        return TAvailability{
            why, QStringLiteral("%1 is not available: %2.").arg(CommandTitle(id), reason)};
    };
    if (info.NeedsFile && !context.ClientFileOpen)
        return refuse(TUnavailable::NoFile, QStringLiteral("no client file is open"));
    if (!context.ClientFileOpen) return {};
    const QString cycle = RuleRefusal(info.Rule, context);
    if (!cycle.isEmpty()) return refuse(TUnavailable::Cycle, cycle);
    TFileKinds withheld = info.WithheldIn;
    if (surface == TCommandSurface::ToolBar) withheld |= info.Tool.AlsoWithheldIn;
    if (id == Id::Express)
        for (TCommandId step : kExpressChain)
            withheld |= CommandInfo(step).WithheldIn;
    if (const TFileKinds kinds = context.FileKinds & withheld)
        return refuse(TUnavailable::FileKind, FileKindRefusal(kinds));
    return {};
}
