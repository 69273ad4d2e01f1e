#pragma once

#include "core/data/PreparerRec.h"
#include "core/forms/FormCopy.h"
#include "core/forms/FormPages.h"
#include "core/forms/FormW2Print.h"
#include "core/shell/ProgramPaths.h"
#include "core/shell/ProgramSession.h"
#include "core/storage/DataModule.h"
#include "core/storage/Settings.h"

#include <QStringList>
#include <memory>

// Everything one run of the program holds between start and exit, without a
// window: settings, folders, the data module with the tax tables, the
// preparer data. The desktop program and the command line both start here.
class TProgram {
public:
    struct TOptions {
        TPathOptions Paths;
        QString SettingsFile; // an INI file instead of the user's settings
        bool Maintainer = false;
        bool InstallSample = true;
    };

    explicit TProgram(const TOptions& options);
    ~TProgram();

    // Folders, settings keys, the federal table, the preparer data and the
    // sample client. Raises the error of a damaged federal table.
    void Start();
    // Closes the client file and writes the settings back; a failed final
    // write of the client file raises after the settings are written.
    bool Exit();

    TSettings& Settings() { return *FSettings; }
    TProgramSession& Session() { return *FSession; }
    const TProgramPaths& Paths() const { return FSession->Paths(); }
    TDataModule& Data() { return *FData; }
    // The federal table may be edited only in maintainer mode.
    bool Maintainer() const { return FOptions.Maintainer; }
    TPreparerRec PreparerRec;
    // The tax forms' copy choice, print date and preparer switch, kept for
    // the run as the copy dialog and the form windows leave them.
    TFormCopyChoice FormCopy;
    bool NoPrintPrepInfo = false;
    // The W-2 copy last chosen, and whether box a is masked on the copies
    // that may mask it (set again each time the W-2 window opens).
    FormW2Print::TCopy W2Copy = FormW2Print::TCopy::Employee;
    bool MaskSsn = true;
    TFormPrintContext FormPrintContext() const;

    // The files the program works from: the open client's set, the tax
    // tables, the report project and the settings file. No output may be
    // written over them.
    QStringList InputFiles() const;

private:
    TOptions FOptions;
    std::unique_ptr<TSettings> FSettings;
    std::unique_ptr<TProgramSession> FSession;
    std::unique_ptr<TDataModule> FData;
};
