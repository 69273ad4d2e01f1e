#pragma once

#include <QString>
#include <QStringList>

// The names of the files that belong to a client, beside its employee file.
namespace ClientSetFiles {

// Every file of the set a client file names, whatever its extension:
// employees, company, departments, positions and the journal marker.
QStringList Of(const QString& clientFile);

// The bank file that posting leaves for a company paying by direct deposit.
QString DirectDepositFileOf(const QString& employeeFile);

} // namespace ClientSetFiles
