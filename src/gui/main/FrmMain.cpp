#include "gui/main/FrmMain.h"

#include "core/data/CompanyRules.h"
#include "core/filings/DueDates.h"
#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/Posting.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/W4Report.h"
#include "core/shell/Captions.h"
#include "core/shell/ClientFileCommands.h"
#include "core/shell/Commands.h"
#include "core/shell/ExpressChain.h"
#include "core/shell/Program.h"
#include "core/shell/StartupRules.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "gui/checks/FrmCheck.h"
#include "gui/checks/FrmPayCheckGen.h"
#include "gui/data/FrmCity.h"
#include "gui/data/FrmCompany.h"
#include "gui/data/FrmEmployee.h"
#include "gui/data/FrmFederal.h"
#include "gui/data/FrmPreparer.h"
#include "gui/data/FrmState.h"
#include "gui/forms/Frm940.h"
#include "gui/forms/Frm941.h"
#include "gui/forms/Frm944.h"
#include "gui/forms/FrmW2.h"
#include "gui/forms/FrmW3.h"
#include "gui/forms/FrmScheduleB.h"
#include "gui/main/DuePanel.h"
#include "gui/main/TaskLink.h"
#include "gui/main/WindowHelp.h"
#include "gui/payroll/FrmManual.h"
#include "gui/payroll/FrmPayPeriod.h"
#include "gui/payroll/FrmPostPayrollDlg.h"
#include "gui/payroll/FrmPriorPayPeriods.h"
#include "gui/payroll/FrmRecurring.h"
#include "gui/payroll/FrmW4.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/reports/ReportMenu.h"
#include "gui/shell/FrmAbout.h"
#include "gui/shell/FrmHelp.h"
#include "gui/shell/FrmNewFileDlg.h"
#include "gui/shell/FrmPassword.h"
#include "gui/shell/FrmScaling.h"
#include "gui/shell/ProductIcon.h"
#include "gui/shell/Styles.h"
#include "gui/widgets/FrmMsgWin.h"
#include "gui/widgets/ShellOpen.h"
#include "gui/yearend/FrmBackup.h"
#include "gui/yearend/FrmRestore.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

const QString TFrmMain::ExpressNothingProcessed =
    QStringLiteral("No employees have been processed.~Express Processing terminated.");

namespace {

QString NameOf(TCommandId id) {
    return QString::fromLatin1(CommandInfo(id).Name);
}

// The command whose window does the work of a due item.
TCommandId CommandOf(TDueAction action) {
    switch (action) {
    case TDueAction::TaxLiabilities:
        return TCommandId::TaxLiabilities;
    case TDueAction::Form941:
        return TCommandId::Form941;
    case TDueAction::Form940:
        return TCommandId::Form940;
    case TDueAction::FormW2:
        return TCommandId::FormW2;
    case TDueAction::FormW3:
        return TCommandId::FormW3;
    case TDueAction::Form1095C:
        return TCommandId::Form1095C;
    case TDueAction::Form1094C:
        return TCommandId::Form1094C;
    case TDueAction::FormNJ927:
        return TCommandId::FormNJ927;
    case TDueAction::FormNJW3:
        return TCommandId::FormNJW3;
    }
    return TCommandId::None;
}

// The tool bar's pictures, by the names the command table gives them.
struct TToolGlyph {
    const char* Name;
    QStyle::StandardPixmap Pixmap;
    bool Dark = false; // drawn in black: painted in the style's text colour
};

TToolGlyph ToolGlyph(const char* glyph) {
    static const TToolGlyph glyphs[] = {
        {"open", QStyle::SP_DialogOpenButton},
        {"new", QStyle::SP_FileIcon},
        {"save", QStyle::SP_DialogSaveButton},
        {"drive", QStyle::SP_DriveHDIcon},
        {"reload", QStyle::SP_BrowserReload},
        {"forward", QStyle::SP_MediaSeekForward, true},
        {"details", QStyle::SP_FileDialogDetailedView},
        {"play", QStyle::SP_MediaPlay, true},
        {"contents", QStyle::SP_FileDialogContentsView},
        {"list", QStyle::SP_FileDialogListView},
        {"yes", QStyle::SP_DialogYesButton},
        {"apply", QStyle::SP_DialogApplyButton},
        {"help", QStyle::SP_DialogHelpButton},
    };
    for (const auto& g : glyphs)
        if (qstrcmp(g.Name, glyph) == 0) return g;
    return {glyph, QStyle::SP_FileIcon};
}

// The style's own disabled glyphs of its dark icons look as enabled as the
// others; a faded copy shows at a glance which tool buttons are off.
QIcon ToolIcon(const QIcon& glyph, QSize size, const QColor& tint) {
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        QPixmap normal = glyph.pixmap(size, scale);
        if (tint.isValid()) {
            QPainter tinter(&normal);
            tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tinter.fillRect(normal.rect(), tint);
        }
        QPixmap faded(normal.size());
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(faded, QIcon::Disabled);
    }
    return icon;
}

