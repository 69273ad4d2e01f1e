#include "gui/yearend/FrmRestore.h"

#include "core/shell/ProgramPaths.h"
#include "core/storage/DataModule.h"

#include <QDir>
#include <QFileInfo>

TFrmRestore::TFrmRestore(const QString& clientFile, const TSettings& settings,
                         const TProgramPaths& paths, QWidget* parent)
    : TFrmBackupRestore(
          BackupRestore::RestoreDialogText(), QStringLiteral("Select the folder to restore from"),
          QStringLiteral("Enter the folder to restore from, or choose it with Browse."), clientFile,
          BackupRestore::RestoreDialogPath(settings, paths.ProgramFolder()), parent) {
    setObjectName(QStringLiteral("FrmRestore"));
}

QString TFrmRestore::FolderRefusal(const QString& folder) const {
    QString refusal = TFrmBackupRestore::FolderRefusal(folder);
    const QString name = QFileInfo(ClientFile()).fileName();
    if (refusal.isEmpty() && !QFileInfo(QDir(folder).filePath(name)).isFile())
        refusal = QStringLiteral("The folder \"%1\" holds no backup of \"%2\".")
                      .arg(QDir::toNativeSeparators(folder), name);
    return refusal;
}

bool TFrmRestore::Execute(TDataModule& dm, TSettings& settings, const TProgramPaths& paths,
                          QWidget* parent, const TCopyNotice& notice) {
    if (!dm.ClientFileOpen) return false;
    TFrmRestore dialog(dm.CurrentFileName, settings, paths, parent);
    return dialog.Run(dm, settings, QStringLiteral("Copying files from "), &BackupRestore::Restore,
                      notice);
}
