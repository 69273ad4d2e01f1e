#include "core/storage/ClientSetFiles.h"

#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"

#include <QFileInfo>

namespace ClientSetFiles {
namespace {

QString Sibling(const QString& file, const char* extension) {
    const QFileInfo info(file);
    return info.path() + u'/' + info.completeBaseName() + QLatin1String(extension);
}

} // namespace

QStringList Of(const QString& clientFile) {
    const QString employees = Sibling(clientFile, ".P25");
    return {employees, TDataModule::CompanyFileOf(employees),
            TDataModule::DepartmentFileOf(employees), TDataModule::PositionFileOf(employees),
            TJournal::MarkerFileOf(employees)};
}

QString DirectDepositFileOf(const QString& employeeFile) {
    return Sibling(employeeFile, ".txt");
}

} // namespace ClientSetFiles