// The tool buttons' glyphs in the window's style; black glyphs would vanish
// on a dark one.
template <typename TActions> void PaintToolIcons(const QWidget* window, const TActions& actions) {
    const QSize iconSize(22, 22);
    for (const TCommandInfo* c : ToolBarCommands()) {
        const TToolGlyph glyph = ToolGlyph(c->Tool.Glyph);
        const QColor tint = glyph.Dark ? window->palette().color(QPalette::ButtonText) : QColor();
        if (QAction* action = actions.value(QString::fromLatin1(c->Tool.Name)))
            action->setIcon(ToolIcon(window->style()->standardIcon(glyph.Pixmap), iconSize, tint));
    }
}

const QString kFileFilter = QStringLiteral("Salvora Files (*.P25)");

const QString kStylesNote = QStringLiteral(
    "Start the program and click Tools/Styles prior to opening a Client file. If there is an "
    "open Client file then click File/Close Employer File to close it. Once a Style has been "
    "selected click File/Preparer and examine the Preparer window, if you like the Style, you "
    "are all done, if not, repeat the process.~~Note: Opening a Client file and then setting "
    "styles, will cause the Client file to be closed and re-opened each time you set a Style, "
    "as the Program requires a re-start each time a Style is selected. While this is not "
    "harmful, it does take extra processing time.");

const char* const kNoClientLines[] = {
    "There is no client file open",
    "To create a new client, select New from the File menu.",
    "To open an existing client, select Open from the File menu.",
};

// The message window while Backup and Restore copy the client's files.
TCopyNotice MsgWinNotice() {
    return [](const QString& text) -> std::unique_ptr<QObject> {
        auto window = std::make_unique<TFrmMsgWin>();
        window->Show(ApplicationTitle(), text);
        return window;
    };
}

// Puts the current directory back to the program folder when a command ends,
// whatever a file dialog did to it.
class TProgramFolderGuard {
public:
    explicit TProgramFolderGuard(const TProgramPaths& paths) : FPaths(paths) {}
    ~TProgramFolderGuard() { FPaths.EnterProgramFolder(); }
    TProgramFolderGuard(const TProgramFolderGuard&) = delete;
    TProgramFolderGuard& operator=(const TProgramFolderGuard&) = delete;

private:
    const TProgramPaths& FPaths;
};

} // namespace

TFrmMain::TFrmMain(TProgram& program, QWidget* parent) : QMainWindow(parent), FProgram(program) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowIcon(ProductIcon());
    RegisterCommands();
    BuildMenus();
    BuildToolBar();
    BuildClientArea();
    BuildStylesMenu();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { ShowHelp(1); });
    qApp->installEventFilter(
        new TWindowHelpKeys([this](const QString& page) { ShowHelpPage(page); }, this));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(qMin(1180, area.width()), qMin(760, area.height()));
        move(area.center() - rect().center());
        // The windows are designed for 1280 x 800; on a screen of about that
        // size the main window takes all of it.
        if (area.width() <= 1366 || area.height() <= 800) {
            setGeometry(area);
            setWindowState(Qt::WindowMaximized);
        }
    }
    RefreshWindow();
}

TFrmMain::~TFrmMain() = default;

// ---- building ----

