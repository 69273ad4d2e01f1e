#include "core/shell/SampleClient.h"

#include "core/data/CompanyRules.h"
#include "core/data/FieldTable.h"
#include "core/data/TableText.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeImport.h"
#include "core/storage/ListFile.h"
#include "core/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace SampleClient {

QString SourceFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("sample"));
}

namespace {

void Build(const QString& source, const TProgramPaths& paths, const QString& employeeFile) {
    TDataModule dm;
    dm.SetTableFiles(paths.StateTableFile(), paths.CityTableFile());
    // The tables come with the program; the sample never makes blank ones.
    dm.RSState.SetAutoCreate(false);
    dm.RSCity.SetAutoCreate(false);
    TCompanyRec::InitNew(dm.CompanyRec);
    ZeroRecord(dm.EmployeeRec);
    if (!dm.NewClientFile(employeeFile))
        throw ECustomException(QStringLiteral("The sample client could not be created in %1.")
                                   .arg(QFileInfo(employeeFile).path()));
    ReadTableText(QDir(source).filePath(QStringLiteral("company.txt")), CompanyFieldTable(),
                  [&](const QString& label, int, QString* error) -> void* {
                      if (!label.isEmpty()) {
                          *error = QStringLiteral("the company text has no sections");
                          return nullptr;
                      }
                      return &dm.CompanyRec;
                  });
    CompanyRules::ApplyDerivedFields(dm.CompanyRec);
    CompanyRules::Validate(dm.CompanyRec);
    dm.RSCompany.PostRec();
    ImportEmployees(dm, QDir(source).filePath(QStringLiteral("employees.csv")));
    dm.RSEmployee.FirstRec();
    SaveListFile(TDataModule::DepartmentFileOf(employeeFile),
                 LoadListFile(QDir(source).filePath(QStringLiteral("departments.txt"))));
    SaveListFile(TDataModule::PositionFileOf(employeeFile),
                 LoadListFile(QDir(source).filePath(QStringLiteral("positions.txt"))));
    dm.CloseClientFile();
}

} // namespace

bool InstallIfMissing(const TProgramPaths& paths, const QString& sampleFile) {
    if (QFileInfo::exists(sampleFile)) return false;
    const QString source = SourceFolder(paths.ProgramFolder());
    if (!QFileInfo::exists(QDir(source).filePath(QStringLiteral("employees.csv"))))
        throw ECustomException(
            QStringLiteral("The sample client's files are missing from %1.").arg(source));

    const QFileInfo target(sampleFile);
    QTemporaryDir work(target.path() + QStringLiteral("/.sample-XXXXXX"));
    if (!work.isValid())
        throw ECustomException(
            QStringLiteral("The sample client could not be created in %1.").arg(target.path()));
    const QString staged = QDir(work.path()).filePath(target.fileName());
    Build(source, paths, staged);

    // The employee file goes last: its presence is what marks the sample as installed.
    const QString stagedBase = QDir(work.path()).filePath(target.completeBaseName());
    const QString finalBase = QDir(target.path()).filePath(target.completeBaseName());
    for (const char* extension : {".C25", ".Dep", ".Pos", ".P25"}) {
        const QString to = finalBase + QLatin1String(extension);
        QFile::remove(to);
        if (!QFile::rename(stagedBase + QLatin1String(extension), to))
            throw ECustomException(
                QStringLiteral("The sample client could not be moved to %1.").arg(target.path()));
    }
    return true;
}

} // namespace SampleClient
