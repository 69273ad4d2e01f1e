#include "core/storage/DataModule.h"

#include "core/data/CityTable.h"
#include "core/data/CompanyRules.h"
#include "core/data/StateTable.h"
#include "core/storage/FilePassword.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const QString kOpenErrText = QStringLiteral("Unable to open database file");

void Configure(TRecordSet& rs, int recSize, int maxRec, bool showOpenMode, const char* newErr,
               const char* delErr, const char* delMsg) {
    rs.SetRecSize(recSize);
    rs.SetMaxRec(maxRec);
    rs.SetFileOpenMode(omOpenReadWrite);
    rs.SetFileShareMode(smShareDenyWrite);
    rs.SetAutoCreate(true);
    rs.SetShowOpenMode(showOpenMode);
    rs.OpenErrText = kOpenErrText;
    rs.NewErrText = QString::fromUtf8(newErr);
    rs.DelErrText = QString::fromUtf8(delErr);
    rs.DelMsgText = QString::fromUtf8(delMsg);
}

QString WithExtension(const QString& fileName, const char* extension) {
    const QFileInfo info(fileName);
    const QString folder = info.path() == QStringLiteral(".") && !fileName.startsWith(u'.')
                               ? QString()
                               : info.path() + u'/';
    return folder + info.completeBaseName() + QString::fromLatin1(extension);
}

const char* kNewErr = "Unable to create new record.~You have reached the maximum number of "
                      "records that~can be created with this version of the program.";
const char* kDelErr = "Unable to delete current record~you cannot delete the first record "
                      "when~its the only record in the database.";
const char* kDelMsg = "Confirm request~Delete current record from database?";

} // namespace

TDataModule::TDataModule() {
    ZeroRecord(CompanyRec);
    ZeroRecord(EmployeeRec);
    ZeroRecord(StateRec);
    ZeroRecord(CityRec);
    ZeroRecord(FederalRec);

    Configure(RSCompany, sizeof(TCompanyRec), 1000, false, kNewErr, kDelErr, kDelMsg);
    Configure(RSEmployee, sizeof(TEmployeeRec), 250, true,
              "Unable to create new employee.~You have reached the maximum number of records "
              "that~can be created with this version of the program.",
              "Unable to delete current employee.~You cannot delete the first employee when~its "
              "the only record in the database.",
              "Confirm request.~Delete current employee from database?");
    Configure(RSState, sizeof(TStateRec), 54, false, kNewErr, kDelErr, kDelMsg);
    Configure(RSCity, sizeof(TCityRec), 32, false,
              "Unable to create new City record.~You have reached the maximum number of cities "
              "that can be created.",
              "Unable to delete current city~you cannot delete the first city when~its the only "
              "record in the database.",
              "Confirm request.~Delete current city from database?");

    WireRecordSet(RSCompany, &CompanyRec, sizeof CompanyRec);
    WireRecordSet(RSEmployee, &EmployeeRec, sizeof EmployeeRec);
    WireRecordSet(RSState, &StateRec, sizeof StateRec);
    WireRecordSet(RSCity, &CityRec, sizeof CityRec);

    RSCompany.OnAfterRead = [this](TRecordSet& rs) {
        std::memcpy(static_cast<void*>(&CompanyRec), rs.RecordBuffer(), sizeof CompanyRec);
        CompanyCityLine = ComposeCompanyCityLine(CompanyRec);
    };
    RSCompany.OnCreateFile = [this](TRecordSet& rs) {
        CompanyRec.PayrollPosted = true;
        CompanyRec.CurrentStateNum = 1;
        rs.PostRec();
    };

    RSEmployee.OnBeforeOpen = [this](TRecordSet&) { EmployeeBeforeOpen(); };
    RSEmployee.OnAfterOpen = [this](TRecordSet&) { EmployeeAfterOpen(); };
    RSEmployee.OnAfterClose = [this](TRecordSet&) { EmployeeAfterClose(); };
    RSEmployee.OnCreateFile = [this](TRecordSet& rs) {
        // Start from a clean record: the current one may still hold another
        // client's employee.
        TEmployeeRec::InitNew(EmployeeRec);
        rs.PostRec();
    };
    RSEmployee.OnAfterNewRec = [this](TRecordSet& rs) {
        // Walks over all employees (duplicate numbers, the company's
        // recomputation) must reach the one just added.
        EmployeeCount = rs.RecordCount();
        EmployeeRec.CityName = "NONE";
        EmployeeRec.CityNum = 1;
        for (double& limit : EmployeeRec.UserItemLimit)
            limit = 999999.99;
        EmployeeListDirty = true;
    };
    RSEmployee.OnBeforeDelete = [this](TRecordSet&) {
        if (EmployeeRec.ToDate(tdNetPay, iYtd) != 0)
            throw ERecordSetException(
                TildeToLineBreak(QStringLiteral("Unable  to  delete  the  current  employee  "
                                                "record!~~You cannot delete an employee with "
                                                "accumulated~year-to-date totals.")));
    };
    RSEmployee.OnAfterDelete = [this](TRecordSet& rs) {
        EmployeeListDirty = true;
        EmployeeCount = rs.RecordCount();
    };

    RSState.OnCreateFile = [this](TRecordSet& rs) { StateTable::CreateFile(rs, StateRec); };
    RSState.OnAfterOpen = [this](TRecordSet& rs) {
        if (!rs.BrowseOnly()) StateTable::FixFirstRecord(rs, StateRec);
    };
    RSCity.OnCreateFile = [this](TRecordSet& rs) { CityTable::CreateFile(rs, CityRec); };
    RSCity.OnAfterOpen = [this](TRecordSet& rs) {
        if (!rs.BrowseOnly()) CityTable::FixFirstRecord(rs, CityRec);
    };
    RSCity.OnBeforeDelete = [](TRecordSet& rs) { CityTable::CheckDelete(rs); };
}

