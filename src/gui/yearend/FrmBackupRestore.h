#pragma once

#include "core/yearend/BackupRestore.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataModule;
class TSettings;

// The message window shown while client files are copied; it closes when the
// object it returns goes. The main window supplies it; without one nothing
// is shown but the wait cursor.
using TCopyNotice = std::function<std::unique_ptr<QObject>(const QString& text)>;

// The shape the Backup and Restore dialogs share: the open client's file
// name and location, a folder to copy to or from, Browse, Ok and Cancel.
class TFrmBackupRestore : public QDialog {
    Q_OBJECT

public:
    QLineEdit* Path() const { return FPath; }
    QLabel* FileName() const { return FFileName; }
    QLabel* Location() const { return FLocation; }
    QPushButton* BtnBrowse() const { return FBtnBrowse; }
    QPushButton* BtnOk() const { return FBtnOk; }
    QPushButton* BtnCancel() const { return FBtnCancel; }

    // Closed with Ok and a folder that is not blank.
    bool Confirmed() const;

protected:
    // Why Ok cannot go on with the folder typed, or empty when it can; the
    // dialog then stays open.
    virtual QString FolderRefusal(const QString& folder) const;
    const QString& ClientFile() const { return FClientFile; }

    // blankRefusal: the message for Ok with no folder.
    TFrmBackupRestore(const BackupRestore::TDialogText& text, const QString& browseCaption,
                      const QString& blankRefusal, const QString& clientFile, const QString& path,
                      QWidget* parent);

    // Shows the dialog; once confirmed, stores the folder, then copies with
    // the message window "noticeText + folder" up. A failed copy is shown
    // after the client was reopened. True when the copy completed.
    bool Run(TDataModule& dm, TSettings& settings, const QString& noticeText,
             bool (*copy)(TDataModule& dm, const QString& folder), const TCopyNotice& notice);

private:
    void OkClick();

    QString FClientFile;
    QString FBlankRefusal;
    QString FBrowseCaption;
    QLabel* FFileName;
    QLabel* FLocation;
    QLineEdit* FPath;
    QPushButton* FBtnBrowse;
    QPushButton* FBtnOk;
    QPushButton* FBtnCancel;
};
