#pragma once

#include "core/reports/PrinterSetup.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TPrinterCatalog;
class TSettings;

// "Printer Setup": the one printer setting all outputs share.
class TFrmPrinterSetup : public QDialog {
    Q_OBJECT

public:
    TFrmPrinterSetup(TSettings& settings, const TPrinterCatalog& catalog,
                     QWidget* parent = nullptr);

    // The window, modally, over the system's printers; true when saved.
    static bool Execute(TSettings& settings, QWidget* parent = nullptr,
                        std::function<void(int)> help = {});

    QComboBox* PrinterName() const { return FPrinter; }
    QComboBox* PaperSize() const { return FPaper; }
    QComboBox* PaperSource() const { return FBin; }
    QRadioButton* Landscape() const { return FLandscape; }
    QCheckBox* Collate() const { return FCollate; }
    QRadioButton* DuplexButton(int duplex) const { return FDuplex[duplex]; }
    QLineEdit* Copies() const { return FCopies; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }
    QPushButton* BtnHelp() const { return FBtnHelp; }
    // Shown when the system lists no printer at all.
    QLabel* NoPrinterNote() const { return FNoPrinter; }

    // Controls to the record, checked; EFieldException with the message
    // and the control focused when one is missing.
    void ValidateFields();
    void PutData(TPrinterSetupRec& rec) const;
    void GetData(const TPrinterSetupRec& rec);
    // Reloads paper and bin lists for the chosen printer.
    void GetPrinterOptions(bool newData);
    // OK: check, store, close; a failure is shown and the window stays.
    void Ok();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSettings& FSettings;
    const TPrinterCatalog& FCatalog;
    QComboBox* FPrinter;
    QComboBox* FPaper;
    QComboBox* FBin;
    QRadioButton* FPortrait;
    QRadioButton* FLandscape;
    QCheckBox* FCollate;
    QRadioButton* FDuplex[3];
    QLineEdit* FCopies;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
    QPushButton* FBtnHelp;
    QLabel* FNoPrinter;
    bool FLoading = false;
};