TDataModule::~TDataModule() {
    try {
        CloseClientFile();
    } catch (...) {
        // Nowhere left to report a failed save at destruction; the record
        // sets' handles are released by their own destructors.
    }
}

void TDataModule::WireRecordSet(TRecordSet& rs, void* current, std::size_t size) {
    rs.OnAfterRead = [current, size](TRecordSet& s) {
        std::memcpy(current, s.RecordBuffer(), std::min<std::size_t>(size, s.RecSize()));
    };
    rs.OnBeforePost = [current, size](TRecordSet& s) {
        std::memcpy(s.RecordBuffer(), current, std::min<std::size_t>(size, s.RecSize()));
    };
    rs.OnBeforeClose = [this](TRecordSet& s) {
        // A browse-only set cannot be written; an abandoned open must write nothing.
        if (!FAbandoning && !s.BrowseOnly() && s.LastRecord() >= 1) s.PostRec();
    };
}

void TDataModule::SetTableFiles(const QString& stateFile, const QString& cityFile) {
    RSState.SetFileName(stateFile);
    RSCity.SetFileName(cityFile);
}

QString TDataModule::CompanyFileOf(const QString& employeeFile) {
    return WithExtension(employeeFile, ".C25");
}
QString TDataModule::DepartmentFileOf(const QString& employeeFile) {
    return WithExtension(employeeFile, ".Dep");
}
QString TDataModule::PositionFileOf(const QString& employeeFile) {
    return WithExtension(employeeFile, ".Pos");
}

bool TDataModule::CheckFileSize(const QString& fileName, int recSize, const QString& what) {
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isFile()) return true;
    if (info.size() > 0 && info.size() % recSize == 0) return true;
    MsgBox(QStringLiteral("The file %1 is damaged or is not a %2 file:~it holds %3 bytes, which "
                          "is not a whole number of %4-byte records.~~It has not been opened.")
               .arg(fileName, what)
               .arg(info.size())
               .arg(recSize),
           QString(), mb::OK | mb::IconError);
    return false;
}

void TDataModule::Abandon(TRecordSet& rs) {
    FAbandoning = true;
    try {
        rs.CloseRecSet();
    } catch (...) {
        FAbandoning = false;
        throw;
    }
    FAbandoning = false;
}

bool TDataModule::OpenClientFile(const QString& employeeFile) {
    CloseClientFile();
    // A posting, closing, restore or save that was cut off finishes (or
    // is undone) before anyone reads the files.
    TJournal::Recover(employeeFile);
    CurrentFileName = employeeFile;
    RSEmployee.SetFileName(employeeFile);
    RSEmployee.OpenRecSet();
    if (!RSEmployee.Active()) {
        // The employee file itself could not be opened after its company file was.
        if (RSCompany.Active()) Abandon(RSCompany);
        ClientFileOpen = false;
        CurrentFileName.clear();
        RSEmployee.SetFileName(QString());
    }
    return ClientFileOpen;
}