void TFrmMain::RegisterCommands() {
    using Id = TCommandId;
    const auto help = [this](int topic) { ShowHelp(topic); };
    // Every built item of the command table has its handler here, and no
    // other command has one.
    FCommands = {
        {Id::Open, [this] { CmdOpen(); }},
        {Id::New, [this] { CmdNew(); }},
        {Id::SaveAs, [this] { CmdSaveAs(); }},
        {Id::Backup,
         [this] {
             TFrmBackup::Execute(FProgram.Data(), FProgram.Settings(), this, MsgWinNotice());
         }},
        {Id::Restore,
         [this] {
             TFrmRestore::Execute(FProgram.Data(), FProgram.Settings(), FProgram.Paths(), this,
                                  MsgWinNotice());
         }},
        {Id::Close, [this] { CmdClose(); }},
        {Id::Company, [this] { CmdCompany(false); }},
        {Id::Federal,
         [this] {
             TFrmFederal::Execute(FProgram.Data().FederalRec,
                                  {FProgram.Paths().UserFederalTableFile(), FProgram.Maintainer(),
                                   FProgram.Session().ScalingPct},
                                  this);
         }},
        {Id::State, [this, help] { TFrmState::Execute(FProgram.Data(), this, help); }},
        {Id::City, [this, help] { TFrmCity::Execute(FProgram.Data(), this, help); }},
        {Id::Employees, [this] { CmdEmployees(); }},
        {Id::Preparer,
         [this, help] {
             if (TFrmPreparer::Execute(FProgram.PreparerRec, FProgram.Settings().Native(), this,
                                       help))
                 FProgram.Settings().Sync();
         }},
        {Id::Exit, [this] { close(); }},
        {Id::Express, [this] { MnuExpressClick(); }},
        {Id::PayPeriod, [this] { CmdPayPeriod(); }},
        {Id::Automatic,
         [this] {
             const TAutoRunResult run = RunAutomatic(FProgram.Data());
             if (run.Ran && run.Processed > 0)
                 MsgBox(AutoRunReport(run), {}, mb::OK | mb::IconInformation);
         }},
        {Id::Cancel, [this] { CancelPayroll(FProgram.Data()); }},
        {Id::ManualEntry, [this] { CmdManualEntry(); }},
        {Id::Checks, [this] { TFrmCheck::Execute(CheckContext(), this); }},
        {Id::Posting, [this] { CmdPosting(); }},
        {Id::CloseMonth, [this] { CloseMonth(FProgram.Data()); }},
        {Id::CloseQuarter,
         [this] { CloseQuarter(FProgram.Data(), FProgram.Paths().QuarterlyFolder()); }},
        {Id::PayFederal, [this] { OpenWebAddress(FProgram.Session().FederalPaymentURL); }},
        {Id::PayState, [this] { OpenWebAddress(FProgram.Session().StatePaymentURL); }},
        {Id::PaySetup, [this] { CmdCompany(true); }},
        {Id::PriorPeriods,
         [this] {
             TFrmPriorPayPeriods window(FProgram.Data(), this);
             window.exec();
         }},
        {Id::CheckGenerator, [this] { TFrmPayCheckGen::Execute(CheckContext(), this); }},
        {Id::Recurring, [this] { CmdRecurring(); }},
        {Id::WindowScaling, [this] { CmdScaling(); }},
        {Id::Password, [this, help] { TFrmPassword::Execute(FProgram.Data(), this, help); }},
        {Id::Form940, [this, help] { TFrm940::Execute(FProgram, help, this); }},
        {Id::Form941, [this] { TFrm941::Execute(FProgram, this); }},
        {Id::Form944, [this] { TFrm944::Execute(FProgram, this); }},
        {Id::FormW2, [this, help] { TFrmW2::Execute(FProgram, help, this); }},
        {Id::FormW3, [this, help] { TFrmW3::Execute(FProgram, help, this); }},
        {Id::ScheduleB, [this] { TFrmScheduleB::Execute(FProgram, this); }},
        {Id::Contents, [this] { ShowHelp(1); }},
        {Id::DirectDeposit, [this] { ShowHelp(47); }},
        {Id::TechSupport, [this] { ShowHelpPage(TechSupportHelpPage); }},
        {Id::About, [this] { CmdAbout(); }},
        {Id::StylesNote, [this] { CmdStylesNote(); }},
    };
    // File > Print Setup, File > Print and Processing > Reports.
    for (auto& [id, run] : ReportMenuCommands(FProgram, this, help))
        FCommands.emplace(id, std::move(run));
}

std::vector<TCommandId> TFrmMain::HandledCommands() const {
    std::vector<TCommandId> ids;
    for (const auto& command : FCommands)
        ids.push_back(command.first);
    return ids;
}

