#include "gui/checks/FrmPayCheckGen.h"

#include "core/checks/CheckSamples.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FilterEdit.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/widgets/DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const struct {
    const char* Name;
    const char* Caption;
    int MaxLength;
} kFields[] = {
    {"BankName", "Bank name", 40},
    {"BankAddress1", "Bank address", 40},
    {"BankAddress2", "Bank city, state and zip code", 40},
    {"BankFraction", "Bank fractional routing number", 15},
    {"BankRtn", "Bank routing transit number (RTN)", 9},
    {"AccountNum", "Bank account number (d = - (dash))", 20},
    {"StartChkNum", "Starting check number", 6},
};

} // namespace

TFrmPayCheckGen::TFrmPayCheckGen(TCheckWindowContext context, QWidget* parent)
    : QDialog(parent), FContext(std::move(context)) {
    setObjectName(QStringLiteral("FrmPayCheckGen"));
    setWindowTitle(QStringLiteral("Payroll Check Generator Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FGenerateChk = new QCheckBox(QStringLiteral("Check here to activate this form."), this);
    FGenerateChk->setObjectName(QStringLiteral("GenerateChk"));
    layout->addWidget(FGenerateChk);

    auto* form = new QFormLayout;
    for (const auto& f : kFields) {
        QLineEdit* edit = nullptr;
        if (qstrcmp(f.Name, "BankRtn") == 0 || qstrcmp(f.Name, "StartChkNum") == 0) {
            auto* digits = new TFilterEdit(this);
            digits->SetValidChars(QStringLiteral("[0..9]"));
            edit = digits;
        } else if (qstrcmp(f.Name, "AccountNum") == 0) {
            auto* account = new TFilterEdit(this);
            account->SetValidChars(QStringLiteral("[0..9,-]"));
            edit = account;
        } else {
            edit = new TFilterEdit(this); // any text the record can hold
        }
        edit->setObjectName(QString::fromLatin1(f.Name));
        edit->setMaxLength(f.MaxLength);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(30, u'M')) / 1);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { Changed(false); });
        form->addRow(QString::fromLatin1(f.Caption), edit);
        FFields << edit;
    }
    layout->addLayout(form);

    auto* groups = new QHBoxLayout;
    FNumberGroup = new QGroupBox(QStringLiteral("Check number print position"), this);
    FNumberGroup->setObjectName(QStringLiteral("ChkNumPos"));
    FNumberButtons = new QButtonGroup(this);
    auto* numberBox = new QVBoxLayout(FNumberGroup);
    const char* numberCaptions[] = {"Before &Routing Transit number", "After &Account Number"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(numberCaptions[i]), FNumberGroup);
        FNumberButtons->addButton(b, i + 1);
        numberBox->addWidget(b);
    }
    FPageGroup = new QGroupBox(QStringLiteral("Check position on page"), this);
    FPageGroup->setObjectName(QStringLiteral("CheckPosition"));
    FPageButtons = new QButtonGroup(this);
    auto* pageBox = new QVBoxLayout(FPageGroup);
    const char* pageCaptions[] = {"&Top", "&Middle", "&Bottom"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(pageCaptions[i]), FPageGroup);
        FPageButtons->addButton(b, i);
        pageBox->addWidget(b);
    }
    groups->addWidget(FNumberGroup);
    groups->addWidget(FPageGroup);
    layout->addLayout(groups);
    for (QButtonGroup* g : {FNumberButtons, FPageButtons})
        connect(g, &QButtonGroup::idToggled, this, [this] {
            Changed(false);
            ColourFields();
        });
    FPrintStub = new QCheckBox(QStringLiteral("Check here to print payroll check &stub"), this);
    FPrintStub->setObjectName(QStringLiteral("PrintStub"));
    connect(FPrintStub, &QCheckBox::toggled, this, [this] { Changed(false); });
    layout->addWidget(FPrintStub);

    const QList<QPushButton*> buttons = AddFormButtonRow(layout, this,
                                                         {{"BtnProcess", "&Process"},
                                                          {"BtnCancel", "&Cancel"},
                                                          {"BtnTest", "T&est"},
                                                          {"BtnHelp", "Help"}});
    FBtnProcess = buttons[0];
    FBtnCancel = buttons[1];
    FBtnTest = buttons[2];
    buttons[3]->setEnabled(bool(FContext.Help));
    connect(buttons[3], &QPushButton::clicked, this, [this] {
        if (FContext.Help) FContext.Help(HelpContext);
    });
    connect(FBtnProcess, &QPushButton::clicked, this, &TFrmPayCheckGen::ProcessClick);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnTest, &QPushButton::clicked, this, &TFrmPayCheckGen::TestClick);
    connect(FGenerateChk, &QCheckBox::toggled, this, [this] {
        FollowActivation();
        Changed(true);
        ColourFields();
    });
    (new TEnterAsTab(this))->SetParentForm(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Load(CheckGeneratorEntryOf(FContext.Dm.CompanyRec));
    FBtnTest->setEnabled(false);
}

void TFrmPayCheckGen::Execute(TCheckWindowContext context, QWidget* parent) {
    TFrmPayCheckGen window(std::move(context), parent);
    window.exec();
}

