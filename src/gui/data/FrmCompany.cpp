#include "gui/data/FrmCompany.h"
#include "gui/controls/FieldWidth.h"

#include "core/data/CompanyRec.h"
#include "core/data/CompanyRules.h"
#include "core/data/CompanyTextFields.h"
#include "core/shell/ProgramSession.h"
#include "core/storage/CompanyStore.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldText.h"
#include "gui/controls/FilterEdit.h"
#include "gui/controls/StateEdit.h"
#include "gui/data/CompanyStatePanel.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/ShellOpen.h"
#include "gui/widgets/WindowScaling.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <span>

const QString TFrmCompany::NJStatePaymentURL = QStringLiteral(
    "https://www1.state.nj.us/TYTR_BusinessFilings/jsp/common/Login.jsp?processType=RETURN");

namespace {

// A check box and the controls it enables.
struct TEnabling {
    const char* Check;
    const char* Controls[4];
};

constexpr TEnabling kEnablings[] = {
    {"ForeignAdr", {"ForeignCountry", "BtnViewCountryCodes", "ForeignProvCo", "ForeignZipCode"}},
    {"DirDeposit", {"AccountID"}},
    {"Designee", {"DesigneeName", "DesigneePhone", "DesigneePIN"}},
};

constexpr int kCaptionWidth = 300;

const QColor kUrlSetupColor(255, 255, 0);

QLabel* Caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setWordWrap(true);
    label->setMinimumWidth(kCaptionWidth);
    return label;
}

QFormLayout* NewForm() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

TFrmCompany::TFrmCompany(TDataModule& dm, TProgramSession& session, bool urlSetupMode,
                         int scalingPct, QWidget* parent)
    : QDialog(parent), FDm(dm), FSession(session), FUrlSetupMode(urlSetupMode),
      FBinding(CompanyFieldTable()) {
    setObjectName(QStringLiteral("FrmCompany"));
    setWindowTitle(QStringLiteral("Company/Employer Data"));
    auto* layout = new QVBoxLayout(this);

    FScroll = new QScrollArea(this);
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget(FScroll);
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildCompany());
    auto* middle = new QVBoxLayout;
    middle->addWidget(BuildOptions());
    middle->addStretch();
    auto* right = new QVBoxLayout;
    FPanel = new TCompanyStatePanel(FDm.CompanyRec, page);
    right->addWidget(FPanel);
    right->addStretch();
    // The addresses go under the company's data, where the window has room:
    // beside three columns they would push the state data out of sight.
    auto* urls = new QGroupBox(page);
    auto* urlLayout = new QVBoxLayout(urls);
    urlLayout->addWidget(Caption("Enter the URL for the Electronic Federal Tax Payment System "
                                 "(EFTPS) and the state URL for Electronic Tax Payments:",
                                 urls));
    auto* urlForm = NewForm();
    urlForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    FUrlFederal = new TFilterEdit(urls);
    FUrlFederal->setObjectName(QStringLiteral("URL_EFTPS"));
    FUrlState = new TFilterEdit(urls);
    FUrlState->setObjectName(QStringLiteral("URL_State"));
    FUrlFederal->setMinimumWidth(FieldWidthForChars(FUrlFederal, 40));
    FUrlState->setMinimumWidth(FieldWidthForChars(FUrlState, 40));
    urlForm->addRow(QStringLiteral("Federal"), FUrlFederal);
    urlForm->addRow(QStringLiteral("State"), FUrlState);
    urlLayout->addLayout(urlForm);
    left->addWidget(urls);
    left->addStretch();
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right, 1);
    FScroll->setWidget(page);
    layout->addWidget(FScroll);

    const QList<QPushButton*> buttons = AddFormButtonRow(
        layout, this, {{"BtnClose", "&Close"}, {"BtnCancel", "Ca&ncel"}, {"BtnHelp", "&Help"}});
    FBtnClose = buttons[0];
    FBtnCancel = buttons[1];
    FBtnHelp = buttons[2];
    FBtnCancel->setToolTip(QStringLiteral("Leave the new client unfinished"));
    FBtnCancel->hide();
    FBtnHelp->setToolTip(QStringLiteral("Form Help"));

    FPopup = new QMenu(this);
    FNJReport = FPopup->addAction(QStringLiteral("Run the NJ UI/DI Rate Change Utility Report"));
    FNJReport->setObjectName(QStringLiteral("MnuNJRateChange"));
    for (QWidget* w : {static_cast<QWidget*>(this), page}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
            if (FNJReport->isVisible()) FPopup->exec(w->mapToGlobal(pos));
        });
    }

    for (const auto& f : FBinding.Fields())
        if (auto* check = qobject_cast<TCheckBoxEdit*>(f.Control))
            connect(check, &QLineEdit::textChanged, this, [this] {
                ApplyEnabling();
                Highlight();
            });
        else
            f.Control->installEventFilter(this);
    FState->installEventFilter(this);
    for (QLineEdit* edit : FPanel->Fields())
        edit->installEventFilter(this);

    auto* enterAsTab = new TEnterAsTab(this);
    enterAsTab->SetParentForm(this);
    FPanel->TakeAltKeys(this);
    connect(FPanel, &TCompanyStatePanel::StateChanged, this, [this] {
        UpdatePopup();
        Highlight();
    });
    connect(FNJReport, &QAction::triggered, this, [this] { RunNJReport(); });
    connect(FBtnCountryCodes, &QPushButton::clicked, this, [this] { ViewCountryCodes(); });
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(HelpContext); });
    resize(1240, 720);
    ApplyWindowScaling(this, scalingPct);
}