void TFrmMain::BuildMenus() {
    for (const TCommandInfo& e : Commands()) {
        const QString name = QString::fromLatin1(e.Name);
        QMenu* parent = e.Parent != TCommandId::None ? FMenus.value(NameOf(e.Parent)) : nullptr;
        switch (e.Kind) {
        case TCommandKind::LinkOnly:
            break;
        case TCommandKind::Separator:
            parent->addSeparator();
            break;
        case TCommandKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(QString::fromLatin1(e.Caption))
                                 : menuBar()->addMenu(QString::fromLatin1(e.Caption));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menu->setToolTipsVisible(true);
            menu->installEventFilter(this);
            connect(menu, &QMenu::hovered, this, [this](QAction* a) { FHoveredItem = a; });
            FMenus.insert(name, menu);
            FActions.insert(name, menu->menuAction());
            break;
        }
        case TCommandKind::Item: {
            QAction* action = parent->addAction(QString::fromLatin1(e.Caption));
            action->setObjectName(name);
            action->setProperty("HelpContext", e.HelpContext);
            if (e.Shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(e.Shortcut)));
            }
            connect(action, &QAction::triggered, this, [this, id = e.Id] { RunCommand(id); });
            FActions.insert(name, action);
            break;
        }
        }
    }
    QMenu* recent = FMenus.value(NameOf(TCommandId::RecentMenu));
    for (int n = 0; n < TRecentFiles::Count; ++n) {
        QAction* action = recent->addAction(QString());
        action->setObjectName(QStringLiteral("MnuMRU%1").arg(n));
        connect(action, &QAction::triggered, this, [this, n] {
            try {
                CmdRecent(n);
            } catch (const ECustomException& e) {
                MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
            }
            RefreshWindow();
        });
        FRecent[n] = action;
    }
    connect(FMenus.value(NameOf(TCommandId::TaxFormsMenu)), &QMenu::aboutToShow, this,
            &TFrmMain::UpdateTaxMenus);
    connect(FMenus.value(NameOf(TCommandId::TaxPaymentsMenu)), &QMenu::aboutToShow, this,
            &TFrmMain::UpdateTaxMenus);
}

void TFrmMain::BuildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize iconSize(22, 22);
    bar->setIconSize(iconSize);
    for (const TCommandInfo* c : ToolBarCommands()) {
        const TToolButtonInfo& b = c->Tool;
        const QString name = QString::fromLatin1(b.Name);
        if (b.GroupStart) bar->addSeparator();
        QAction* action = bar->addAction(QString::fromLatin1(b.Label));
        action->setObjectName(name);
        action->setToolTip(QString::fromLatin1(b.Hint));
        bar->widgetForAction(action)->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, id = c->Id] { RunCommand(id); });
        FActions.insert(name, action);
    }
    PaintToolIcons(this, FActions);
}

