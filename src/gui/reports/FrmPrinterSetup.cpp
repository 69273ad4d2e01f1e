#include "gui/reports/FrmPrinterSetup.h"

#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "gui/reports/QtPrinterTarget.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void SelectText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
}

} // namespace

TFrmPrinterSetup::TFrmPrinterSetup(TSettings& settings, const TPrinterCatalog& catalog,
                                   QWidget* parent)
    : QDialog(parent), FSettings(settings), FCatalog(catalog) {
    setObjectName(QStringLiteral("FrmPrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FPrinter = new QComboBox(this);
    FPrinter->setObjectName(QStringLiteral("PrinterName"));
    FPaper = new QComboBox(this);
    FPaper->setObjectName(QStringLiteral("PaperSize"));
    FBin = new QComboBox(this);
    FBin->setObjectName(QStringLiteral("PaperSource"));
    for (QComboBox* box : {FPrinter, FPaper, FBin})
        box->setMinimumWidth(300);
    form->addRow(QStringLiteral("Printer name"), FPrinter);
    form->addRow(QStringLiteral("Paper size"), FPaper);
    form->addRow(QStringLiteral("Paper source"), FBin);
    layout->addLayout(form);
    FNoPrinter = new QLabel(QStringLiteral("No printer is installed on this computer. Reports can "
                                           "still be previewed and saved as PDF documents."),
                            this);
    FNoPrinter->setObjectName(QStringLiteral("LblNoPrinter"));
    FNoPrinter->setWordWrap(true);
    FNoPrinter->hide();
    layout->addWidget(FNoPrinter);

    auto* row = new QHBoxLayout;
    const QList<QRadioButton*> orientation =
        AddRadioGroup(row, this, QStringLiteral("Orientation"), {"Portrait", "Landscape"});
    FPortrait = orientation[0];
    FLandscape = orientation[1];
    const QList<QRadioButton*> duplex =
        AddRadioGroup(row, this, QStringLiteral("Two-sided Printing"), {"None", "Tablet", "Book"});
    std::copy(duplex.begin(), duplex.end(), std::begin(FDuplex));
    layout->addLayout(row);

    auto* extra = new QFormLayout;
    FCollate = new QCheckBox(QStringLiteral("Collate"), this);
    extra->addRow(FCollate);
    FCopies = new QLineEdit(this);
    FCopies->setObjectName(QStringLiteral("Copies"));
    FCopies->setMaxLength(2);
    FCopies->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), FCopies));
    FCopies->setMaximumWidth(50);
    extra->addRow(QStringLiteral("Copies"), FCopies);
    layout->addLayout(extra);

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    FBtnCancel = buttons.Cancel;
    FBtnHelp = NewFormButton(QStringLiteral("Help"), "BtnHelp", this);
    FBtnHelp->setToolTip(QStringLiteral("Form Help"));
    buttons.Row->addWidget(FBtnHelp);
    connect(FBtnOk, &QPushButton::clicked, this, &TFrmPrinterSetup::Ok);
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FPrinter, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading) GetPrinterOptions(true);
    });
}

bool TFrmPrinterSetup::Execute(TSettings& settings, QWidget* parent,
                               std::function<void(int)> help) {
    TQtPrinterCatalog catalog;
    TFrmPrinterSetup window(settings, catalog, parent);
    if (help)
        connect(window.FBtnHelp, &QPushButton::clicked, &window, [help] { help(45); });
    else
        window.FBtnHelp->setEnabled(false);
    return window.exec() == QDialog::Accepted;
}

void TFrmPrinterSetup::showEvent(QShowEvent* event) {
    // The record starts empty each time, then takes what the settings hold.
    TPrinterSetupRec& rec = PrinterSetup::Shared();
    PrinterSetup::Clear(rec);
    FLoading = true;
    FPrinter->clear();
    FPrinter->addItems(FCatalog.Printers());
    FNoPrinter->setVisible(FPrinter->count() == 0);
    PrinterSetup::LoadFromRegistry(FSettings, rec);
    SelectText(FPrinter, rec.Name);
    FLoading = false;
    GetPrinterOptions(false);
    GetData(rec);
    QDialog::showEvent(event);
}

void TFrmPrinterSetup::GetPrinterOptions(bool newData) {
    FPaper->clear();
    FBin->clear();
    if (FPrinter->currentIndex() < 0) return;
    const QString printer = FPrinter->currentText();
    FPaper->addItems(FCatalog.Papers(printer));
    FBin->addItems(FCatalog.Bins(printer));
    if (newData) {
        FPaper->setCurrentIndex(-1);
        FBin->setCurrentIndex(-1);
    }
}

void TFrmPrinterSetup::GetData(const TPrinterSetupRec& rec) {
    SelectText(FPaper, rec.Paper);
    SelectText(FBin, rec.Bin);
    (rec.Orientation == 1 ? FLandscape : FPortrait)->setChecked(true);
    FDuplex[rec.Duplex <= 2 ? rec.Duplex : 0]->setChecked(true);
    FCollate->setChecked(rec.Collate);
    FCopies->setText(QString::number(rec.Copies == 0 ? 1 : rec.Copies));
}

void TFrmPrinterSetup::PutData(TPrinterSetupRec& rec) const {
    rec.Name = FPrinter->currentText().left(rec.NameWidth);
    rec.Paper = FPaper->currentText().left(rec.PaperWidth);
    rec.Bin = FBin->currentText().left(rec.BinWidth);
    rec.Orientation = FLandscape->isChecked() ? 1 : 0;
    rec.Duplex = FDuplex[2]->isChecked() ? 2 : FDuplex[1]->isChecked() ? 1 : 0;
    rec.Collate = FCollate->isChecked();
    rec.Copies = FCopies->text().toInt();
}

void TFrmPrinterSetup::ValidateFields() {
    const struct {
        QWidget* Control;
        bool Missing;
        const char* Message;
    } checks[] = {
        {FPrinter, FPrinter->currentIndex() < 0, "Printer has not been selected"},
        {FPaper, FPaper->currentIndex() < 0, "Paper size has not been selected"},
        {FBin, FBin->currentIndex() < 0, "Paper source has not been selected"},
        {FCopies, FCopies->text().toInt() == 0, "Copies must not be 0"},
    };
    for (const auto& c : checks)
        if (c.Missing) {
            c.Control->setFocus();
            throw EFieldException(QString::fromLatin1(c.Message), c.Control->objectName());
        }
}

void TFrmPrinterSetup::Ok() {
    try {
        ValidateFields();
    } catch (const EFieldException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    TPrinterSetupRec& rec = PrinterSetup::Shared();
    PutData(rec);
    PrinterSetup::SaveToRegistry(FSettings, rec);
    accept();
}
