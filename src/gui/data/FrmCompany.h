#pragma once

#include "core/shell/ClientFileCommands.h"
#include "gui/data/RecordBinding.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class TCheckBoxEdit;
class TCompanyStatePanel;
class TDataModule;
class TProgramSession;
class TStateEdit;
struct TCompanyRec;

// "Company/Employer Data": the employer's identity, federal identifiers,
// processing switches, designee and signer, one state's employer data at a
// time, and the two tax-payment web addresses of the settings.
class TFrmCompany : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 7;
    // The web address of the state payments while the panel is on New Jersey.
    static const QString NJStatePaymentURL;

    // urlSetupMode: opened to edit the payment addresses, which are marked
    // and focused.
    TFrmCompany(TDataModule& dm, TProgramSession& session, bool urlSetupMode = false,
                int scalingPct = 100, QWidget* parent = nullptr);

    // The window, modally, on the open client file's company record.
    static void Execute(TDataModule& dm, TProgramSession& session, bool urlSetupMode = false,
                        int scalingPct = 100, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {});

    // The window on a client just created: leaving it with the data
    // incomplete (Cancel, Esc, the title bar) asks whether to remove the new
    // client or keep it unfinished. Empty when the data was completed.
    static std::optional<ClientFileCommands::TUnfinishedClient>
    ExecuteForNewClient(TDataModule& dm, TProgramSession& session, int scalingPct, QWidget* parent,
                        const std::function<void(int context)>& showHelp);
    void SetNewClient(bool newClient);
    std::optional<ClientFileCommands::TUnfinishedClient> Unfinished() const { return FUnfinished; }
    QPushButton* BtnCancel() const { return FBtnCancel; }

    // A control by its name ("Name", "State", "StateID", "URL_EFTPS").
    QWidget* Field(const QString& name) const;
    TCompanyStatePanel* StatePanel() const { return FPanel; }
    QAction* NJReportAction() const { return FNJReport; }
    QPushButton* BtnCountryCodes() const { return FBtnCountryCodes; }
    QPushButton* BtnClose() const { return FBtnClose; }
    QPushButton* BtnHelp() const { return FBtnHelp; }
    QString CountryCodesPath() const { return FCountryCodesPath; }

    // Paints the fields that the check at closing would refuse.
    void Highlight();

Q_SIGNALS:
    void HelpRequested(int context);

public Q_SLOTS:
    // Esc and the title bar close as Close does: only a valid record is kept.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildCompany();
    QWidget* BuildOptions();
    // A check box with its caption and a control after it, bound to its field.
    TCheckBoxEdit* AddCheck(QWidget* parent, const char* name, const char* caption,
                            QWidget* trailing = nullptr);
    void OpenCompany();
    void LoadCompany();
    // The record as the controls hold it, the current record left alone.
    std::unique_ptr<TCompanyRec> StoredControls() const;
    void ApplyEnabling();
    void UpdatePopup();
    void FocusField(const QString& name);
    void StoreCompany();
    void ViewCountryCodes();
    void RunNJReport();
    void CloseClick();
    // Leaving a new client's window unfinished; false goes back to it.
    bool LeaveUnfinished();

    TDataModule& FDm;
    TProgramSession& FSession;
    bool FUrlSetupMode;
    TRecordBinding FBinding;
    std::vector<QLineEdit*> FMaskEdits;
    TStateEdit* FState = nullptr;
    QLineEdit* FUrlFederal = nullptr;
    QLineEdit* FUrlState = nullptr;
    TCompanyStatePanel* FPanel;
    QScrollArea* FScroll;
    QMenu* FPopup;
    QAction* FNJReport;
    QPushButton* FBtnCountryCodes = nullptr;
    QPushButton* FBtnClose;
    QPushButton* FBtnHelp;
    QPushButton* FBtnCancel;
    bool FNewClient = false;
    std::optional<ClientFileCommands::TUnfinishedClient> FUnfinished;
    QString FCountryCodesPath;
    bool FOpened = false;
};