void TFrmMain::BuildClientArea() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FMessagePanel = new QWidget(central);
    FMessagePanel->setObjectName(QStringLiteral("MessagePanel"));
    auto* message = new QVBoxLayout(FMessagePanel);
    message->addStretch();
    for (const char* line : kNoClientLines) {
        auto* label = new QLabel(QString::fromLatin1(line), FMessagePanel);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSizeF(f.pointSizeF() * (line == kNoClientLines[0] ? 1.6 : 1.15));
        f.setBold(line == kNoClientLines[0]);
        label->setFont(f);
        message->addWidget(label);
        message->addSpacing(8);
    }
    message->addStretch();
    layout->addWidget(FMessagePanel, 1);

    FLinkPanel = new QScrollArea(central);
    FLinkPanel->setObjectName(QStringLiteral("LinkPanel"));
    FLinkPanel->setWidgetResizable(true);
    FLinkPanel->setFrameShape(QFrame::NoFrame);
    auto* links = new QWidget;
    links->setObjectName(QStringLiteral("LinkArea"));
    links->setAttribute(Qt::WA_StyledBackground);
    links->setStyleSheet(QStringLiteral("#LinkArea { background: black; }"));
    auto* grid = new QGridLayout(links);
    grid->setContentsMargins(48, 28, 48, 28);
    grid->setHorizontalSpacing(72);
    grid->setVerticalSpacing(7);
    auto* heading = new QLabel(QStringLiteral("What would you like to do?"), links);
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.5);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setStyleSheet(QStringLiteral("color: white;"));
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->setRowMinimumHeight(1, 12);
    int lastRow = 2;
    for (const TCommandInfo& c : Commands()) {
        const TTaskLinkInfo& l = c.Link;
        if (l.Tag == 0) continue;
        auto* link = new TTaskLink(l.Tag, QString::fromLatin1(l.Caption), links);
        QFont lf = link->font();
        lf.setPointSizeF(lf.pointSizeF() * 1.1);
        link->setFont(lf);
        link->OnClick = [this, id = c.Id] { RunCommand(id); };
        grid->addWidget(link, 2 + l.Row, l.Column);
        lastRow = qMax(lastRow, 2 + l.Row);
        FLinks.append(link);
    }
    FDuePanel = new TDuePanel(links);
    FDuePanel->OnOpen = [this](TDueAction action) { RunCommand(CommandOf(action)); };
    FDuePanel->Available = [this](TDueAction action, QString& reason) {
        const TAvailability a = CommandAvailability(CommandOf(action), FContext);
        reason = a.Reason;
        return a.Available();
    };
    grid->setRowMinimumHeight(lastRow + 1, 24);
    grid->addWidget(FDuePanel, lastRow + 2, 0, 1, 2);
    grid->setRowStretch(lastRow + 3, 1);
    grid->setColumnStretch(2, 1);
    FLinkPanel->setWidget(links);
    layout->addWidget(FLinkPanel, 1);

    FCurFilePanel = new QLabel(central);
    FCurFilePanel->setObjectName(QStringLiteral("CurFilePanel"));
    FCurFilePanel->setTextFormat(Qt::PlainText);
    FCurFilePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FCurFilePanel->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(FCurFilePanel);
    setCentralWidget(central);
}

void TFrmMain::BuildStylesMenu() {
    QMenu* menu = FMenus.value(NameOf(TCommandId::StylesMenu));
    FStyleGroup = new QActionGroup(this);
    FStyleGroup->setExclusive(true);
    const QString active = FProgram.Session().StyleName;
    if (!Styles::Apply(active)) FProgram.Session().StyleName = Styles::Active();
    for (const QString& name : Styles::Names()) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("MnuStyle ") + name);
        action->setCheckable(true);
        action->setChecked(name.compare(Styles::Active(), Qt::CaseInsensitive) == 0);
        FStyleGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] {
            QString style = action->text();
            style.remove(u'&');
            ChangeStyle(style);
        });
    }
}

// ---- state ----

QAction* TFrmMain::Action(const QString& name) const {
    return FActions.value(name);
}

QMenu* TFrmMain::Menu(const QString& name) const {
    return FMenus.value(name);
}

TTaskLink* TFrmMain::Link(int tag) const {
    for (TTaskLink* link : FLinks)
        if (link->Tag() == tag) return link;
    return nullptr;
}

void TFrmMain::RefreshWindow() {
    TDataModule& dm = FProgram.Data();
    const bool open = dm.ClientFileOpen;

    const TMainCaption caption =
        open ? ClientFileCaption(dm.CompanyRec.Name.Str(), dm.CurrentFileName)
             : NoClientFileCaption();
    setWindowTitle(caption.Caption);
    // A label shows its text as it is; the doubling only keeps menus from
    // reading "&" as a shortcut mark.
    QString panel = caption.FilePanel;
    FCurFilePanel->setText(panel.replace(QStringLiteral("&&"), QStringLiteral("&")));

    // Menus, tool buttons and task links ask the same rule, and a command
    // that is withheld says why.
    FContext = CommandContextOf(FProgram);
    const TCommandContext& context = FContext;
    for (const TCommandInfo& c : Commands()) {
        if (c.Kind == TCommandKind::Separator) continue;
        const TAvailability menu = CommandAvailability(c.Id, context);
        if (QAction* action = Action(QString::fromLatin1(c.Name))) {
            action->setEnabled(menu.Available());
            action->setToolTip(menu.Reason);
        }
        if (c.Tool.Name) {
            const TAvailability tool = CommandAvailability(c.Id, context, TCommandSurface::ToolBar);
            const QString hint = QString::fromLatin1(c.Tool.Hint);
            QAction* button = Action(QString::fromLatin1(c.Tool.Name));
            button->setEnabled(tool.Available());
            button->setToolTip(tool.Available() ? hint : hint + u'\n' + tool.Reason);
        }
        if (c.Link.Tag != 0) Link(c.Link.Tag)->SetAvailable(menu.Available(), menu.Reason);
    }
    UpdateTaxMenus();
    UpdateRecentMenu();
    if (open) {
        const QDate asOf = FDueAsOf.isValid() ? FDueAsOf : QDate::currentDate();
        FDuePanel->Show(NextDueItems(DueItems(DueFactsOf(dm), asOf), asOf), asOf);
    }
    FMessagePanel->setVisible(!open);
    FLinkPanel->setVisible(open);
}

