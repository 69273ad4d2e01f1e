#pragma once

#include "core/data/CityRec.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/FederalRec.h"
#include "core/data/StateRec.h"
#include "core/storage/RecordSet.h"

#include <QString>
#include <functional>
#include <memory>

// Owns the four record sets of an open client file set and the program-wide
// current records every window works on. The record sets' events are the only
// code that moves records between their buffers and the current records.
class TDataModule {
public:
    TDataModule();
    ~TDataModule();
    TDataModule(const TDataModule&) = delete;
    TDataModule& operator=(const TDataModule&) = delete;

    TRecordSet RSCompany, RSEmployee, RSState, RSCity;

    TCompanyRec CompanyRec;
    TEmployeeRec EmployeeRec;
    TStateRec StateRec;
    TCityRec CityRec;
    TFederalRec FederalRec;

    bool ClientFileOpen = false;
    QString CurrentFileName; // the open ".P25"
    QString CompanyFileName; // its ".C25"
    QString CompanyCityLine;
    int EmployeeCount = 0;
    bool EmployeeListDirty = true;
    // How far the year-end forms were reviewed since the client was opened:
    // the W-2 and W-3 windows raise it, the wage files need 2.
    int YearEndReview = 0;
    // Set around an open the program makes of a file it has just closed
    // itself: the password is not checked again.
    bool SkipPasswordCheck = false;

    // The shell's hooks: a client file set was opened / closed (the recent-files list).
    std::function<void()> OnClientFileOpened;
    std::function<void(const QString& fileName)> OnClientFileClosed;
    // Decides an open of a set whose company record holds a file password
    // (the program asks for it); true lets the open go on. Without a check
    // such a set is not opened.
    std::function<bool(const TCompanyRec& company, const QString& companyFile)> OnPasswordCheck;

    void SetTableFiles(const QString& stateFile, const QString& cityFile);

    // Opens the client file set of an existing ".P25" path; true when it is
    // open, false when its password was refused. A missing or damaged file
    // raises ERecordSetException and leaves the set closed.
    bool OpenClientFile(const QString& employeeFile);
    // New: creates the missing files of a set and opens it.
    bool NewClientFile(const QString& employeeFile);
    // Opens a set again that the program itself closed (a backup, a rollback,
    // a new style): its password was given at the first open.
    bool ReopenClientFile(const QString& employeeFile);
    // Closes the set, writing the current records that changed since they
    // were read. A failed write closes the set all the same, then raises.
    void CloseClientFile();
    // Closes the set without writing anything: a change that failed halfway
    // is about to be rolled back underneath it.
    void AbandonClientFile();

    void CheckNotBrowseMode() const;

    // Sets, changes or (with an empty entry) clears the file password and posts
    // the company record. Returns the message that refuses the entry, or empty.
    QString SetFilePassword(const QString& entry, const QString& confirmation);
    bool HasFilePassword() const;

    // Sibling files of the open set.
    static QString CompanyFileOf(const QString& employeeFile);
    static QString DepartmentFileOf(const QString& employeeFile);
    static QString PositionFileOf(const QString& employeeFile);

private:
    void WireRecordSet(TRecordSet& rs, void* current, std::size_t size, bool saveOnClose);
    bool Open(const QString& employeeFile, bool create);
    void EmployeeBeforeOpen();
    void EmployeeAfterOpen();
    void EmployeeAfterClose();
    // Raises for a company record no program wrote.
    void CheckCompanyRecord();
    void ResetClientFile();
    // Closes a set without posting its current record (a refused or damaged open).
    void Abandon(TRecordSet& rs);
    void CheckFileSize(const QString& fileName, int recSize, const QString& what);

    bool FAbandoning = false;
};