bool TDataModule::ReopenClientFile(const QString& employeeFile) {
    const bool skip = std::exchange(SkipPasswordPrompt, true);
    try {
        const bool open = OpenClientFile(employeeFile);
        SkipPasswordPrompt = skip;
        return open;
    } catch (...) {
        SkipPasswordPrompt = skip;
        throw;
    }
}

void TDataModule::CloseClientFile() {
    if (RSEmployee.Active()) RSEmployee.CloseRecSet();
    ClientFileOpen = false;
    CurrentFileName.clear();
    RSEmployee.SetFileName(QString());
}

void TDataModule::AbandonClientFile() {
    FAbandoning = true;
    try {
        RSEmployee.CloseRecSet();
        // Closing the employee set closes the others; a failed close must not
        // leave any of them writing.
        for (TRecordSet* rs : {&RSCompany, &RSState, &RSCity})
            rs->CloseRecSet();
    } catch (...) {
        FAbandoning = false;
        ClientFileOpen = false;
        CurrentFileName.clear();
        RSEmployee.SetFileName(QString());
        throw;
    }
    FAbandoning = false;
    ClientFileOpen = false;
    CurrentFileName.clear();
    RSEmployee.SetFileName(QString());
}

void TDataModule::EmployeeBeforeOpen() {
    ClientFileOpen = true;
    CompanyFileName = CompanyFileOf(CurrentFileName);
    const bool sound =
        CheckFileSize(CompanyFileName, RSCompany.RecSize(), QStringLiteral("company")) &&
        CheckFileSize(CurrentFileName, RSEmployee.RecSize(), QStringLiteral("employee")) &&
        CheckFileSize(RSState.FileName(), RSState.RecSize(), QStringLiteral("state tax table")) &&
        CheckFileSize(RSCity.FileName(), RSCity.RecSize(), QStringLiteral("city tax table"));
    if (!sound) {
        ClientFileOpen = false;
        RSEmployee.Cancel();
        return;
    }
    RSCompany.SetFileName(CompanyFileName);
    RSCompany.OpenRecSet();
    if (RSCompany.Active()) {
        RSCompany.GetRec();
        if (!FilePassword::IsNone(CompanyRec.FilePassword) && !SkipPasswordPrompt &&
            !CheckPassword()) {
            ClientFileOpen = false;
            CurrentFileName.clear();
            RSEmployee.SetFileName(QString());
            Abandon(RSCompany);
        }
    }
    if (!RSCompany.Active()) {
        ClientFileOpen = false;
        RSEmployee.Cancel();
    }
}

bool TDataModule::CheckPassword() {
    const QString caption = QFileInfo(CompanyFileName).fileName();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QString entry;
        if (!Prompt().AskText(caption, QStringLiteral("Enter File Password"), entry, true))
            return false;
        if (FilePassword::Matches(CompanyRec.FilePassword, entry)) return true;
        MsgBox(QStringLiteral("Incorrect Password"), ApplicationTitle(), mb::OK | mb::IconError);
    }
    return false;
}

void TDataModule::EmployeeAfterOpen() {
    if (OnClientFileOpened) OnClientFileOpened();
    EmployeeListDirty = true;
    RSEmployee.GetRec();
    RSState.OpenRecSet();
    RSCity.OpenRecSet();
    EmployeeCount = RSEmployee.RecordCount();
}

void TDataModule::EmployeeAfterClose() {
    if (OnClientFileClosed && !CurrentFileName.isEmpty()) OnClientFileClosed(CurrentFileName);
    RSCompany.CloseRecSet();
    RSState.CloseRecSet();
    RSCity.CloseRecSet();
}

void TDataModule::CheckNotBrowseMode() const {
    if (RSEmployee.BrowseOnly())
        throw ERecordSetException(QStringLiteral("Function is not executable in browse mode."));
}

bool TDataModule::HasFilePassword() const {
    return !FilePassword::IsNone(CompanyRec.FilePassword);
}

QString TDataModule::SetFilePassword(const QString& entry, const QString& confirmation) {
    const QString refusal = FilePassword::CheckNewPassword(entry, confirmation);
    if (!refusal.isEmpty()) return refusal;
    CheckNotBrowseMode();
    if (IsBlank(entry))
        CompanyRec.FilePassword = QString();
    else
        CompanyRec.FilePassword = FilePassword::Hash(entry);
    RSCompany.PostRec();
    return {};
}
