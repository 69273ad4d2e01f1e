#include "core/storage/DataModule.h"

#include "core/storage/EmployeeDelete.h"

#include "core/data/CityTable.h"
#include "core/data/CompanyRules.h"
#include "core/data/EmployeeRules.h"
#include "core/data/FieldTable.h"
#include "core/data/RecordCheck.h"
#include "core/data/StateTable.h"
#include "core/storage/ClientSetFiles.h"
#include "core/storage/EmployeeWalk.h"
#include "core/storage/FilePassword.h"
#include "core/storage/Journal.h"
#include "core/storage/StagedOutput.h"
#include "core/storage/TaxTableFiles.h"
#include "core/util/Exceptions.h"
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
                      "when~it's the only record in the database.";
const char* kDelMsg = "Confirm request~Delete current record from database?";

// A table the program does not create is named when it is missing, rather
// than left to the record set's general open error.
void CheckTableExists(const TRecordSet& rs, const QString& what) {
    if (rs.AutoCreate() || QFileInfo::exists(rs.FileName())) return;
    throw ERecordSetException(
        QStringLiteral("The %1 %2 is missing.~Install the tax tables that come with the program.")
            .arg(what, rs.FileName()));
}

// More employees than a client holds: the file is not one this program wrote.
void CheckRecordCount(const TRecordSet& rs, const QString& file) {
    const qint64 records = QFileInfo(file).size() / rs.RecSize();
    if (records > rs.MaxRec())
        throw ERecordSetException(
            QStringLiteral("The file %1 holds %2 employee records; this version of the program "
                           "takes at most %3.~~It has not been opened.")
                .arg(file)
                .arg(records)
                .arg(rs.MaxRec()));
}

// A damaged figure would otherwise be computed, posted and paid.
void CheckEmployeeRecords(const TRecordSet& rs, const QString& file) {
    ReadEachRecord<TEmployeeRec>(rs, [&](const TEmployeeRec& e, int record) {
        const QString field = EmployeeRules::DamagedField(e);
        if (!field.isEmpty())
            throw ERecordSetException(
                QStringLiteral("The file %1 is damaged or is not an employee file:~the field %2 "
                               "of record %3 holds no valid value.~~It has not been opened.")
                    .arg(file, field)
                    .arg(record));
    });
}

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
              "Unable to delete current employee.~You cannot delete the first employee when~it's "
              "the only record in the database.",
              "Confirm request.~Delete current employee from database?");
    Configure(RSState, sizeof(TStateRec), 54, false, kNewErr, kDelErr, kDelMsg);
    Configure(RSCity, sizeof(TCityRec), 32, false,
              "Unable to create new City record.~You have reached the maximum number of cities "
              "that can be created.",
              "Unable to delete current city~you cannot delete the first city when~it's the only "
              "record in the database.",
              "Confirm request.~Delete current city from database?");

    WireRecordSet(RSCompany, &CompanyRec, sizeof CompanyRec, true);
    WireRecordSet(RSEmployee, &EmployeeRec, sizeof EmployeeRec, true);
    // The tax tables are shared by every client: only the windows that edit
    // them write them, never a close.
    WireRecordSet(RSState, &StateRec, sizeof StateRec, false);
    WireRecordSet(RSCity, &CityRec, sizeof CityRec, false);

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
    RSEmployee.OnBeforeDelete = [this](TRecordSet&) { CheckEmployeeDeletable(EmployeeRec); };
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

