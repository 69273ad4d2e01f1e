#include "core/storage/EmployeeImport.h"

#include "core/data/EmployeeCsv.h"
#include "core/storage/EmployeeWalk.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"

#include <cstring>

namespace {

// A new file's first record before anybody filled it in.
bool IsUnused(const TEmployeeRec& rec) {
    return IsBlank(rec.FirstName) && IsBlank(rec.LastName) && IsBlank(rec.SocSecNum) &&
           rec.EmployeeNum == 0;
}

} // namespace

TEmployeeContext EmployeeContextOf(const TDataModule& dm, int skipRecord) {
    TEmployeeContext context;
    ForEachEmployee(dm, [&](const TEmployeeRec& e, int record) {
        if (record != skipRecord && !IsBlank(e.SocSecNum))
            context.OtherSocSecNums << e.SocSecNum.Str();
    });
    ReadEachRecord<TCityRec>(
        dm.RSCity, [&](const TCityRec& city) { context.CityNames << city.CityName.Str(); });
    return context;
}

int ImportEmployees(TDataModule& dm, const QString& csvPath) {
    dm.CheckNotBrowseMode();
    dm.RSEmployee.FirstRec();
    const bool reuseFirst = dm.RSEmployee.RecordCount() == 1 && IsUnused(dm.EmployeeRec);
    const int room = dm.RSEmployee.MaxRec() - dm.RSEmployee.RecordCount() + (reuseFirst ? 1 : 0);
    const std::vector<TEmployeeRec> records =
        EmployeeCsv::Read(csvPath, dm.CompanyRec, EmployeeContextOf(dm), room);
    if (records.empty()) return 0;
    // All or none also under a full disk or a kill.
    TJournal::RunGuarded(dm, [&] {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0 || !reuseFirst) dm.RSEmployee.NewRec();
            std::memcpy(static_cast<void*>(&dm.EmployeeRec), &records[i], sizeof(TEmployeeRec));
            dm.RSEmployee.PostRec();
        }
    });
    dm.EmployeeCount = dm.RSEmployee.RecordCount();
    dm.EmployeeListDirty = true;
    return int(records.size());
}

QString ExportEmployees(const TDataModule& dm) {
    QString csv = EmployeeCsv::ExportHeader() + u'\n';
    ForEachEmployee(dm, [&](const TEmployeeRec& e) { csv += EmployeeCsv::ExportRow(e) + u'\n'; });
    return csv;
}
