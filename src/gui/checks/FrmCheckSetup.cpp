#include "gui/checks/FrmCheckSetup.h"

#include "core/checks/CheckSamples.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/widgets/DialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString TFrmCheckSetup::IncompleteMessage = QStringLiteral(
    "Unable to process. One or more of the~required data entry fields is incomplete.");
const QString TFrmCheckSetup::GridMessage = QStringLiteral(
    "This procedure will print a grid on your blank check complete with~vertical and horizontal "
    "print positions. This will make it easier to~complete the Check Printing setup form.");

namespace {

const struct {
    const char* Caption;
    const char* Across;
    const char* Down;
} kRows[] = {
    {"Check payable to (required)", "vpFullName", "hpFullName"},
    {"Employee's name (optional)", "vpAddress1", "hpAddress1"},
    {"Employee's full address (optional)", "vpAddress2", "hpAddress2"},
    {"Check date (required)", "vpCheckDate", "hpCheckDate"},
    {"Check amount (required)", "vpAmount", "hpAmount"},
    {"Written check amount (required)", "vpAmountText", "hpAmountText"},
    {nullptr, "vpCheckStub", "hpCheckStub"},
};

TCheckPoint& PointOf(TCheckPositions& p, int row) {
    TCheckPoint* points[] = {&p.Payee,  &p.NameLine,   &p.Address, &p.Date,
                             &p.Amount, &p.AmountText, &p.Stub};
    return *points[row];
}

} // namespace