QLineEdit* TFrmPayCheckGen::Field(const QString& name) const {
    for (QLineEdit* f : FFields)
        if (f->objectName() == name) return f;
    return nullptr;
}

QRadioButton* TFrmPayCheckGen::ChkNumPos(int pos) const {
    return qobject_cast<QRadioButton*>(FNumberButtons->button(pos));
}

QRadioButton* TFrmPayCheckGen::CheckPosition(int pos) const {
    return qobject_cast<QRadioButton*>(FPageButtons->button(pos));
}

void TFrmPayCheckGen::Load(const TCheckGeneratorEntry& e) {
    FLoading = true;
    FGenerateChk->setChecked(e.GenerateChk);
    const QString values[] = {e.BankName, e.BankAddress1, e.BankAddress2, e.BankFraction,
                              e.BankRtn,  e.AccountNum,   e.StartChkNum};
    for (int i = 0; i < FFields.size(); ++i)
        FFields[i]->setText(values[i]);
    if (e.ChkNumPos > 0) ChkNumPos(e.ChkNumPos)->setChecked(true);
    if (e.CheckPosition >= 0) CheckPosition(e.CheckPosition)->setChecked(true);
    FPrintStub->setChecked(e.PrintStub);
    FLoading = false;
    FollowActivation();
    ColourFields();
}

TCheckGeneratorEntry TFrmPayCheckGen::Entry() const {
    TCheckGeneratorEntry e;
    e.GenerateChk = FGenerateChk->isChecked();
    e.BankName = Field(QStringLiteral("BankName"))->text();
    e.BankAddress1 = Field(QStringLiteral("BankAddress1"))->text();
    e.BankAddress2 = Field(QStringLiteral("BankAddress2"))->text();
    e.BankFraction = Field(QStringLiteral("BankFraction"))->text();
    e.BankRtn = Field(QStringLiteral("BankRtn"))->text();
    e.AccountNum = Field(QStringLiteral("AccountNum"))->text();
    e.StartChkNum = Field(QStringLiteral("StartChkNum"))->text();
    e.ChkNumPos = std::max(0, FNumberButtons->checkedId());
    e.CheckPosition = FPageButtons->checkedId();
    e.PrintStub = FPrintStub->isChecked();
    return e;
}

void TFrmPayCheckGen::FollowActivation() {
    const bool on = FGenerateChk->isChecked();
    for (QLineEdit* f : FFields)
        f->setEnabled(on);
    for (QWidget* w :
         std::initializer_list<QWidget*>{FNumberGroup, FPageGroup, FPrintStub, FBtnProcess})
        w->setEnabled(on);
}

void TFrmPayCheckGen::Changed(bool activation) {
    if (FLoading) return;
    FBtnTest->setEnabled(false);
    // Switching the generator on or off keeps "Done" once a Process succeeded.
    if (!activation) FBtnCancel->setText(QStringLiteral("&Cancel"));
}

void TFrmPayCheckGen::ColourFields() {
    const bool on = FGenerateChk->isChecked();
    const TCheckGeneratorFaults f = CheckGeneratorFaults(Entry());
    const bool wrong[] = {f.BankName, f.BankAddress1, f.BankAddress2, f.BankFraction,
                          f.BankRtn,  f.AccountNum,   f.StartChkNum};
    for (int i = 0; i < FFields.size(); ++i)
        PaintField(FFields[i], on && wrong[i]);
    const auto caption = [on](QGroupBox* group, bool fault) {
        QPalette palette = group->palette();
        palette.setColor(QPalette::WindowText,
                         on && fault ? InvalidFieldColor()
                                     : QGuiApplication::palette().color(QPalette::WindowText));
        group->setPalette(palette);
    };
    caption(FNumberGroup, f.ChkNumPos);
    caption(FPageGroup, f.CheckPosition);
}

bool TFrmPayCheckGen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && FFields.contains(qobject_cast<QLineEdit*>(watched)))
        ColourFields();
    return QDialog::eventFilter(watched, event);
}

void TFrmPayCheckGen::ProcessClick() {
    try {
        StoreCheckGenerator(FContext.Dm, Entry());
    } catch (const EFieldException& e) {
        if (QWidget* field = findChild<QWidget*>(e.FieldName())) field->setFocus();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    FBtnTest->setEnabled(true);
    FBtnTest->setFocus();
    FBtnCancel->setText(QStringLiteral("&Done"));
}

void TFrmPayCheckGen::TestClick() {
    const TCompanyRec company = FContext.Dm.CompanyRec;
    const QString cityLine = FContext.Dm.CompanyCityLine;
    TReportProject project(FContext.ProjectFile);
    TReportSystem rs;
    rs.ApplySharedPrinterSetup(FContext.Settings);
    rs.PrinterTitle = QStringLiteral("Payroll Check Generator Test");
    rs.OnPrint = [&](TReportCanvas& canvas) {
        CheckSamples::PrintGeneratorTest(canvas, project, company, cityLine);
    };
    PreviewOutput(rs, FContext.Inputs, this);
}

void TFrmPayCheckGen::done(int result) {
    if (!FGenerateChk->isChecked()) {
        try {
            SwitchOffCheckGenerator(FContext.Dm);
        } catch (const ECustomException& e) {
            MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        }
    }
    QDialog::done(result);
}
