#include "gui/forms/FrmTaxForm.h"

#include "core/forms/FormPages.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/shell/StartupRules.h"
#include "core/util/MsgBox.h"
#include "core/util/Prompt.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DateEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/forms/FormSheet.h"
#include "gui/forms/FrmFormCopy.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/ShellOpen.h"
#include "gui/widgets/WindowScaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr double kScreenDpi = 96.0;

// Sizes of the controls over the page, in inches of the page: a form line
// is about a quarter of an inch high.
constexpr double kFieldHeight = 0.2;
constexpr double kFontHeight = 0.125;

double WidthOf(const TFormField& field) {
    switch (field.Kind) {
    case TFormFieldKind::Amount:
        return 1.3;
    case TFormFieldKind::Count:
        return 0.7;
    case TFormFieldKind::Date:
        return 0.95;
    case TFormFieldKind::Text:
        return 2.5;
    case TFormFieldKind::State:
        return 0.45;
    case TFormFieldKind::Box:
        break;
    }
    return kFieldHeight;
}

bool WindowSwitch(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

} // namespace

TFrmTaxForm::TFrmTaxForm(TReportProject& project, const TTaxFormSetup& setup, QWidget* parent)
    : QDialog(parent), FProject(project), FSetup(setup), FBinding(setup.Table) {
    setWindowTitle(setup.Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    const double factor = ScalingFactor(setup.ScalingPct);
    const double dpi = kScreenDpi * std::min(1.0, factor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("ScrollBox"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setAlignment(Qt::AlignHCenter);
    FSheet = new TFormSheet(dpi, FScroll);
    QFont font = FSheet->font();
    font.setPixelSize(qMax(8, qRound(kFontHeight * dpi)));
    FSheet->setFont(font);
    project.Open();
    try {
        for (const QString& name : setup.Templates)
            FSheet->AddPage(project, name);
    } catch (...) {
        project.Close();
        throw;
    }
    project.Close();

    for (const TFormField& field : *setup.Fields)
        AddControl(NewControl(field), field.Name, field.Template, field.Param,
                   field.Kind == TFormFieldKind::Box);
    FScroll->setWidget(FSheet);
    layout->addWidget(FScroll, 1);

    auto* bar = new QWidget(this);
    FButtonRow = new QHBoxLayout(bar);
    FButtonRow->setContentsMargins(8, 6, 8, 6);
    FNoPrintPrepInfo = new QCheckBox(QStringLiteral("&Don't print preparer info."), bar);
    FNoPrintPrepInfo->setObjectName(QStringLiteral("NoPrintPrepInfo"));
    if (setup.NoPrintPrepInfo) {
        FNoPrintPrepInfo->setChecked(*setup.NoPrintPrepInfo);
        bool* target = setup.NoPrintPrepInfo;
        connect(FNoPrintPrepInfo, &QCheckBox::toggled, this,
                [target](bool checked) { *target = checked; });
    }
    // A form without a preparer's block has nothing for it to leave out.
    FNoPrintPrepInfo->setVisible(setup.NoPrintPrepInfo != nullptr);
    FButtonRow->addWidget(FNoPrintPrepInfo);
    FButtonRow->addStretch();
    const struct {
        const char* Name;
        const char* Caption;
    } buttons[] = {{"BtnCalculate", "&Calculate"},
                   {"BtnPrint", "&Print"},
                   {"BtnClose", "&Close"},
                   {"BtnHelp", "&Help"}};
    for (const auto& b : buttons)
        FButtonRow->addWidget(NewFormButton(QString::fromLatin1(b.Caption), b.Name, bar));
    Button("BtnHelp")->setToolTip(QStringLiteral("Help on completing this form (F1)"));
    connect(Button("BtnCalculate"), &QPushButton::clicked, this, [this] { CalculateClick(); });
    connect(Button("BtnPrint"), &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(Button("BtnClose"), &QPushButton::clicked, this, &TFrmTaxForm::CloseClick);
    connect(Button("BtnHelp"), &QPushButton::clicked, this, &TFrmTaxForm::HelpClick);
    layout->addWidget(bar);
    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusBar"));
    FStatus->setSizeGripEnabled(true);
    layout->addWidget(FStatus);
    (new TEnterAsTab(this))->SetParentForm(this);

    // The whole width of a page, as much of its height as the screen has.
    const int scrollBar = FScroll->verticalScrollBar()->sizeHint().width();
    int height = FSheet->sizeHint().height();
    if (const QScreen* s = screen())
        height = qMin(height, s->availableGeometry().height() * 9 / 10);
    resize(FSheet->sizeHint().width() + scrollBar + 4, qMax(300, height));
    // The pages are already drawn at the scaled size; the font and the
    // window's size follow here.
    ApplyWindowScaling(this, setup.ScalingPct);
    if (factor < 1.0) resize(FSheet->sizeHint().width() + scrollBar + 4, height * factor);
}

TFrmTaxForm::~TFrmTaxForm() {
    // The controls outlive this part of the window a moment: no more leaving.
    for (QWidget* control : std::as_const(FChain))
        control->removeEventFilter(this);
}

QPushButton* TFrmTaxForm::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

QWidget* TFrmTaxForm::NewControl(const TFormField& field) {
    const double dpi = FSheet->Dpi();
    const int height = qRound(kFieldHeight * dpi);
    QWidget* control = nullptr;
    switch (field.Kind) {
    case TFormFieldKind::Amount: {
        auto* edit = new TDollarEdit(FSheet);
        edit->SetDollarDigits(field.MaxLength > 0 ? field.MaxLength : 9);
        edit->SetCentDigits(2);
        edit->SetMinusKey(!field.NoMinus);
        control = edit;
        break;
    }
    case TFormFieldKind::Box:
        control = new TCheckBoxEdit(FSheet);
        break;
    case TFormFieldKind::Date:
        control = new TDateEdit(FSheet);
        break;
    case TFormFieldKind::Count:
    case TFormFieldKind::Text:
    case TFormFieldKind::State: {
        auto* edit = new TFilterEdit(FSheet);
        if (field.Kind == TFormFieldKind::Count) edit->setAlignment(Qt::AlignRight);
        if (field.Kind == TFormFieldKind::State) {
            edit->setMaxLength(2);
            edit->SetCharCase(TFilterEdit::ecUpperCase);
        }
        if (field.Kind == TFormFieldKind::Text) {
            edit->SetValidChars(field.Chars);
            edit->SetBeepOnInvalid(true);
            if (field.MaxLength > 0) edit->setMaxLength(field.MaxLength);
            if (field.Upper) edit->SetCharCase(TFilterEdit::ecUpperCase);
        }
        control = edit;
        break;
    }
    }
    // A slot that names its room (a Schedule B day beside its printed day
    // number) keeps the control within it.
    double width = WidthOf(field);
    if (field.Kind != TFormFieldKind::Box && FSheet->HasSlot(field.Template, field.Param)) {
        const double room = FSheet->Slot(field.Template, field.Param).Room;
        if (room > 0) width = qMin(width, room);
    }
    control->resize(qRound(width * dpi), height);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setTextMargins(1, 0, 1, 0);
    // Dates are typed into a mask: the binding's plain text would store the
    // mask. A line the record does not keep is the window's to fill.
    if (field.Kind != TFormFieldKind::Date && !field.Field.isEmpty())
        FBinding.Bind(control, field.Field.toLatin1().constData(), field.Index);
    control->setProperty("computed", !field.Entered);
    return control;
}

void TFrmTaxForm::AddControl(QWidget* control, const QString& name, const QString& templateName,
                             const QString& param, bool box) {
    control->setObjectName(name);
    control->setParent(FSheet);
    FSheet->PlaceOver(control, templateName, param, box);
    FControls.insert(name, control);
    control->installEventFilter(this);
    FChain << control;
    if (control->property("computed").toBool()) MakeReadOnly(name, true);
    control->show();
}

QLabel* TFrmTaxForm::AddLabel(const QString& templateName, const QString& param,
                              const QString& text) {
    if (!FSheet->HasSlot(templateName, param)) return nullptr;
    auto* label = new QLabel(text, FSheet);
    label->setObjectName(param);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    const TTemplateParam& slot = FSheet->Slot(templateName, param);
    label->setAlignment(slot.Align == TTextAlign::Right    ? Qt::AlignRight | Qt::AlignVCenter
                        : slot.Align == TTextAlign::Center ? Qt::AlignCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    label->resize(label->width() + 4, qRound(kFieldHeight * FSheet->Dpi()));
    FSheet->PlaceOver(label, templateName, param);
    label->show();
    // The first page's name stands for the field when the same slot is on
    // several pages.
    if (!FControls.contains(param)) FControls.insert(param, label);
    return label;
}

void TFrmTaxForm::AddBarControl(QWidget* control, const QString& name) {
    control->setObjectName(name);
    FButtonRow->insertWidget(0, control);
    FControls.insert(name, control);
}

QPushButton* TFrmTaxForm::AddButton(const char* name, const QString& caption) {
    QPushButton* button = NewFormButton(caption, name, this);
    FButtonRow->insertWidget(FButtonRow->indexOf(Button("BtnCalculate")), button);
    return button;
}

void TFrmTaxForm::ShowApprovalLabel(const QString& label) {
    if (label.isEmpty()) return;
    for (int page = 0; page < FSheet->PageCount(); ++page) {
        auto* mark = new QLabel(label, FSheet);
        mark->setObjectName(QStringLiteral("ApprovalLabel"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(qRound(0.3 * FSheet->Dpi()));
        mark->setFont(font);
        QPalette p = mark->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        mark->setPalette(p);
        mark->adjustSize();
        // Across the middle of the page's head, clear of the entry fields.
        const int width = qRound(TFormSheet::PageWidth * FSheet->Dpi());
        mark->move(TFormSheet::PageGap + (width - mark->width()) / 2,
                   FSheet->PageTop(page) + qRound(0.08 * FSheet->Dpi()));
        mark->show();
        mark->raise();
    }
}

void TFrmTaxForm::MakeReadOnly(const QString& name, bool readOnly) {
    QWidget* control = Field(name);
    if (!control) return;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) SetReadOnlyLook(edit, readOnly);
    control->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void TFrmTaxForm::LoadControls(const void* rec) {
    QWidget* focused = QApplication::focusWidget();
    for (const TRecordBinding::TBoundField& f : FBinding.Fields()) {
        // Reformatting the field being typed in would lose the selection.
        if (f.Control == focused && qobject_cast<TDollarEdit*>(f.Control)) continue;
        TRecordBinding one(FSetup.Table);
        one.Bind(f.Control, f.Field->Name, f.Index);
        one.Load(rec);
    }
    for (const TFormField& field : *FSetup.Fields)
        if (field.Kind == TFormFieldKind::Date)
            if (auto* date = qobject_cast<TDateEdit*>(Field(field.Name))) {
                const QString text =
                    FieldText(rec, *FindField(FSetup.Table, field.Field), field.Index).trimmed();
                date->SetText(text.isEmpty() ? QString::fromLatin1(TDateEdit::kBlankDate) : text);
            }
}

void TFrmTaxForm::StoreControls(void* rec) const {
    FBinding.Store(rec);
    for (const TFormField& field : *FSetup.Fields)
        if (field.Kind == TFormFieldKind::Date)
            if (auto* date = qobject_cast<TDateEdit*>(Field(field.Name)))
                SetFieldText(rec, *FindField(FSetup.Table, field.Field), field.Index,
                             date->IsBlankDate() ? QString() : date->Text(), nullptr);
}

void TFrmTaxForm::ShowProblem(const TFormProblem& problem) {
    if (QWidget* field = Field(problem.Field)) {
        FScroll->ensureWidgetVisible(field, 40, 80);
        field->setFocus(Qt::OtherFocusReason);
    }
    MsgBox(problem.Message, {}, mb::OK | mb::IconError);
}

void TFrmTaxForm::Run(const QString& projectFile, const TMaker& make) {
    try {
        TReportProject project(projectFile);
        make(project)->exec();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

void TFrmTaxForm::LoadApproval(const QString& form) {
    FApproval = TFormApprovals::Load(FormApprovalFile(FSetup.ProgramFolder)).Of(form);
    if (!FApproval.Approved) ShowApprovalLabel(FApproval.Label);
}

void TFrmTaxForm::AddPrintedLabels(const std::vector<TFormPage>& pages,
                                   const std::function<bool(const QString&)>& skip) {
    auto underField = [this](const QString& templateName, const QString& param) {
        for (const TFormField& f : *FSetup.Fields)
            if (f.Param == param && f.Template == templateName) return true;
        return false;
    };
    QSet<QLabel*> shown;
    for (const TFormPage& page : pages)
        for (auto it = page.Params.cbegin(); it != page.Params.cend(); ++it) {
            const QString& param = it.key();
            if (param == QLatin1String("FormCopy") || underField(page.Template, param) ||
                (skip && skip(param)))
                continue;
            const QString key = page.Template + u'/' + param;
            QLabel* label = FPrinted.value(key);
            if (!label) {
                label = AddLabel(page.Template, param, it.value());
                if (!label) continue;
                FPrinted.insert(key, label);
            } else {
                label->setText(it.value());
                label->adjustSize();
                label->resize(label->width() + 4, qRound(kFieldHeight * FSheet->Dpi()));
                FSheet->PlaceOver(label, page.Template, param);
            }
            shown.insert(label);
        }
    // A slot the new pages leave empty shows nothing.
    for (QLabel* label : std::as_const(FPrinted))
        if (!shown.contains(label)) label->clear();
}

bool TFrmTaxForm::ChooseCopy(const std::vector<TFormProblem>& problems, TFormCopyChoice& choice,
                             const QString& title, bool withDate) {
    if (!problems.empty()) {
        ShowProblem(problems.front());
        return false;
    }
    TFrmFormCopy copy(choice, this);
    copy.setWindowTitle(title);
    if (!withDate) {
        copy.HideDate();
        copy.resize(copy.width(), 176);
    }
    return copy.exec() == QDialog::Accepted;
}

void TFrmTaxForm::Output(const QString& title, std::vector<TFormPage> pages, bool allowSave) {
    TReportSystem rs;
    FormPages::Configure(rs, FProject, title, std::move(pages), FApproval, FSetup.Settings);
    if (!allowSave) rs.AllowSaveFromPreview = false;
    if (FPreview) {
        FPreview(rs);
        return;
    }
    PreviewOutput(rs, FSetup.Inputs, this);
}

void TFrmTaxForm::Start() {
    ScrollToTop();
    if (QWidget* first = FirstControl()) first->setFocus(Qt::OtherFocusReason);
}

void TFrmTaxForm::CloseClick() {
    if (StoreOrShowError([this] { Save(); })) QDialog::accept();
}

void TFrmTaxForm::reject() {
    CloseClick();
}

void TFrmTaxForm::HelpClick() {
    if (FSetup.Instructions.isEmpty()) {
        if (FSetup.ShowHelp) FSetup.ShowHelp(FSetup.HelpTopic);
        return;
    }
    const QString path = QDir(FSetup.ProgramFolder).filePath(FSetup.Instructions);
    if (!QFileInfo::exists(path)) {
        // Without the IRS's instructions the program's own page still helps.
        if (FSetup.ShowHelp && FSetup.HelpTopic)
            FSetup.ShowHelp(FSetup.HelpTopic);
        else
            MsgBox(FSetup.InstructionsMissing, {}, mb::OK | mb::IconError);
        return;
    }
    OpenLocalDocument(path);
}

// ---- focus and keys ----

QWidget* TFrmTaxForm::FirstControl() const {
    for (QWidget* control : FChain)
        if (control->focusPolicy() != Qt::NoFocus && control->isEnabled()) return control;
    return nullptr;
}

QWidget* TFrmTaxForm::LastControl() const {
    for (auto it = FChain.crbegin(); it != FChain.crend(); ++it)
        if ((*it)->focusPolicy() != Qt::NoFocus && (*it)->isEnabled()) return *it;
    return nullptr;
}

void TFrmTaxForm::ScrollToTop() {
    FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->minimum());
}

void TFrmTaxForm::ScrollToEnd() {
    FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->maximum());
}

void TFrmTaxForm::PageKey(bool down) {
    QScrollBar* bar = FScroll->verticalScrollBar();
    bar->setValue(bar->value() + (down ? PageScroll : -PageScroll));
}

bool TFrmTaxForm::ScrollKey(const QKeyEvent* key) {
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    QScrollBar* bar = FScroll->verticalScrollBar();
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        PageKey(key->key() == Qt::Key_PageDown);
        return true;
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!ctrl) return false;
        const bool home = key->key() == Qt::Key_Home;
        home ? ScrollToTop() : ScrollToEnd();
        QWidget* target = home ? FirstControl() : LastControl();
        // The scrolling stays where the key put it, even for a field that
        // lies off the view.
        const int at = bar->value();
        if (target) target->setFocus(Qt::OtherFocusReason);
        bar->setValue(at);
        return true;
    }
    default:
        return false;
    }
}

void TFrmTaxForm::Entered(QWidget* control) {
    FColorBefore.insert(control, FieldColor(control));
    SetFieldColor(control, FocusedFieldColor());
    FSheet->SetFramed(control);
}

void TFrmTaxForm::Left(QWidget* control) {
    if (FColorBefore.contains(control)) SetFieldColor(control, FColorBefore.take(control));
    if (FSheet->Framed() == control) FSheet->SetFramed(nullptr);
    FieldLeft(control);
}

bool TFrmTaxForm::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control && FControls.value(control->objectName()) == control) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (!FColorBefore.contains(control)) Entered(control);
            break;
        case QEvent::FocusOut:
            if (!WindowSwitch(static_cast<QFocusEvent*>(event))) Left(control);
            break;
        case QEvent::KeyPress:
            if (ScrollKey(static_cast<QKeyEvent*>(event))) return true;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmTaxForm::keyPressEvent(QKeyEvent* event) {
    if (ScrollKey(event)) return;
    QDialog::keyPressEvent(event);
}
