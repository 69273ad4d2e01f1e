#pragma once

#include "core/shell/Commands.h"
#include "gui/checks/CheckWindowContext.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TFrmHelp;
class TProgram;
class TReportSystem;
struct TEmployeeRec;
class TDuePanel;
class TTaskLink;

// The program's main window: menus, tool bar, task links and the panel that
// names the open client file. Every command starts here; the menu state is
// recomputed from the open file after every command.
class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    // The express run's stop when no employee was processed.
    static const QString ExpressNothingProcessed;

    explicit TFrmMain(TProgram& program, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // Opens the client file the command line names, when it is an existing ".P25".
    void OpenCommandLine(const QStringList& arguments);

    // Runs a command as a click on its menu item would.
    void RunCommand(TCommandId id);
    // The commands that have a handler here.
    std::vector<TCommandId> HandledCommands() const;
    // Menu items, menus (their menu action) and tool buttons by name.
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    TTaskLink* Link(int tag) const;
    QLabel* FilePanel() const { return FCurFilePanel; }
    QWidget* MessagePanel() const { return FMessagePanel; }
    QWidget* LinkPanel() const { return FLinkPanel; }
    // The start page's list of what the open client must deposit and file.
    TDuePanel* DuePanel() const { return FDuePanel; }
    // The day that list is judged by; today until one is set.
    void SetDueAsOf(const QDate& asOf);

    // Caption, file panel, enabled items and panels for the open file.
    void RefreshWindow();
    // The style change of the Styles menu.
    void ChangeStyle(const QString& name);
    void ShowHelp(int topic);
    // A help page that has no topic number, by its file name.
    void ShowHelpPage(const QString& page);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFrmHelp& HelpWindow();
    void BuildMenus();
    void BuildToolBar();
    void BuildClientArea();
    void BuildStylesMenu();
    void RegisterCommands();
    void UpdateTaxMenus();
    void UpdateRecentMenu();
    void ReopenPendingFile();

    void CmdOpen();
    void CmdNew();
    void CmdSaveAs();
    void CmdClose();
    void CmdRecent(int n);
    void CmdCompany(bool urlSetupMode);
    void CmdEmployees();
    // True when the dialog stored a pay period.
    bool CmdPayPeriod();
    // The express run: pay period, automatic run, manual entry, the current
    // payroll's reports, checks and posting, one after the other.
    void MnuExpressClick();
    TCheckWindowContext CheckContext();
    void CmdPosting();
    void CmdManualEntry();
    void CmdRecurring();
    // The Form W-4 window over an employee window's entries.
    bool CmdFormW4(TEmployeeRec& entries);
    // Draws a report with the wait cursor into the preview; says why not.
    void PreviewReport(TReportSystem& rs);
    // After a client is opened: an incomplete company record (and, when
    // asked, a state without an unemployment wage base) sends the user to
    // the company window.
    void CheckCompanyData(bool checkWageBase);
    void CmdScaling();
    void CmdAbout();
    void CmdStylesNote();

    TProgram& FProgram;
    QHash<QString, QAction*> FActions;
    QHash<QString, QMenu*> FMenus;
    std::map<TCommandId, std::function<void()>> FCommands;
    std::array<QAction*, 10> FRecent{};
    QList<TTaskLink*> FLinks;
    QActionGroup* FStyleGroup = nullptr;
    QWidget* FMessagePanel = nullptr;
    QScrollArea* FLinkPanel = nullptr;
    QLabel* FCurFilePanel = nullptr;
    TDuePanel* FDuePanel = nullptr;
    QDate FDueAsOf;
    QPointer<TFrmHelp> FHelp;
    QAction* FHoveredItem = nullptr;
    TCommandContext FContext; // of the last refresh
    bool FExited = false;
};