void TFrmMain::SetDueAsOf(const QDate& asOf) {
    FDueAsOf = asOf;
    RefreshWindow();
}

void TFrmMain::UpdateTaxMenus() {
    TDataModule& dm = FProgram.Data();
    const bool nj =
        dm.ClientFileOpen && StateCode(dm.CompanyRec.CurrentStateNum) == QLatin1String("NJ");
    for (TCommandId id : {TCommandId::FormNJ927, TCommandId::FormNJW3})
        Action(NameOf(id))->setVisible(nj);
    // The payment address may have been set since the last refresh.
    FContext.StatePaymentAddress =
        FContext.ClientFileOpen && !IsBlank(FProgram.Session().StatePaymentURL);
    const TAvailability payState = CommandAvailability(TCommandId::PayState, FContext);
    Action(NameOf(TCommandId::PayState))->setEnabled(payState.Available());
    Action(NameOf(TCommandId::PayState))->setToolTip(payState.Reason);
}

void TFrmMain::UpdateRecentMenu() {
    const TRecentFiles::TMenu menu = FProgram.Session().RecentFiles().Menu();
    Action(NameOf(TCommandId::RecentMenu))->setEnabled(menu.Enabled);
    for (int n = 0; n < TRecentFiles::Count; ++n) {
        FRecent[n]->setText(menu.Items[n].Caption);
        FRecent[n]->setVisible(menu.Items[n].Visible);
    }
}

// ---- commands ----

void TFrmMain::RunCommand(TCommandId id) {
    const auto command = FCommands.find(id);
    if (command == FCommands.end()) return;
    QAction* action = Action(NameOf(id));
    if (action && !action->isEnabled()) return;
    try {
        command->second();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()), QString(), mb::OK | mb::IconError);
    }
    RefreshWindow();
}

void TFrmMain::OpenCommandLine(const QStringList& arguments) {
    const QString file = CommandLineFileToOpen(arguments);
    if (file.isEmpty()) return;
    try {
        ClientFileCommands::OpenClientFileSet(FProgram.Data(), file);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
    }
    RefreshWindow();
}

void TFrmMain::CmdOpen() {
    TProgramFolderGuard folder(FProgram.Paths());
    QString file;
    if (!Prompt().SelectFile(
            {QStringLiteral("Open Salvora File"), FProgram.Paths().DataFolder(), {}, kFileFilter},
            file))
        return;
    if (ClientFileCommands::OpenClientFile(FProgram.Data(), file)) CheckCompanyData(true);
}

void TFrmMain::CmdNew() {
    QString name;
    if (!TFrmNewFileDlg::Ask(this, name)) return;
    if (!ClientFileCommands::NewClientFile(FProgram.Data(), FProgram.Paths().DataFolder(), name))
        return;
    // A new client is set up window after window: the employer, its state,
    // its cities, then the employees.
    RefreshWindow();
    const auto help = [this](int topic) { ShowHelp(topic); };
    TDataModule& dm = FProgram.Data();
    const auto unfinished = TFrmCompany::ExecuteForNewClient(
        dm, FProgram.Session(), FProgram.Session().ScalingPct, this, help);
    if (unfinished == ClientFileCommands::TUnfinishedClient::Remove)
        ClientFileCommands::RemoveClientFileSet(dm);
    if (unfinished) {
        RefreshWindow();
        return;
    }
    TFrmState::ExecuteOnCompanyState(FProgram.Data(), this, help);
    TFrmCity::Execute(FProgram.Data(), this, help);
    CmdEmployees();
}

