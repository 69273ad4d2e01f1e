#include "gui/yearend/FrmBackup.h"

#include "core/storage/DataModule.h"

TFrmBackup::TFrmBackup(const QString& clientFile, const TSettings& settings, QWidget* parent)
    : TFrmBackupRestore(BackupRestore::BackupDialogText(),
                        QStringLiteral("Select the backup to folder"),
                        QStringLiteral("Enter the folder to back up to, or choose it with Browse."),
                        clientFile, BackupRestore::BackupDialogPath(settings), parent) {
    setObjectName(QStringLiteral("FrmBackup"));
}

bool TFrmBackup::Execute(TDataModule& dm, TSettings& settings, QWidget* parent,
                         const TCopyNotice& notice) {
    BackupRestore::BackupSucceeded = false;
    if (!dm.ClientFileOpen) return false;
    TFrmBackup dialog(dm.CurrentFileName, settings, parent);
    return dialog.Run(dm, settings, QStringLiteral("Copying files to "), &BackupRestore::Backup,
                      notice);
}
