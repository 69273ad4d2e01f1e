#include "core/payroll/YearSimulation.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/CycleState.h"
#include "core/payroll/Posting.h"
#include "core/storage/DataModule.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

TPayPeriodEntry Entry(const QDate& from, const QDate& to, int frequency) {
    return {FormatMDY(from), FormatMDY(to), FormatMDY(to), QString(), frequency};
}

void Declined(const QString& step) {
    throw ECustomException(QStringLiteral("The year stopped: %1 was not confirmed.").arg(step));
}

// Closes what the pay date leaves behind; a quarter closing also empties the
// month. `force` closes whatever holds totals (the end of the year).
void CloseBefore(TDataModule& dm, const QString& payDate, const TYearSimulationOptions& options,
                 TYearSimulationResult& result, bool force) {
    const TCycleCounts counts = CountCycle(dm);
    if (counts.QuarterToDate > 0 && (force || StartsNewQuarter(dm.CompanyRec, payDate))) {
        if (!CloseQuarter(dm, options.QuarterlyFolder)) Declined(QStringLiteral("Close Quarter"));
        ++result.QuartersClosed;
        ++result.MonthsClosed;
    } else if (counts.MonthToDate > 0 && (force || StartsNewMonth(dm.CompanyRec, payDate))) {
        if (!CloseMonth(dm)) Declined(QStringLiteral("Close Month"));
        ++result.MonthsClosed;
    }
}

} // namespace

QList<TPayPeriodEntry> PayPeriodsOfYear(int year, int frequency) {
    QList<TPayPeriodEntry> periods;
    switch (frequency) {
    case 1:
    case 2: {
        const int days = frequency == 1 ? 7 : 14;
        QDate pay(year, 1, 1);
        while (pay.dayOfWeek() != Qt::Friday)
            pay = pay.addDays(1);
        for (; pay.year() == year; pay = pay.addDays(days))
            periods.append(Entry(pay.addDays(1 - days), pay, frequency));
        break;
    }
    case 3:
        for (int m = 1; m <= 12; ++m) {
            const QDate first(year, m, 1);
            periods.append(Entry(first, QDate(year, m, 15), frequency));
            periods.append(Entry(QDate(year, m, 16), first.addMonths(1).addDays(-1), frequency));
        }
        break;
    case 4:
        for (int m = 1; m <= 12; ++m) {
            const QDate first(year, m, 1);
            periods.append(Entry(first, first.addMonths(1).addDays(-1), frequency));
        }
        break;
    default:
        break;
    }
    return periods;
}

long long ProcessBytesWritten() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    // wchar: every byte handed to write(), page cache or not; what the
    // program asked of the file system.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

TYearSimulationResult SimulateYear(TDataModule& dm, const TYearSimulationOptions& options) {
    const QList<TPayPeriodEntry> periods = PayPeriodsOfYear(options.Year, options.Frequency);
    if (periods.isEmpty())
        throw ECustomException(QStringLiteral("There is no pay schedule for that frequency."));
    TYearSimulationResult result;
    const long long bytesBefore = ProcessBytesWritten();
    QElapsedTimer timer;
    timer.start();
    Posting::TOptions post;
    post.BackupFolder = options.BackupFolder;
    double postingRatios = 0;
    for (const TPayPeriodEntry& period : periods) {
        CloseBefore(dm, period.PayDate, options, result, false);
        TPayPeriodEntry entry = period;
        entry.StartChkNum = QString::number(dm.CompanyRec.StartChkNum);
        // The closings are done, so the new-month questions do not arise.
        if (!ProcessPayPeriod(dm, entry, false, false, {})) Declined(QStringLiteral("Pay Period"));
        const TAutoRunResult run = RunAutomatic(dm);
        if (!run.Ran) Declined(QStringLiteral("Automatic"));
        if (run.Processed == 0)
            throw ECustomException(
                QStringLiteral("The year stopped: nobody was paid on %1.").arg(period.PayDate));
        const qint64 fileBytes =
            QFileInfo(dm.CurrentFileName).size() + QFileInfo(dm.CompanyFileName).size();
        const long long postingBefore = ProcessBytesWritten();
        const Posting::TResult posted = Posting::PostPayroll(dm, post);
        const long long postingAfter = ProcessBytesWritten();
        if (!posted.Posted) Declined(QStringLiteral("Posting"));
        if (postingBefore >= 0 && postingAfter >= 0 && fileBytes > 0)
            postingRatios += double(postingAfter - postingBefore) / double(fileBytes);
        else
            postingRatios = -1e300; // unknown once, unknown for the year
        ++result.Periods;
        result.Paid += posted.Processed;
        if (options.Progress) options.Progress(result.Periods, int(periods.size()));
    }
    CloseBefore(dm, QString(), options, result, true);
    result.Seconds = timer.nsecsElapsed() / 1e9;
    const long long bytesAfter = ProcessBytesWritten();
    if (bytesBefore >= 0 && bytesAfter >= 0) result.BytesWritten = bytesAfter - bytesBefore;
    if (postingRatios >= 0 && result.Periods > 0)
        result.PostingBytesPerFileByte = postingRatios / result.Periods;
    return result;
}
