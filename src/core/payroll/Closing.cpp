#include "core/payroll/Closing.h"

#include "core/payroll/Cycle.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

bool Confirm(const char* text) {
    return MsgBox(QString::fromUtf8(text), QString(),
                  mb::OKCancel | mb::IconQuestion | mb::DefButton2) == id::OK;
}

// Both copies are made under temporary names first, so that a copy that
// fails (a full disk) leaves the earlier pair of this quarter untouched
// rather than a new company file beside an old employee file.
void CopyToQuarterlyFolder(const QStringList& files, const QString& folder, int quarter) {
    QDir().mkpath(folder);
    QStringList temps, targets;
    const auto dropTemps = [&temps] {
        for (const QString& t : temps)
            QFile::remove(t);
    };
    try {
        for (const QString& file : files) {
            const QString target =
                QDir(folder).filePath(QuarterlyCopyName(QFileInfo(file).fileName(), quarter));
            const QString temp = target + QStringLiteral(".part");
            temps << temp;
            targets << target;
            CopyFileOrRaise(file, temp, false);
        }
    } catch (...) {
        dropTemps();
        throw;
    }
    for (qsizetype i = 0; i < temps.size(); ++i) {
        if (std::rename(QFile::encodeName(temps[i]).constData(),
                        QFile::encodeName(targets[i]).constData()) != 0) {
            const int err = errno;
            dropTemps();
            CopyFailed = true;
            throw ECopyFileException(TildeToLineBreak(
                QStringLiteral("The following error occurred during the copy file process:~") +
                qt_error_string(err)));
        }
    }
}

} // namespace

bool CloseMonth(TDataModule& dm) {
    dm.CheckNotBrowseMode();
    if (!Confirm("Confirm request.~~You are about to close all MONTH-TO-DATE totals.~Be  sure  "
                 "you  have backed-up your data in case of~any incomplete termination of the "
                 "payroll process."))
        return false;
    ResetPayroll(dm, rpMonth);
    dm.RSCompany.PostRec();
    MsgBox(QStringLiteral("Month-to-date totals have been closed.~Salvora is now ready begin a new "
                          "payroll month."),
           QString(), mb::OK | mb::IconInformation);
    return true;
}

QString QuarterSuffix(int currentQuarter) {
    if (currentQuarter < 1 || currentQuarter > 4) return {};
    return QStringLiteral("_%1Q").arg(currentQuarter);
}

QString QuarterlyCopyName(const QString& fileName, int currentQuarter) {
    const QString suffix = QuarterSuffix(currentQuarter);
    const qsizetype dot = fileName.indexOf(u'.');
    if (dot < 0) return fileName + suffix;
    return fileName.left(dot) + suffix + fileName.mid(dot);
}

void ClearQuarterData(TCompanyRec& c) {
    c.CurrentQuarter = 0;
    c.QtrEndDate = QString();
    c.F941NumEmps = 0;
    for (double& a : c.F941Amount)
        a = 0;
    for (TBool& b : c.F941ChkMark)
        b = false;
    c.F941EndDate = QString();
    for (double& d : c.TaxLib)
        d = 0;
    for (int m = 1; m <= 3; ++m) {
        c.StateTaxByMonth[m] = 0;
        c.EmpCountByMonth[m] = 0;
        c.NJEmpCountByMonth[m] = 0;
    }
}

bool CloseQuarter(TDataModule& dm, const QString& quarterlyFolder) {
    dm.CheckNotBrowseMode();
    if (!Confirm("Confirm request.~~You are about to close all  QUARTER-TO-DATE totals~as well as "
                 "all MONTH-TO-DATE totals, and FORM 941~data.~~Be sure you have backed-up your "
                 "data in case of~any incomplete termination of the payroll process."))
        return false;
    // The copies must hold what the user sees, including the records being edited.
    dm.RSCompany.PostRec();
    dm.RSEmployee.PostRec();
    CopyToQuarterlyFolder({dm.CompanyFileName, dm.CurrentFileName}, quarterlyFolder,
                          dm.CompanyRec.CurrentQuarter);

    // All or nothing: a stop halfway would leave some employees closed and
    // others not, which no later closing can tell apart.
    TJournal::RunGuarded(dm, [&dm] {
        ResetPayroll(dm, rpMonth);
        ResetPayroll(dm, rpQuarter);
        ClearQuarterData(dm.CompanyRec);
        dm.RSCompany.PostRec();
    });

    MsgBox(QStringLiteral("Quarter-to-date totals have been closed.~Salvora is now ready begin a "
                          "new payroll quarter.~~NOTE: A copy of this file was saved to the "
                          "Quarterly~Data folder prior to closing the quarter."),
           QString(), mb::OK);
    return true;
}