void TFrmMain::CmdSaveAs() {
    TProgramFolderGuard folder(FProgram.Paths());
    QString file;
    if (!Prompt().SelectFile({QStringLiteral("Save Salvora File As"),
                              FProgram.Paths().DataFolder(),
                              {},
                              kFileFilter,
                              true},
                             file))
        return;
    ClientFileCommands::SaveClientFileAs(FProgram.Data(), file);
}

void TFrmMain::CmdClose() {
    ClientFileCommands::CloseClientFile(FProgram.Data());
}

void TFrmMain::CmdRecent(int n) {
    if (ClientFileCommands::OpenRecentFile(FProgram.Data(),
                                           FProgram.Session().RecentFiles().Entry(n)))
        CheckCompanyData(false);
}

void TFrmMain::CmdCompany(bool urlSetupMode) {
    TFrmCompany::Execute(FProgram.Data(), FProgram.Session(), urlSetupMode,
                         FProgram.Session().ScalingPct, this,
                         [this](int topic) { ShowHelp(topic); });
}

void TFrmMain::CmdEmployees() {
    TFrmEmployee::Execute(
        FProgram.Data(), this, FProgram.Session().ScalingPct, FProgram.Paths().SampleFile(),
        [this](int topic) { ShowHelp(topic); },
        [this](TEmployeeRec& entries) { return CmdFormW4(entries); });
}

bool TFrmMain::CmdFormW4(TEmployeeRec& entries) {
    return TFrmW4::Execute(
        entries,
        [this](const TEmployeeRec& certificate) {
            TReportProject project(FProgram.Paths().ReportProjectFile());
            TReportSystem rs;
            W4Report::Configure(rs, project, certificate, FProgram.Data().CompanyRec,
                                &FProgram.Settings());
            PreviewReport(rs);
        },
        FProgram.Session().ScalingPct, this);
}

void TFrmMain::PreviewReport(TReportSystem& rs) {
    TReportDocument doc;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        doc = rs.Generate();
    } catch (const ECustomException& e) {
        QGuiApplication::restoreOverrideCursor();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    TFrmReportPreview::Show(rs, std::move(doc), FProgram.InputFiles(), this);
}

void TFrmMain::CmdRecurring() {
    TDataModule& dm = FProgram.Data();
    const bool restricted = SameFile(dm.CurrentFileName, FProgram.Paths().SampleFile()) ||
                            IsValidDate(dm.CompanyRec.PayDate);
    TFrmRecurring::Execute(dm, {true, restricted, [this](int topic) { ShowHelp(topic); }}, this);
}

bool TFrmMain::CmdPayPeriod() {
    TDataModule& dm = FProgram.Data();
    dm.CheckNotBrowseMode();
    return TFrmPayPeriod::Execute(
        dm,
        {[this](TCommandId id) { RunCommand(id); },
         [this](TCommandId id) { return Action(NameOf(id))->isEnabled(); }},
        this);
}

TCheckWindowContext TFrmMain::CheckContext() {
    return {FProgram.Data(), &FProgram.Settings(), FProgram.Paths().ReportProjectFile(),
            FProgram.InputFiles(), [this](int topic) { ShowHelp(topic); }};
}

void TFrmMain::MnuExpressClick() {
    TDataModule& dm = FProgram.Data();
    // Each step is the menu command itself; a failure stops the run where it
    // happened and what was done stays done.
    const auto step = [this](TCommandId id) {
        FCommands.at(id)();
        RefreshWindow();
    };
    const bool stored = CmdPayPeriod();
    RefreshWindow();
    if (!stored || !IsValidDate(dm.CompanyRec.PayDate)) return;
    for (TCommandId id : ExpressChain()) {
        if (id == TCommandId::PayPeriod) continue;
        if (id == TCommandId::ReportStandard && CountProcessedEmployees(dm) == 0) {
            MsgBox(ExpressNothingProcessed, {}, mb::OK | mb::IconError);
            return;
        }
        step(id);
    }
}

void TFrmMain::CmdManualEntry() {
    TDataModule& dm = FProgram.Data();
    dm.CheckNotBrowseMode();
    const bool sample =
        dm.CurrentFileName.compare(FProgram.Paths().SampleFile(), Qt::CaseInsensitive) == 0;
    TFrmManual::Execute(dm, sample,
                        {[this] { CmdEmployees(); }, [this](int topic) { ShowHelp(topic); },
                         [this](TReportSystem& rs) { PreviewReport(rs); }, &FProgram.Settings()},
                        this);
}

