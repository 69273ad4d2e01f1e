#pragma once

#include "gui/yearend/FrmBackupRestore.h"

class TProgramPaths;

// "Salvora Restore Client Backup": brings back the open client's files from
// a folder that holds their copies.
class TFrmRestore : public TFrmBackupRestore {
    Q_OBJECT

public:
    TFrmRestore(const QString& clientFile, const TSettings& settings, const TProgramPaths& paths,
                QWidget* parent = nullptr);

    // The File menu's Restore: the dialog, then the copy. True when the
    // restore completed with its message. The client is closed and reopened
    // whenever a copy was tried: the caller updates its caption and the
    // processing menu.
    static bool Execute(TDataModule& dm, TSettings& settings, const TProgramPaths& paths,
                        QWidget* parent = nullptr, const TCopyNotice& notice = {});

protected:
    QString FolderRefusal(const QString& folder) const override;
};