namespace {

// Adds a row per field to form and binds it; masked edits are also listed.
void AddTextFields(QFormLayout* form, QWidget* parent, TRecordBinding& binding,
                   std::span<const TCompanyTextField> fields, std::vector<QLineEdit*>& maskEdits,
                   TStateEdit*& stateBox) {
    for (const TCompanyTextField& f : fields) {
        if (f.MaxLength == TCompanyTextField::StateBox) {
            stateBox = new TStateEdit(parent);
            stateBox->setObjectName(QLatin1String(f.Field));
            form->addRow(QLatin1String(f.Label), stateBox);
            continue;
        }
        QLineEdit* edit;
        if (f.MaxLength == TCompanyTextField::Masked) {
            edit = new QLineEdit(parent);
            edit->setInputMask(QLatin1String(f.Chars));
            edit->setFixedWidth(FieldWidthFor(edit, QStringLiteral("999-999-99999")));
            maskEdits.push_back(edit);
        } else {
            auto* filter = new TFilterEdit(parent);
            filter->SetValidChars(QLatin1String(f.Chars));
            filter->setMaxLength(f.MaxLength);
            if (f.Upper) filter->SetCharCase(TFilterEdit::ecUpperCase);
            filter->setFixedWidth(FieldWidthForChars(filter, f.MaxLength));
            edit = filter;
        }
        edit->setObjectName(QLatin1String(f.Field));
        binding.Bind(edit, f.Field);
        form->addRow(QLatin1String(f.Label), edit);
    }
}

} // namespace

TCheckBoxEdit* TFrmCompany::AddCheck(QWidget* parent, const char* name, const char* caption,
                                     QWidget* trailing) {
    auto* check = new TCheckBoxEdit(parent);
    check->setObjectName(QLatin1String(name));
    check->setFixedSize(check->sizeHint());
    FBinding.Bind(check, name);
    auto* row = new QHBoxLayout;
    row->addWidget(check, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addWidget(Caption(caption, parent), 1);
    if (trailing) {
        row->addWidget(trailing, 0, Qt::AlignBottom);
        QWidget::setTabOrder(check, trailing);
    }
    static_cast<QBoxLayout*>(parent->layout())->addLayout(row);
    return check;
}

QWidget* TFrmCompany::BuildCompany() {
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);
    auto* form = NewForm();
    AddTextFields(form, box, FBinding, CompanyTextFields::Address(), FMaskEdits, FState);
    layout->addLayout(form);

    AddCheck(box, "DepositStat",
             "Check here if the Company/Employer is a Semiweekly Schedule Tax Depositor of "
             "federal payroll taxes.");
    auto* account = new TFilterEdit(box);
    account->setObjectName(QStringLiteral("AccountID"));
    account->setMaxLength(3);
    account->setFixedWidth(FieldWidthForChars(account, 3));
    AddCheck(box, "DirDeposit",
             "Check here to enable Direct Deposit support, and enter the Company's Account I.D.",
             account);
    FBinding.Bind(account, "AccountID");
    AddCheck(box, "IncludeTips", "Check here to include employee tips in gross pay.");
    return box;
}

