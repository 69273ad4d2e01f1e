#include "core/reports/ReportData.h"

#include "core/data/EmployeeNames.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Text.h"

TReportData TReportData::Read(const TDataModule& dm) {
    TReportData data;
    data.Company = dm.CompanyRec;
    data.CompanyCityLine = dm.CompanyCityLine;
    data.Employees = EmployeeSnapshot(dm);
    QStringList lines;
    lines.reserve(qsizetype(data.Employees.size()));
    for (const TEmployeeRec& e : data.Employees)
        lines.append(EmployeeListText(e, true));
    for (std::size_t i : ::NameOrder(lines))
        data.NameOrder.push_back(int(i));
    return data;
}

QString FirstNameFirst(const TEmployeeRec& e) {
    QStringList parts;
    for (const QString& p :
         {TrimText(e.FirstName), TrimText(e.MiddleName), TrimText(e.LastName), TrimText(e.Suffix)})
        if (!p.isEmpty()) parts << p;
    return parts.join(u' ');
}
