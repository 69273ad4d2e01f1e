#include "core/payroll/DirectDeposit.h"

#include "core/storage/ClientSetFiles.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Numbers.h"

#include <algorithm>

namespace DirectDeposit {
namespace {

// The bytes as stored, at most `limit` of them.
template <int N> QByteArray Raw(const TShortString<N>& text, int limit = N) {
    return QByteArray(text.Chars, std::min(text.Length(), limit));
}

} // namespace

QString FileNameOf(const QString& employeeFile) {
    return ClientSetFiles::DirectDepositFileOf(employeeFile);
}

bool IsPaid(const TEmployeeRec& employee) {
    return employee.DirDeposit && employee.ToDate(tdNetPay, iCur) > 0;
}

QByteArray LineOf(const TCompanyRec& company, const TEmployeeRec& employee) {
    int month = 0, day = 0, year = 0;
    SplitDate(company.PayDate, month, day, year);
    const QByteArray fields[] = {
        Raw(company.AccountID),
        Raw(employee.FullName, 22),
        Raw(employee.BankAcctNum),
        Raw(employee.BankRouting),
        Raw(employee.EmployeeID),
        FormatFixed(employee.ToDate(tdNetPay, iCur), 2).toLatin1(),
        QByteArray::number(day),
        employee.AccountType.Str() == QStringLiteral("Checking") ? "22" : "32",
    };
    QByteArray line;
    for (const QByteArray& f : fields)
        line += f + ',';
    return line + "\r\n";
}

QByteArray FileText(const TDataModule& dm, int& lines) {
    QByteArray text;
    lines = 0;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (!IsPaid(e)) return;
        text += LineOf(dm.CompanyRec, e);
        ++lines;
    });
    return text;
}

} // namespace DirectDeposit
