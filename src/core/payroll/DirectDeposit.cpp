#include "core/payroll/DirectDeposit.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/FileDescriptor.h"
#include "core/util/MsgBox.h"
#include "core/util/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DirectDeposit {
namespace {

// The bytes as stored, at most `limit` of them.
template <int N> QByteArray Raw(const TShortString<N>& text, int limit = N) {
    return QByteArray(text.Chars, std::min(text.Length(), limit));
}

[[noreturn]] void RaiseWrite(const QString& path, int error) {
    throw EInOutError(TildeToLineBreak(
        QStringLiteral("Unable to write %1:~%2").arg(path, qt_error_string(error))));
}

int WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return put < 0 ? errno : ENOSPC;
        done += put;
    }
    return 0;
}

} // namespace

QString FileNameOf(const QString& employeeFile) {
    const QFileInfo info(employeeFile);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".txt");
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

int WriteFile(const TDataModule& dm) {
    const QString path = FileNameOf(dm.CurrentFileName);
    const QByteArray name = QFile::encodeName(path);
    // Whatever happens below, no file of an earlier payroll may remain to be
    // sent to the bank again.
    if (::unlink(name.constData()) != 0 && errno != ENOENT) RaiseWrite(path, errno);

    QByteArray text;
    int lines = 0;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (!IsPaid(e)) return;
        text += LineOf(dm.CompanyRec, e);
        ++lines;
    });
    if (lines == 0) return 0;

    QByteArray temp = QFile::encodeName(QFileInfo(path).absolutePath()) + "/.salvora-dd-XXXXXX";
    TFd fd(::mkostemp(temp.data(), O_CLOEXEC)); // mode 0600
    if (fd.Get() < 0) RaiseWrite(path, errno);
    int err = WriteAll(fd.Get(), text);
    if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
    if (::close(fd.Release()) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.constData(), name.constData()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        RaiseWrite(path, err);
    }
    return lines;
}

} // namespace DirectDeposit