TFrmCheckSetup::TFrmCheckSetup(TCheckWindowContext context, QWidget* parent)
    : QDialog(parent), FContext(std::move(context)) {
    setObjectName(QStringLiteral("FrmCheckSetup"));
    setWindowTitle(QStringLiteral("Check Printing Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Each column says what it measures: the names alone read the other way round.
    const char* const columns[][2] = {
        {"Vertical\nPosition\n(inches from\nthe left edge)", "ColumnAcross"},
        {"Horizontal\nPosition\n(inches from\nthe top)", "ColumnDown"}};
    for (int col = 0; col < 2; ++col) {
        auto* caption = new QLabel(QString::fromLatin1(columns[col][0]), this);
        caption->setObjectName(QLatin1String(columns[col][1]));
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, col + 1, Qt::AlignCenter);
    }
    FPrintStub = new QCheckBox(
        QStringLiteral("Check here to print payroll check\nstub and enter the print positions."),
        this);
    FPrintStub->setObjectName(QStringLiteral("PrintStub"));
    for (int row = 0; row < 7; ++row) {
        if (kRows[row].Caption)
            grid->addWidget(new QLabel(QString::fromLatin1(kRows[row].Caption), this), row + 1, 0);
        else
            grid->addWidget(FPrintStub, row + 1, 0);
        for (int col = 0; col < 2; ++col) {
            auto* edit = new TDollarEdit(this);
            edit->setObjectName(
                QString::fromLatin1(col == 0 ? kRows[row].Across : kRows[row].Down));
            edit->SetDollarDigits(2);
            edit->SetCentDigits(6);
            edit->SetMaxValue(col == 0 ? MaxAcross : MaxDown);
            edit->setFixedWidth(
                edit->fontMetrics().horizontalAdvance(QStringLiteral("00.0000000")) + 16);
            FEdits[std::size_t(row)][std::size_t(col)] = edit;
            grid->addWidget(edit, row + 1, col + 1);
            connect(edit, &QLineEdit::textEdited, this, &TFrmCheckSetup::Changed);
            connect(edit, &QLineEdit::editingFinished, this, &TFrmCheckSetup::Changed);
        }
    }
    layout->addLayout(grid);
    const QList<QPushButton*> buttons = AddFormButtonRow(layout, this,
                                                         {{"BtnProcess", "&Process"},
                                                          {"BtnCancel", "&Cancel"},
                                                          {"BtnTest", "&Test"},
                                                          {"BtnGrid", "&Grid"},
                                                          {"BtnHelp", "Help"}});
    FBtnProcess = buttons[0];
    FBtnCancel = buttons[1];
    FBtnTest = buttons[2];
    FBtnGrid = buttons[3];
    buttons[4]->setEnabled(bool(FContext.Help));
    connect(buttons[4], &QPushButton::clicked, this, [this] {
        if (FContext.Help) FContext.Help(HelpContext);
    });
    connect(FBtnProcess, &QPushButton::clicked, this, &TFrmCheckSetup::ProcessClick);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnTest, &QPushButton::clicked, this, &TFrmCheckSetup::TestClick);
    connect(FBtnGrid, &QPushButton::clicked, this, &TFrmCheckSetup::GridClick);
    connect(FPrintStub, &QCheckBox::toggled, this, &TFrmCheckSetup::Changed);
    (new TEnterAsTab(this))->SetParentForm(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Load(CheckLayout::StoredPositions(FContext.Dm.CompanyRec));
    FBtnTest->setEnabled(IsValidData());
}

void TFrmCheckSetup::Execute(TCheckWindowContext context, QWidget* parent) {
    TFrmCheckSetup window(std::move(context), parent);
    window.exec();
}

void TFrmCheckSetup::Load(const TCheckPositions& p) {
    TCheckPositions copy = p;
    for (int row = 0; row < 7; ++row) {
        Across(row)->SetValue(PointOf(copy, row).X);
        Down(row)->SetValue(PointOf(copy, row).Y);
    }
    FPrintStub->setChecked(p.PrintStub);
}

TCheckPositions TFrmCheckSetup::Positions() const {
    TCheckPositions p;
    for (int row = 0; row < 7; ++row)
        PointOf(p, row) = {Across(row)->Value(), Down(row)->Value()};
    p.PrintStub = FPrintStub->isChecked();
    return p;
}

bool TFrmCheckSetup::IsValidData() const {
    TCompanyRec c = FContext.Dm.CompanyRec;
    CheckLayout::StorePositions(c, Positions());
    return CheckLayout::IsLayoutComplete(c);
}

void TFrmCheckSetup::Changed() {
    FBtnTest->setEnabled(IsValidData());
    FBtnCancel->setText(QStringLiteral("&Cancel"));
}

void TFrmCheckSetup::ProcessClick() {
    if (!IsValidData()) {
        MsgBox(IncompleteMessage, {}, mb::OK | mb::IconError);
        FBtnTest->setEnabled(false);
        FBtnCancel->setText(QStringLiteral("&Cancel"));
        return;
    }
    try {
        TDataModule& dm = FContext.Dm;
        dm.CheckNotBrowseMode();
        CheckLayout::StorePositions(dm.CompanyRec, Positions());
        dm.RSCompany.PostRec();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    FBtnTest->setEnabled(true);
    FBtnTest->setFocus();
    FBtnCancel->setText(QStringLiteral("&Done"));
}

void TFrmCheckSetup::TestClick() {
    TCompanyRec c = FContext.Dm.CompanyRec;
    CheckLayout::StorePositions(c, Positions());
    TReportProject project(FContext.ProjectFile);
    TReportSystem rs;
    rs.ApplySharedPrinterSetup(FContext.Settings);
    rs.PrinterTitle = QStringLiteral("Check Printing Setup");
    rs.OnPrint = [&](TReportCanvas& canvas) { CheckSamples::PrintLayoutTest(canvas, project, c); };
    PreviewOutput(rs, FContext.Inputs, this);
}

void TFrmCheckSetup::GridClick() {
    MsgBox(GridMessage, {}, mb::OK | mb::IconInformation);
    TReportProject project(FContext.ProjectFile);
    TReportSystem rs;
    rs.ApplySharedPrinterSetup(FContext.Settings);
    rs.PrinterTitle = QStringLiteral("Check Printing Grid");
    rs.OnPrint = [&](TReportCanvas& canvas) { CheckSamples::PrintGrid(canvas, project); };
    PreviewOutput(rs, FContext.Inputs, this);
}
