#include "gui/main/MainMenu.h"

namespace MainMenu {

namespace {

using S = TProcessingMenuState;
constexpr TKind M = TKind::Menu;
constexpr TKind I = TKind::Item;
constexpr TKind Sep = TKind::Separator;

// clang-format off
const TMenuEntry kEntries[] = {
    {M, "MnuFile", nullptr, "&File", nullptr, 0, false, nullptr},
    {I, "MnuOpen", "MnuFile", "&Open...", "Ctrl+O", 2, false, nullptr},
    {I, "MnuNew", "MnuFile", "&New...", "Ctrl+N", 3, false, nullptr},
    {I, "MnuSaveAs", "MnuFile", "Save &As...", "Ctrl+A", 4, true, nullptr},
    {I, "MnuBackup", "MnuFile", "&Backup...", "Ctrl+B", 5, true, nullptr},
    {I, "MnuRestore", "MnuFile", "&Restore...", "Ctrl+R", 6, true, &S::Restore},
    {I, "MnuClose", "MnuFile", "C&lose Employer File", "Ctrl+F4", 50, true, nullptr},
    {Sep, "-", "MnuFile", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuCompany", "MnuFile", "&Company", "Ctrl+C", 7, true, nullptr},
    {I, "MnuFederal", "MnuFile", "&Federal", "Ctrl+F", 0, false, nullptr},
    {I, "MnuState", "MnuFile", "&State", "Ctrl+S", 8, true, nullptr},
    {I, "MnuCity", "MnuFile", "C&ity", "Ctrl+I", 49, true, nullptr},
    {I, "MnuEmployees", "MnuFile", "&Employees", "Ctrl+E", 9, true, nullptr},
    {I, "MnuPreparer", "MnuFile", "Preparer", "Ctrl+P", 52, false, nullptr},
    {Sep, "-", "MnuFile", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintSetup", "MnuFile", "Print Set&up", nullptr, 45, true, nullptr},
    {M, "MnuPrint", "MnuFile", "&Print", nullptr, 16, true, nullptr},
    {I, "MnuPrintRoster", "MnuPrint", "Employee Roster", nullptr, 16, true, &S::PrintRoster},
    {I, "MnuPrintLabels", "MnuPrint", "Employee Labels", nullptr, 16, true, nullptr},
    {Sep, "-", "MnuPrint", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintMtdDetail", "MnuPrint", "Month-to-Date Detailed Report", nullptr, 16, true, &S::PrintMonthToDate},
    {I, "MnuPrintMtdJournal", "MnuPrint", "Month-to-Date Journal Report", nullptr, 16, true, &S::PrintMonthToDate},
    {I, "MnuPrintQtdDetail", "MnuPrint", "Quarter-to-Date Detailed Report", nullptr, 16, true, &S::PrintQuarterToDate},
    {I, "MnuPrintQtdJournal", "MnuPrint", "Quarter-to-Date Journal Report", nullptr, 16, true, &S::PrintQuarterToDate},
    {I, "MnuPrintYtdDetail", "MnuPrint", "Year-to-Date Detailed Report", nullptr, 16, true, &S::PrintYearToDate},
    {I, "MnuPrintYtdJournal", "MnuPrint", "Year-to-Date Journal Report", nullptr, 16, true, &S::PrintYearToDate},
    {Sep, "-", "MnuPrint", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintCustomPeriod", "MnuPrint", "Custom Period Payroll Report", nullptr, 16, true, &S::PrintPostedPeriods},
    {I, "MnuPrintPriorStatements", "MnuPrint", "Prior Earnings Statements", nullptr, 16, true, &S::PrintPostedPeriods},
    {I, "MnuPrintIndividual", "MnuPrint", "Individual Employee Reports", nullptr, 16, true, &S::PrintPostedPeriods},
    {Sep, "-", "MnuPrint", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintUnemployment", "MnuPrint", "State Unemployment && Disability Tax Report", nullptr, 16, true, &S::PrintQuarterToDate},
    {I, "MnuPrintRegister", "MnuPrint", "Payroll Register Report", nullptr, 16, true, &S::PrintPostedPeriods},
    {Sep, "-", "MnuPrint", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintMtdDept", "MnuPrint", "Month-to-Date Report by Department", nullptr, 16, true, &S::PrintMonthToDate},
    {I, "MnuPrintQtdDept", "MnuPrint", "Quarter-to-Date Report by Department", nullptr, 16, true, &S::PrintQuarterToDate},
    {I, "MnuPrintYtdDept", "MnuPrint", "Year-to-Date Report by Department", nullptr, 16, true, &S::PrintYearToDate},
    {Sep, "-", "MnuPrint", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPrintSaved", "MnuPrint", "Saved Reports", nullptr, 16, true, nullptr},
    {Sep, "-", "MnuFile", nullptr, nullptr, 0, false, nullptr},
    {M, "MnuRecent", "MnuFile", "Recen&t Clients", nullptr, 0, false, nullptr},
    {Sep, "-", "MnuFile", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuExit", "MnuFile", "E&xit", "Ctrl+X", 0, false, nullptr},

    {M, "MnuProcessing", nullptr, "Pr&ocessing", nullptr, 0, true, nullptr},
    {I, "MnuExpress", "MnuProcessing", "&Express", "Alt+E", 17, true, &S::Express},
    {I, "MnuPayPeriod", "MnuProcessing", "Pay Perio&d...", "Alt+D", 18, true, &S::PayPeriod},
    {I, "MnuAutomatic", "MnuProcessing", "&Automatic...", "Alt+A", 19, true, &S::Automatic},
    {I, "MnuCancel", "MnuProcessing", "&Cancel...", "Alt+C", 20, true, &S::Cancel},
    {I, "MnuManualEntry", "MnuProcessing", "&Manual Entry", "Alt+M", 21, true, &S::ManualEntry},
    {M, "MnuReports", "MnuProcessing", "&Reports", nullptr, 0, true, &S::Reports},
    {I, "MnuReportStandard", "MnuReports", "Standard", nullptr, 27, true, &S::Reports},
    {I, "MnuReportJournal", "MnuReports", "Journal", nullptr, 0, true, &S::Reports},
    {I, "MnuReportDepartmental", "MnuReports", "Departmental", nullptr, 0, true, &S::Reports},
    {I, "MnuChecks", "MnuProcessing", "Chec&ks", "Alt+K", 28, true, &S::Checks},
    {I, "MnuPosting", "MnuProcessing", "&Posting...", "Alt+P", 30, true, &S::Posting},
    {Sep, "-", "MnuProcessing", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuCloseMonth", "MnuProcessing", "C&lose Month...", nullptr, 14, true, &S::CloseMonth},
    {I, "MnuCloseQuarter", "MnuProcessing", "Close &Quarter...", nullptr, 15, true, &S::CloseQuarter},
    {Sep, "-", "MnuProcessing", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuTaxLiabilities", "MnuProcessing", "Federal and State Tax Liabilities", "Alt+T", 0, true, &S::TaxLiabilities},
    {M, "MnuTaxPayments", "MnuProcessing", "Electronic &Tax Payments", nullptr, 0, true, nullptr},
    {I, "MnuPayFederal", "MnuTaxPayments", "&Federal", nullptr, 0, true, nullptr},
    {I, "MnuPayState", "MnuTaxPayments", "&State", nullptr, 0, true, nullptr},
    {I, "MnuPaySetup", "MnuTaxPayments", "S&etup", nullptr, 0, true, nullptr},
    {I, "MnuPriorPeriods", "MnuProcessing", "P&rior Payroll Periods", "Alt+R", 0, true, &S::PriorPeriods},

    {M, "MnuTaxForms", nullptr, "Ta&x Forms", nullptr, 0, true, nullptr},
    {I, "MnuForm940", "MnuTaxForms", "Form 94&0", nullptr, 48, true, nullptr},
    {I, "MnuForm941", "MnuTaxForms", "Form 94&1", nullptr, 32, true, nullptr},
    {I, "MnuScheduleB", "MnuTaxForms", "Schedule &B (Form 941)", nullptr, 33, true, nullptr},
    {I, "MnuForm944", "MnuTaxForms", "Form94&4", nullptr, 53, true, nullptr},
    {Sep, "-", "MnuTaxForms", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuFormW2", "MnuTaxForms", "Form W-&2", nullptr, 34, true, nullptr},
    {I, "MnuFormW3", "MnuTaxForms", "Form W-&3", nullptr, 35, true, nullptr},
    {I, "MnuForm1095C", "MnuTaxForms", "Form 109&5-C", nullptr, 0, true, nullptr},
    {I, "MnuForm1094C", "MnuTaxForms", "Form 109&4-C", nullptr, 0, true, nullptr},
    {Sep, "-", "MnuTaxForms", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuFormNJ927", "MnuTaxForms", "Forms &NJ-927/WR-30 Worksheets", nullptr, 51, true, &S::PrintQuarterToDate},
    {I, "MnuFormNJW3", "MnuTaxForms", "N&J-W-3", nullptr, 0, true, &S::PrintYearToDate},

    {M, "MnuTools", nullptr, "Too&ls", nullptr, 0, false, nullptr},
    {I, "MnuCheckGenerator", "MnuTools", "&Check Generator", nullptr, 46, true, nullptr},
    {I, "MnuRecurring", "MnuTools", "&Recurring", nullptr, 37, true, &S::Recurring},
    {I, "MnuEFW2", "MnuTools", "E&FW2 Module", nullptr, 53, true, &S::Efw2Module},
    {I, "MnuTransfer", "MnuTools", "&Transfer", nullptr, 39, false, nullptr},
    {Sep, "-", "MnuTools", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuWindowScaling", "MnuTools", "&Window Scaling", nullptr, 0, false, nullptr},
    {M, "MnuStyles", "MnuTools", "&Styles", nullptr, 0, false, nullptr},
    {Sep, "-", "MnuTools", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuPassword", "MnuTools", "&Password...", nullptr, 44, true, nullptr},

    {M, "MnuHelp", nullptr, "&Help", nullptr, 0, false, nullptr},
    {I, "MnuContents", "MnuHelp", "&Contents", nullptr, 1, false, nullptr},
    {I, "MnuDirectDeposit", "MnuHelp", "&Direct Deposit", nullptr, 47, false, nullptr},
    {Sep, "-", "MnuHelp", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuWebUpdate", "MnuHelp", "&Web Update", nullptr, 0, false, nullptr},
    {I, "MnuTechSupport", "MnuHelp", "&Technical Support", nullptr, 0, false, nullptr},
    {Sep, "-", "MnuHelp", nullptr, nullptr, 0, false, nullptr},
    {I, "MnuAbout", "MnuHelp", "&About Salvora...", nullptr, 0, false, nullptr},
};

const TToolButtonEntry kToolButtons[] = {
    {"BtnOpen", "Open", "Open Existing File", "MnuOpen", false, nullptr, false, QStyle::SP_DialogOpenButton},
    {"BtnNew", "New", "Create New File", "MnuNew", false, nullptr, false, QStyle::SP_FileIcon},
    {"BtnSaveAs", "Save As", "Save File As", "MnuSaveAs", true, nullptr, false, QStyle::SP_DialogSaveButton},
    {"BtnBackup", "Backup", "Backup File", "MnuBackup", true, nullptr, false, QStyle::SP_DriveHDIcon},
    {"BtnRestore", "Restore", "Restore File", "MnuRestore", true, &S::BtnRestore, false, QStyle::SP_BrowserReload},
    {"BtnExpress", "Express", "Express Payroll Processing", "MnuExpress", true, &S::BtnExpress, true, QStyle::SP_MediaSeekForward},
    {"BtnPayPeriod", "Pay Period", "Payroll Period Setup", "MnuPayPeriod", true, &S::BtnPayPeriod, false, QStyle::SP_FileDialogDetailedView},
    {"BtnAutomatic", "Automatic", "Automatic Payroll Processing", "MnuAutomatic", true, &S::BtnAutomatic, false, QStyle::SP_MediaPlay},
    {"BtnManual", "Manual", "Manual Payroll", "MnuManualEntry", true, &S::BtnManual, false, QStyle::SP_FileDialogContentsView},
    {"BtnReports", "Reports", "Print Payroll Reports", "MnuReportStandard", true, &S::BtnReports, false, QStyle::SP_FileDialogListView},
    {"BtnChecks", "Checks", "Print Payroll Checks", "MnuChecks", true, &S::BtnChecks, false, QStyle::SP_DialogYesButton},
    {"BtnPost", "Post", "Post the Payroll", "MnuPosting", true, &S::BtnPost, false, QStyle::SP_DialogApplyButton},
    {"BtnHelp", "Help", "Help", "MnuContents", false, nullptr, true, QStyle::SP_DialogHelpButton},
};

const TTaskLinkEntry kTaskLinks[] = {
    {101, "Save this Client file under a new name", "MnuSaveAs", false, 0},
    {102, "Backup this Client file", "MnuBackup", false, 0},
    {103, "Restore this Client file from a prior Backup", "MnuRestore", false, 0},
    {104, "Edit the Company/Employer data", "MnuCompany", false, 0},
    {105, "Edit the State data", "MnuState", false, 0},
    {106, "Edit or create City data", "MnuCity", false, 0},
    {107, "Edit or create Employees", "MnuEmployees", false, 0},
    {131, "Edit the Preparer data", "MnuPreparer", false, 0},
    {110, "Setup the Printer", "MnuPrintSetup", false, 0},
    {111, "Perform Express Payroll Processing", "MnuExpress", true, 0},
    {112, "Activate a Payroll Period", "MnuPayPeriod", true, 0},
    {113, "Automatically Process a payroll", "MnuAutomatic", true, 0},
    {114, "Cancel a Processed payroll", "MnuCancel", true, 0},
    {115, "Perform Payroll Manual Entry", "MnuManualEntry", true, 0},
    {116, "Print Earnings Statement Report", "MnuReportStandard", true, 0},
    {117, "Print Payroll Checks", "MnuChecks", true, 0},
    {118, "Post a processed payroll", "MnuPosting", true, 0},
    {108, "Close the current Month", "MnuCloseMonth", true, 0},
    {109, "Close the current Quarter", "MnuCloseQuarter", true, 0},
    {133, "View Federal Tax Liabilities", "MnuTaxLiabilities", true, 0},
    {132, "View a Prior Payroll Period", "MnuPriorPeriods", true, 0},
    {119, "Edit or Print Form 940", "MnuForm940", true, 1},
    {121, "Edit or Print Form 941", "MnuForm941", true, 1},
    {122, "Edit or Print Schedule B (Form 941)", "MnuScheduleB", false, 1},
    {134, "Edit or Print Form 944", "MnuForm944", true, 1},
    {123, "Edit or Print Form W-2", "MnuFormW2", false, 1},
    {124, "Edit or Print Form W-3", "MnuFormW3", false, 1},
    {135, "Edit or Print Form 1095-C", "MnuForm1095C", false, 1},
    {136, "Edit or Print Form 1094-C", "MnuForm1094C", false, 1},
    {125, "Setup the Payroll Check Generator", "MnuCheckGenerator", false, 1},
    {126, "Setup Recurring Payroll items", "MnuRecurring", false, 1},
    {138, "Setup and create e-file W-2 (EFW2)", "MnuEFW2", true, 1},
    {127, "Transfer Client files from last year's program", "MnuTransfer", false, 1},
    {128, "Password protect this Client file", "MnuPassword", false, 1},
    {129, "Obtain Help on the Program", "MnuContents", false, 1},
    {130, "Check the Web for Updates", "MnuWebUpdate", false, 1},
    {137, "Setting Styles ...", "LinkStyles", false, 1},
};
// clang-format on

} // namespace

std::span<const TMenuEntry> Entries() {
    return kEntries;
}
std::span<const TToolButtonEntry> ToolButtons() {
    return kToolButtons;
}
std::span<const TTaskLinkEntry> TaskLinks() {
    return kTaskLinks;
}

} // namespace MainMenu