void TDataModule::WireRecordSet(TRecordSet& rs, void* current, std::size_t size, bool saveOnClose) {
    rs.OnAfterRead = [current, size](TRecordSet& s) {
        std::memcpy(current, s.RecordBuffer(), std::min<std::size_t>(size, s.RecSize()));
    };
    rs.OnBeforePost = [current, size](TRecordSet& s) {
        std::memcpy(s.RecordBuffer(), current, std::min<std::size_t>(size, s.RecSize()));
    };
    if (!saveOnClose) return;
    rs.OnBeforeClose = [this, current, size](TRecordSet& s) {
        // A browse-only set cannot be written; an abandoned open must write
        // nothing. The buffer holds the current record as last read or
        // written, so an unchanged record is not written again.
        if (FAbandoning || s.BrowseOnly() || s.LastRecord() < 1) return;
        if (std::memcmp(s.RecordBuffer(), current, std::min<std::size_t>(size, s.RecSize())) != 0)
            s.PostRec();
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

void TDataModule::CheckFileSize(const QString& fileName, int recSize, const QString& what) {
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isFile()) return;
    if (info.size() > 0 && info.size() % recSize == 0) return;
    throw ERecordSetException(
        QStringLiteral("The file %1 is damaged or is not %2 file:~it holds %3 bytes, which "
                       "is not a whole number of %4-byte records.~~It has not been opened.")
            .arg(fileName, what)
            .arg(info.size())
            .arg(recSize));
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
    return Open(employeeFile, false);
}

bool TDataModule::NewClientFile(const QString& employeeFile) {
    return Open(employeeFile, true);
}

bool TDataModule::Open(const QString& employeeFile, bool create) {
    CloseClientFile();
    // A posting, closing, restore or save that was cut off finishes (or
    // is undone) before anyone reads the files.
    TJournal::Recover(employeeFile);
    CurrentFileName = employeeFile;
    RSEmployee.SetFileName(employeeFile);
    RSEmployee.SetAutoCreate(create);
    RSCompany.SetAutoCreate(create);
    try {
        RSEmployee.OpenRecSet();
    } catch (...) {
        // Whatever part of the set did open is closed again, unwritten.
        AbandonClientFile();
        throw;
    }
    if (!RSEmployee.Active()) ResetClientFile(); // the password was refused
    // The program's own reopen (after a backup, a rollback) is the same
    // client: its review stands.
    if (!SkipPasswordCheck) YearEndReview = 0;
    return ClientFileOpen;
}

bool TDataModule::ReopenClientFile(const QString& employeeFile) {
    const bool skip = std::exchange(SkipPasswordCheck, true);
    try {
        const bool open = OpenClientFile(employeeFile);
        SkipPasswordCheck = skip;
        return open;
    } catch (...) {
        SkipPasswordCheck = skip;
        throw;
    }
}

void TDataModule::CloseClientFile() {
    if (RSEmployee.Active()) {
        try {
            RSEmployee.CloseRecSet();
        } catch (...) {
            // The failed write is the caller's error; the set is closed all the same.
            AbandonClientFile();
            throw;
        }
    }
    ResetClientFile();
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
        ResetClientFile();
        throw;
    }
    FAbandoning = false;
    ResetClientFile();
}

void TDataModule::ResetClientFile() {
    ClientFileOpen = false;
    CurrentFileName.clear();
    RSEmployee.SetFileName(QString());
}

void TDataModule::EmployeeBeforeOpen() {
    CompanyFileName = CompanyFileOf(CurrentFileName);
    CheckFileSize(CompanyFileName, RSCompany.RecSize(), QStringLiteral("a company"));
    CheckFileSize(CurrentFileName, RSEmployee.RecSize(), QStringLiteral("an employee"));
    CheckRecordCount(RSEmployee, CurrentFileName);
    CheckFileSize(RSState.FileName(), RSState.RecSize(), QStringLiteral("a state tax table"));
    CheckFileSize(RSCity.FileName(), RSCity.RecSize(), QStringLiteral("a city tax table"));
    CheckTableExists(RSState, QStringLiteral("state tax table"));
    CheckTableExists(RSCity, QStringLiteral("city tax table"));
    // Only New makes a client file set: a blank company put in place of a
    // lost one would be used as if it were the client's.
    if (!RSEmployee.AutoCreate()) {
        if (!QFileInfo::exists(CurrentFileName)) throw ERecordSetException(RSEmployee.OpenErrText);
        if (!QFileInfo::exists(CompanyFileName))
            throw ERecordSetException(
                QStringLiteral("The company file %1 of this client is missing.~~The client file "
                               "has not been opened.")
                    .arg(CompanyFileName));
    }
    ClientFileOpen = true;
    RSCompany.SetFileName(CompanyFileName);
    RSCompany.OpenRecSet();
    RSCompany.GetRec();
    CheckCompanyRecord();
    if (!FilePassword::IsNone(CompanyRec.FilePassword) && !SkipPasswordCheck &&
        !(OnPasswordCheck && OnPasswordCheck(CompanyRec, CompanyFileName))) {
        ResetClientFile();
        Abandon(RSCompany);
        RSEmployee.Cancel();
        return;
    }
    // A posting stopped between its commit and its bank file, or rolled back
    // after staging it, is finished here; a browsing program leaves that to
    // the one that writes.
    if (RSCompany.CanWrite())
        StagedOutput::Settle(ClientSetFiles::DirectDepositFileOf(CurrentFileName), CompanyRec);
}

void TDataModule::CheckCompanyRecord() {
    // Random bytes would otherwise pass for a password and be asked for.
    QString field = MalformedField(&CompanyRec, CompanyFieldTable());
    if (field.isEmpty() && !FilePassword::IsWellFormed(CompanyRec.FilePassword))
        field = QStringLiteral("FilePassword");
    if (field.isEmpty()) return;
    throw ERecordSetException(
        QStringLiteral("The file %1 is damaged or is not a company file:~its field %2 holds "
                       "no valid value.~~It has not been opened.")
            .arg(CompanyFileName, field));
}

void TDataModule::EmployeeAfterOpen() {
    CheckEmployeeRecords(RSEmployee, CurrentFileName);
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
