#include "core/reports/ReportData.h"

#include "core/shell/EmployeeList.h"
#include "core/storage/DataModule.h"
#include "core/util/Text.h"

TReportData TReportData::Read(TDataModule& dm) {
    TReportData data;
    data.Company = dm.CompanyRec;
    data.CompanyCityLine = dm.CompanyCityLine;
    TRecordSet& rs = dm.RSEmployee;
    if (!rs.Active()) return data;
    const int count = rs.RecordCount();
    data.Employees.reserve(std::size_t(std::max(count, 0)));
    rs.RootRec();
    for (int i = 0; i < count; ++i) {
        rs.NextRec();
        data.Employees.push_back(dm.EmployeeRec);
    }
    rs.PopRec();
    BuildEmployeeList(dm);
    for (int i = 0; i < EmployeeListCount && i < int(EmployeeNameList.size()); ++i) {
        const int rec = EmployeeNameList[std::size_t(i)].RecIndex;
        if (rec >= 0 && rec < count) data.NameOrder.push_back(rec);
    }
    return data;
}

QString FirstNameFirst(const TEmployeeRec& e) {
    QStringList parts;
    for (const QString& p :
         {TrimText(e.FirstName), TrimText(e.MiddleName), TrimText(e.LastName), TrimText(e.Suffix)})
        if (!p.isEmpty()) parts << p;
    return parts.join(u' ');
}
