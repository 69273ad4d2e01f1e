#include "core/storage/EmployeeImport.h"

#include "core/data/EmployeeCsv.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"
#include "core/util/Text.h"

#include <cstring>

namespace {

// Walks every record of a set and returns to the record that was current.
template <typename F> void ForEachRecord(TRecordSet& rs, F visit) {
    if (!rs.Active()) return;
    rs.RootRec();
    const int count = rs.LastRecord() - rs.FirstRecord() + 1;
    for (int i = 0; i < count; ++i) {
        rs.NextRec();
        visit(rs.CurrentRecord());
    }
    rs.PopRec();
}

// A new file's first record before anybody filled it in.
bool IsUnused(const TEmployeeRec& rec) {
    return IsBlank(rec.FirstName) && IsBlank(rec.LastName) && IsBlank(rec.SocSecNum) &&
           rec.EmployeeNum == 0;
}

} // namespace

TEmployeeContext EmployeeContextOf(TDataModule& dm, int skipRecord) {
    TEmployeeContext context;
    ForEachRecord(dm.RSEmployee, [&](int record) {
        if (record != skipRecord && !IsBlank(dm.EmployeeRec.SocSecNum))
            context.OtherSocSecNums << dm.EmployeeRec.SocSecNum.Str();
    });
    ForEachRecord(dm.RSCity, [&](int) { context.CityNames << dm.CityRec.CityName.Str(); });
    return context;
}

int ImportEmployees(TDataModule& dm, const QString& csvPath) {
    dm.CheckNotBrowseMode();
    TWaitCursor wait;
    const std::vector<TEmployeeRec> records =
        EmployeeCsv::Read(csvPath, dm.CompanyRec, EmployeeContextOf(dm));
    if (records.empty()) return 0;

    dm.RSEmployee.FirstRec();
    const bool reuseFirst = dm.RSEmployee.RecordCount() == 1 && IsUnused(dm.EmployeeRec);
    const int room = dm.RSEmployee.MaxRec() - dm.RSEmployee.RecordCount() + (reuseFirst ? 1 : 0);
    if (int(records.size()) > room)
        throw ECustomException(QStringLiteral("The file has room for %1 more employees; the "
                                              "import holds %2. Nothing was added.")
                                   .arg(room)
                                   .arg(records.size()));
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

QString ExportEmployees(TDataModule& dm) {
    QString csv = EmployeeCsv::ExportHeader() + u'\n';
    ForEachRecord(dm.RSEmployee,
                  [&](int) { csv += EmployeeCsv::ExportRow(dm.EmployeeRec) + u'\n'; });
    return csv;
}
