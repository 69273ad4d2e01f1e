#pragma once

#include "gui/yearend/FrmBackupRestore.h"

// "Salvora Client Backup": copies the open client's files to a folder.
class TFrmBackup : public TFrmBackupRestore {
    Q_OBJECT

public:
    TFrmBackup(const QString& clientFile, const TSettings& settings, QWidget* parent = nullptr);

    // The File menu's Backup and the posting dialog's "&Backup": the dialog,
    // then the copy. True when the backup completed with its message
    // (BackupRestore::BackupSucceeded says the same). The client is closed
    // and reopened whenever a copy was tried: the caller updates its caption.
    static bool Execute(TDataModule& dm, TSettings& settings, QWidget* parent = nullptr,
                        const TCopyNotice& notice = {});
};