QWidget* TFrmCompany::BuildOptions() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* designee = new QGroupBox(column);
    auto* designeeLayout = new QVBoxLayout(designee);
    AddCheck(designee, "Designee",
             "Check here to designate another person to discuss payroll tax returns with the "
             "IRS and enter the following:");
    auto* designeeForm = NewForm();
    AddTextFields(designeeForm, designee, FBinding, CompanyTextFields::Designee(), FMaskEdits,
                  FState);
    designeeLayout->addLayout(designeeForm);
    layout->addWidget(designee);

    auto* signer = new QGroupBox(column);
    auto* signerLayout = new QVBoxLayout(signer);
    signerLayout->addWidget(
        Caption("Person responsible for signing tax forms (this data is optional, however, if "
                "you enter a name, you must also complete the title field):",
                signer));
    auto* signerForm = NewForm();
    AddTextFields(signerForm, signer, FBinding, CompanyTextFields::Signer(), FMaskEdits, FState);
    signerLayout->addLayout(signerForm);
    AddCheck(signer, "SignForm",
             "Check here to print signer's name in signature area on tax forms.");
    layout->addWidget(signer);

    auto* foreign = new QGroupBox(column);
    auto* foreignLayout = new QVBoxLayout(foreign);
    AddCheck(foreign, "ForeignAdr",
             "If the Company/Employer has a foreign address, check here and complete the City "
             "field above and the following fields:");
    auto* foreignForm = NewForm();
    AddTextFields(foreignForm, foreign, FBinding, CompanyTextFields::Foreign(), FMaskEdits, FState);
    foreignLayout->addLayout(foreignForm);
    FBtnCountryCodes =
        NewFormButton(QStringLiteral("&View Country Codes"), "BtnViewCountryCodes", foreign);
    foreignLayout->addWidget(FBtnCountryCodes, 0, Qt::AlignLeft);
    layout->addWidget(foreign);
    return column;
}

void TFrmCompany::Execute(TDataModule& dm, TProgramSession& session, bool urlSetupMode,
                          int scalingPct, QWidget* parent,
                          const std::function<void(int context)>& showHelp) {
    TFrmCompany window(dm, session, urlSetupMode, scalingPct, parent);
    if (showHelp) connect(&window, &TFrmCompany::HelpRequested, &window, showHelp);
    window.exec();
}

std::optional<ClientFileCommands::TUnfinishedClient>
TFrmCompany::ExecuteForNewClient(TDataModule& dm, TProgramSession& session, int scalingPct,
                                 QWidget* parent,
                                 const std::function<void(int context)>& showHelp) {
    TFrmCompany window(dm, session, false, scalingPct, parent);
    window.SetNewClient(true);
    if (showHelp) connect(&window, &TFrmCompany::HelpRequested, &window, showHelp);
    window.exec();
    return window.Unfinished();
}

void TFrmCompany::SetNewClient(bool newClient) {
    FNewClient = newClient;
    FBtnCancel->setVisible(newClient);
}

QWidget* TFrmCompany::Field(const QString& name) const {
    return findChild<QWidget*>(name);
}

void TFrmCompany::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FOpened) return;
    FOpened = true;
    OpenCompany();
}

void TFrmCompany::OpenCompany() {
    FCountryCodesPath = FSession.Paths().ProgramFolder() + QStringLiteral("CountryCodes.pdf");
    TCompanyRec& rec = FDm.CompanyRec;
    if (rec.CurrentStateNum < 1 || rec.CurrentStateNum > kStateCount) rec.CurrentStateNum = 1;
    if (FUrlSetupMode)
        for (QWidget* url : {FUrlFederal, FUrlState})
            SetFieldColor(url, kUrlSetupColor);
    if (IsBlank(FSession.StatePaymentURL) && StateCode(rec.CurrentStateNum) == QLatin1String("NJ"))
        FSession.StatePaymentURL = NJStatePaymentURL;

    LoadCompany();
    ApplyEnabling();
    UpdatePopup();

    // Opened for the payment addresses, the window stays on them; otherwise
    // it starts where a new or incomplete company most likely needs entries.
    if (FUrlSetupMode) {
        FUrlFederal->setFocus();
        FUrlSetupMode = false;
    } else {
        if (!CompanyRules::IsDataComplete(rec)) FocusField(QStringLiteral("TradeName"));
        if (rec.UnempMaxWage[rec.CurrentStateNum] == 0) FocusField(QStringLiteral("UnempMaxWage"));
    }
    Highlight();
}

void TFrmCompany::LoadCompany() {
    const TCompanyRec& rec = FDm.CompanyRec;
    FBinding.Load(&rec);
    const int state = StateIndex(TrimText(rec.State.Str()));
    FState->SetItemIndex(state < kStateCount ? state : -1);
    FUrlFederal->setText(FSession.FederalPaymentURL);
    FUrlState->setText(FSession.StatePaymentURL);
    // An address is read from its start; the tip shows it whole.
    for (QLineEdit* url :
         {static_cast<QLineEdit*>(FUrlFederal), static_cast<QLineEdit*>(FUrlState)}) {
        url->setCursorPosition(0);
        url->setToolTip(url->text());
    }
    FPanel->Load();
}

