#pragma once

#include "core/shell/ProgramPaths.h"

#include <QString>

// The sample client "Tovik PAYROLL" ships as text in the program folder's
// "sample" folder (company fields, an employee CSV, the department and
// position lists) and is built into the data folder when it is missing.
namespace SampleClient {

// Folder of the shipped sample texts.
QString SourceFolder(const QString& programFolder);

// Builds the sample client set next to `sampleFile` ("...Tovik PAYROLL.P25")
// unless that file exists. The set is built under a temporary name and moved
// into place only when complete. The state and city tables are those the
// program reads. Returns true when it installed the sample; raises the
// error of a damaged source otherwise.
bool InstallIfMissing(const TProgramPaths& paths, const QString& sampleFile);

} // namespace SampleClient