void TFrmMain::CmdPosting() {
    Posting::TOptions options;
    options.BackupFolder = FProgram.Paths().BackupFolder();
    options.Confirm = [this] {
        return TFrmPostPayrollDlg::Execute(
            [this] {
                const bool written =
                    TFrmBackup::Execute(FProgram.Data(), FProgram.Settings(), this, MsgWinNotice());
                RefreshWindow();
                return written;
            },
            this);
    };
    options.OnPosted = [this](int month, int day) {
        RefreshWindow();
        ShowReminder(month, day);
    };
    const Posting::TResult posted = Posting::PostPayroll(FProgram.Data(), options);
    if (posted.Posted)
        MsgBox(Posting::PostingReport(posted, FProgram.Data().CompanyRec), {},
               mb::OK | mb::IconInformation);
}

void TFrmMain::CheckCompanyData(bool checkWageBase) {
    TDataModule& dm = FProgram.Data();
    if (!dm.ClientFileOpen) return;
    if (!CompanyRules::IsDataComplete(dm.CompanyRec)) CmdCompany(false);
    if (!checkWageBase) return;
    RefreshWindow();
    const int state = dm.CompanyRec.CurrentStateNum;
    if (dm.ClientFileOpen && state >= 1 && state <= 54 && dm.CompanyRec.UnempMaxWage[state] == 0)
        CmdCompany(false);
}

void TFrmMain::CmdScaling() {
    int pct = FProgram.Session().ScalingPct;
    if (TFrmScaling::Ask(this, pct)) FProgram.Session().ScalingPct = pct;
}

void TFrmMain::CmdAbout() {
    TFrmAbout about(this);
    about.exec();
}

void TFrmMain::CmdStylesNote() {
    MsgBox(kStylesNote, QString(), mb::OK | mb::IconInformation);
}

void TFrmMain::ShowHelp(int topic) {
    HelpWindow().ShowTopic(topic);
}

void TFrmMain::ShowHelpPage(const QString& page) {
    HelpWindow().ShowPage(page);
}

TFrmHelp& TFrmMain::HelpWindow() {
    if (!FHelp) {
        FHelp = new TFrmHelp(FProgram.Paths().ProgramFolder(), this);
        FHelp->setAttribute(Qt::WA_DeleteOnClose);
    }
    FHelp->Present();
    return *FHelp;
}

void TFrmMain::ChangeStyle(const QString& name) {
    TProgramSession& session = FProgram.Session();
    if (name.compare(session.StyleName, Qt::CaseInsensitive) == 0) return;
    TDataModule& dm = FProgram.Data();
    if (dm.ClientFileOpen) {
        session.PendingFileName = dm.CurrentFileName;
        dm.CloseClientFile();
        RefreshWindow();
    }
    Styles::Apply(name);
    PaintToolIcons(this, FActions);
    session.StyleName = Styles::Active();
    for (QAction* action : FStyleGroup->actions())
        action->setChecked(action->text().compare(session.StyleName, Qt::CaseInsensitive) == 0);
    // The new style repaints the window; then it shows the file again.
    ReopenPendingFile();
}

void TFrmMain::ReopenPendingFile() {
    TProgramSession& session = FProgram.Session();
    if (IsBlank(session.PendingFileName)) return;
    TDataModule& dm = FProgram.Data();
    const QString file = session.PendingFileName;
    session.PendingFileName.clear();
    try {
        dm.ReopenClientFile(file);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
    }
    RefreshWindow();
}

// ---- events ----

void TFrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PaintToolIcons(this, FActions); // in the style the program started with
    ReopenPendingFile();
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (!FExited) {
        FExited = true;
        if (FHelp) FHelp->close();
        try {
            FProgram.Exit();
        } catch (const ECustomException& e) {
            MsgBox(e.Message(), QString(), mb::OK | mb::IconError);
        }
    }
    event->accept();
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
    // F1 on a highlighted menu item opens its help topic.
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        const int topic = FHoveredItem ? FHoveredItem->property("HelpContext").toInt() : 0;
        if (auto* menu = qobject_cast<QMenu*>(watched)) menu->close();
        ShowHelp(topic > 0 ? topic : 1);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