std::unique_ptr<TCompanyRec> TFrmCompany::StoredControls() const {
    auto rec = std::make_unique<TCompanyRec>(FDm.CompanyRec);
    FBinding.Store(rec.get());
    for (const QLineEdit* edit : FMaskEdits)
        SetFieldText(rec.get(), *FindField(CompanyFieldTable(), edit->objectName()), 0,
                     EntryText(edit->text()), nullptr);
    rec->State = FState->ItemIndex() >= 0 ? StateCode(FState->ItemIndex() + 1) : QString();
    FPanel->Store(*rec);
    return rec;
}

void TFrmCompany::ApplyEnabling() {
    for (const TEnabling& e : kEnablings) {
        const bool on = static_cast<TCheckBoxEdit*>(Field(QLatin1String(e.Check)))->Checked();
        for (const char* name : e.Controls)
            if (name) Field(QLatin1String(name))->setEnabled(on);
    }
}

void TFrmCompany::UpdatePopup() {
    FNJReport->setVisible(StateCode(FDm.CompanyRec.CurrentStateNum) == QLatin1String("NJ"));
}

void TFrmCompany::Highlight() {
    const QStringList invalid = CompanyRules::InvalidFields(*StoredControls());
    const auto paint = [&invalid](QWidget* field) {
        PaintField(field, invalid.contains(field->objectName()));
    };
    for (const auto& f : FBinding.Fields())
        if (!qobject_cast<TCheckBoxEdit*>(f.Control)) paint(f.Control);
    paint(FState);
    paint(FPanel->Field(QStringLiteral("StateID")));
}

bool TFrmCompany::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && FOpened) Highlight();
    return QDialog::eventFilter(watched, event);
}

void TFrmCompany::FocusField(const QString& name) {
    QWidget* field = Field(name);
    if (!field) return;
    FScroll->ensureWidgetVisible(field);
    field->setFocus();
}

void TFrmCompany::StoreCompany() {
    const auto rec = StoredControls();
    try {
        CompanyRules::Validate(*rec);
    } catch (const EFieldException& e) {
        FocusField(e.FieldName());
        throw;
    }
    FSession.FederalPaymentURL = FUrlFederal->text().trimmed();
    FSession.StatePaymentURL = FUrlState->text().trimmed();
    // Another program holds the client file: its entries are dropped rather
    // than keeping the window from closing.
    if (FDm.RSEmployee.BrowseOnly() || !FDm.RSCompany.CanWrite()) return;
    FDm.CompanyRec = *rec;
    TWaitCursor wait; // every employee's pay follows the tips setting
    StoreCompanyRecord(FDm);
}

void TFrmCompany::ViewCountryCodes() {
    if (!QFileInfo::exists(FCountryCodesPath)) {
        MsgBox(QStringLiteral("The Country Codes file cannot be found"), {},
               mb::OK | mb::IconError);
        return;
    }
    OpenLocalDocument(FCountryCodesPath);
}

void TFrmCompany::RunNJReport() {
    if (!FDm.CompanyRec.PayrollPosted) {
        MsgBox(QStringLiteral("You cannot run this report when there exists an unposted payroll"),
               {}, mb::OK | mb::IconError);
        return;
    }
    FPanel->Store();
    MsgBox(QStringLiteral("The NJ UI/DI Rate Change Utility Report is not available yet."), {},
           mb::OK | mb::IconInformation);
}

void TFrmCompany::CloseClick() {
    if (StoreOrShowError([this] { StoreCompany(); })) accept();
}

bool TFrmCompany::LeaveUnfinished() {
    const ClientFileCommands::TUnfinishedClient choice =
        ClientFileCommands::AskUnfinishedNewClient(FDm.CompanyRec.Name.Str());
    if (choice == ClientFileCommands::TUnfinishedClient::Back) return false;
    if (choice == ClientFileCommands::TUnfinishedClient::Keep && !FDm.RSEmployee.BrowseOnly()) {
        // What was typed stays for the next open, which asks for the rest.
        const TCompanyRec before = FDm.CompanyRec;
        FDm.CompanyRec = *StoredControls();
        if (!StoreOrShowError([this] { FDm.RSCompany.PostRec(); })) {
            FDm.CompanyRec = before;
            return false;
        }
    }
    FUnfinished = choice;
    return true;
}

void TFrmCompany::reject() {
    if (FNewClient && !CompanyRules::InvalidFields(*StoredControls()).isEmpty()) {
        if (LeaveUnfinished()) QDialog::reject();
        return;
    }
    CloseClick();
}
