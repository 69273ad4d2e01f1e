#include "core/shell/Program.h"

#include "core/forms/FormApproval.h"

#include "core/data/FederalTable.h"
#include "core/data/TaxTableCheck.h"
#include "core/shell/ClientFileCommands.h"
#include "core/shell/SampleClient.h"
#include "core/storage/ClientSetFiles.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/MsgBox.h"

#include <QFileInfo>

#include <exception>

namespace {

// The user enters rates in the state and city tables, so each user works on
// a copy of the shipped ones, made once.
void CopyShippedTable(const QString& shipped, const QString& userCopy) {
    if (QFileInfo::exists(userCopy) || !QFileInfo::exists(shipped)) return;
    CopyFileOrRaise(shipped, userCopy, true);
}

} // namespace

TProgram::TProgram(const TOptions& options)
    : FOptions(options),
      FSettings(options.SettingsFile.isEmpty()
                    ? std::make_unique<TSettings>(options.Maintainer ? TSettingsMode::Maintainer
                                                                     : TSettingsMode::Normal)
                    : std::make_unique<TSettings>(options.SettingsFile)),
      FSession(std::make_unique<TProgramSession>(*FSettings, TProgramPaths(options.Paths))),
      FData(std::make_unique<TDataModule>()) {
    FData->OnClientFileClosed = [this](const QString& fileName) {
        FSession->RecentFiles().Add(fileName);
    };
    FData->OnPasswordCheck = ClientFileCommands::AskFilePassword;
}

TProgram::~TProgram() = default;

void TProgram::Start() {
    FSession->Start();
    const TProgramPaths& paths = FSession->Paths();
    CopyShippedTable(paths.StateTableFile(), paths.UserStateTableFile());
    CopyShippedTable(paths.CityTableFile(), paths.UserCityTableFile());
    // The program folder is never written: a table the maintainer makes from
    // nothing is the user's own.
    if (FOptions.Maintainer)
        FData->SetTableFiles(paths.UserStateTableFile(), paths.UserCityTableFile());
    else
        FData->SetTableFiles(paths.StateTableFile(), paths.CityTableFile());
    // Only the maintainer mode makes and fills in tables; everyone else must
    // not compute from a blank or damaged one.
    FData->RSState.SetAutoCreate(FOptions.Maintainer);
    FData->RSCity.SetAutoCreate(FOptions.Maintainer);
    const QString federal = paths.FederalTableFile();
    FederalTable::Load(
        FOptions.Maintainer && !QFileInfo::exists(federal) ? paths.UserFederalTableFile() : federal,
        FData->FederalRec, FOptions.Maintainer);
    if (!FOptions.Maintainer)
        TaxTableCheck::CheckFederal(paths.FederalTableFile(), FData->FederalRec);
    LoadPreparer(FSettings->Native(), PreparerRec);
    if (!FOptions.InstallSample) return;
    try {
        SampleClient::InstallIfMissing(paths, paths.SampleFile());
    } catch (const ECustomException& e) {
        // Without the sample the program still works on the user's own clients.
        MsgBox(e.Message(), QString(), mb::OK | mb::IconWarning);
    }
}

bool TProgram::Exit() {
    // A failed final write is reported after the settings are kept.
    std::exception_ptr failure;
    try {
        FData->CloseClientFile();
    } catch (...) {
        failure = std::current_exception();
    }
    const bool saved = FSession->Exit();
    if (failure) std::rethrow_exception(failure);
    return saved;
}

TFormPrintContext TProgram::FormPrintContext() const {
    TFormPrintContext print;
    print.Copy = FormCopy;
    print.Preparer = PreparerRec;
    print.NoPrintPrepInfo = NoPrintPrepInfo;
    return print;
}

QStringList TProgram::InputFiles() const {
    const TProgramPaths& paths = FSession->Paths();
    QStringList files{paths.FederalTableFile(),
                      paths.StateTableFile(),
                      paths.CityTableFile(),
                      paths.ReportProjectFile(),
                      FormApprovalFile(paths.ProgramFolder()),
                      FSettings->FileName()};
    const QString client = FData->CurrentFileName;
    if (!client.isEmpty()) files << ClientSetFiles::Of(client);
    return files;
}
