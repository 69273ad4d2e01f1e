#include "core/storage/RecordFileCheck.h"

#include "core/data/CompanyRec.h"
#include "core/data/FieldTable.h"
#include "core/data/RecordCheck.h"

#include <cstring>
#include <memory>

namespace RecordFileCheck {

QString CompanyProblem(const QByteArray& bytes, int* periods) {
    if (bytes.size() < qsizetype(sizeof(TCompanyRec))) return QStringLiteral("no record");
    auto rec = std::make_unique<TCompanyRec>();
    std::memcpy(static_cast<void*>(rec.get()), bytes.constData(), sizeof *rec);
    if (const QString field = MalformedField(rec.get(), CompanyFieldTable()); !field.isEmpty())
        return QStringLiteral("field %1").arg(field);
    if (rec->PayPeriodCount < 0 || rec->PayPeriodCount > MaxPayPeriods)
        return QStringLiteral("PayPeriodCount %1").arg(rec->PayPeriodCount);
    if (periods) *periods = rec->PayPeriodCount;
    return {};
}

QString EmployeeProblem(const QByteArray& bytes, int periods) {
    auto rec = std::make_unique<TEmployeeRec>();
    int n = 1;
    for (qsizetype at = 0; at + qsizetype(sizeof *rec) <= bytes.size(); at += sizeof *rec, ++n) {
        std::memcpy(static_cast<void*>(rec.get()), bytes.constData() + at, sizeof *rec);
        if (const QString field = MalformedField(rec.get(), EmployeeFieldTable()); !field.isEmpty())
            return QStringLiteral("record %1, field %2").arg(n).arg(field);
        for (int item = 0; item < tdItemCount; ++item)
            for (int p = periods + 1; p <= MaxPayPeriods; ++p)
                if (rec->History[item][p] != 0)
                    return QStringLiteral("record %1 holds pay period %2, the company file only %3")
                        .arg(n)
                        .arg(p)
                        .arg(periods);
    }
    return {};
}

} // namespace RecordFileCheck
