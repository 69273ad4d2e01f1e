#include "core/payroll/Closing.h"

#include "core/payroll/Cycle.h"
#include "core/storage/DataModule.h"
#include "core/storage/Journal.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

bool Confirm(const char* text) {
    return MsgBox(QString::fromUtf8(text), QString(),
                  mb::OKCancel | mb::IconQuestion | mb::DefButton2) == id::OK;
}

// The quarter's last posted pay date lies before its last month: the
// quarter has not ended, and the pay periods still to come would start on
// empty quarter totals and a new Form 941.
bool ConfirmEarlyQuarterClose(const TCompanyRec& c) {
    const int month = c.LastPostedMonth, quarter = c.CurrentQuarter;
    if (month < 1 || month > 12 || quarter < 1 || quarter > 4 || (month - 1) / 3 + 1 != quarter ||
        month % 3 == 0)
        return true;
    const QLocale english(QLocale::English);
    return MsgBox(QStringLiteral("The last pay period posted was paid in %1, before %2, the last "
                                 "month of quarter %3: the quarter has not ended yet.~~Pay "
                                 "periods still to come in the quarter would start on empty "
                                 "quarter-to-date totals and Form 941 data.~~Do you want to "
                                 "close the quarter anyway?")
                      .arg(english.standaloneMonthName(month),
                           english.standaloneMonthName(3 * quarter))
                      .arg(quarter),
                  QString(), mb::YesNo | mb::IconWarning | mb::DefButton2) == id::Yes;
}

} // namespace

bool CloseMonth(TDataModule& dm) {
    dm.CheckNotBrowseMode();
    if (!Confirm("Confirm request.~~You are about to close all MONTH-TO-DATE totals.~Be sure "
                 "you have backed-up your data in case of~any incomplete termination of the "
                 "payroll process."))
        return false;
    // Half the month closed could not be told from a month that went on.
    TJournal::RunGuarded(dm, [&dm] {
        ResetPayroll(dm, rpMonth);
        dm.RSCompany.PostRec();
    });
    MsgBox(
        QStringLiteral("Month-to-date totals have been closed.~Salvora is now ready to begin a new "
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
    if (!ConfirmEarlyQuarterClose(dm.CompanyRec)) return false;
    if (!Confirm("Confirm request.~~You are about to close all QUARTER-TO-DATE totals~as well as "
                 "all MONTH-TO-DATE totals, and FORM 941~data.~~Be sure you have backed-up your "
                 "data in case of~any incomplete termination of the payroll process."))
        return false;
    // The copies must hold what the user sees, including the records being edited.
    dm.RSCompany.PostRec();
    dm.RSEmployee.PostRec();
    QDir().mkpath(quarterlyFolder);
    // The quarterly pair is replaced both or neither, and it is the undo image
    // of the closing: all or nothing, since a stop halfway would leave some
    // employees closed and others not, which no later closing can tell apart.
    TJournal journal(dm.CurrentFileName);
    journal.BeginWithCopy(dm,
                          QDir(quarterlyFolder)
                              .filePath(QuarterlyCopyName(QFileInfo(dm.CurrentFileName).fileName(),
                                                          dm.CompanyRec.CurrentQuarter)));
    TJournal::RunGuarded(dm, journal, [&dm] {
        ResetPayroll(dm, rpMonth);
        ResetPayroll(dm, rpQuarter);
        ClearQuarterData(dm.CompanyRec);
        dm.RSCompany.PostRec();
    });

    MsgBox(
        QStringLiteral("Quarter-to-date totals have been closed.~Salvora is now ready to begin a "
                       "new payroll quarter.~~NOTE: A copy of this file was saved to the "
                       "Quarterly~Data folder prior to closing the quarter."),
        QString(), mb::OK);
    return true;
}
