#include "gui/yearend/FrmRestore.h"

#include "core/storage/DataModule.h"

TFrmRestore::TFrmRestore(const QString& clientFile, const TSettings& settings,
                         const TProgramPaths& paths, QWidget* parent)
    : TFrmBackupRestore(BackupRestore::RestoreDialogText(),
                        QStringLiteral("Select the folder to restore from"), clientFile,
                        BackupRestore::RestoreDialogPath(settings, paths), parent) {
    setObjectName(QStringLiteral("FrmRestore"));
}

bool TFrmRestore::Execute(TDataModule& dm, TSettings& settings, const TProgramPaths& paths,
                          QWidget* parent, const TCopyNotice& notice) {
    if (!dm.ClientFileOpen) return false;
    TFrmRestore dialog(dm.CurrentFileName, settings, paths, parent);
    return dialog.Run(dm, settings, QStringLiteral("Copying files from "), &BackupRestore::Restore,
                      notice);
}
