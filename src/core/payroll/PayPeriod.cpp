#include "core/payroll/PayPeriod.h"

#include "core/storage/DataModule.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"

#include <algorithm>

namespace {

void Refuse(const char* message, const char* field) {
    throw EFieldException(QString::fromUtf8(message), QString::fromLatin1(field));
}

void Store(TCompanyRec& c, const TPayPeriodEntry& entry) {
    c.PayDateFrom = entry.PayDateFrom;
    c.PayDateTo = entry.PayDateTo;
    c.PayDate = entry.PayDate;
    c.StartChkNum = StartCheckNumberOf(entry.StartChkNum);
    c.PayFrequencyFilter = std::uint8_t(entry.PayFrequencyFilter);
}

} // namespace

const QString NewMonthQuestion = QStringLiteral(
    "The pay date you have entered starts a new month~and there are employees with "
    "accumulated month-to-date~totals from a previous month.~~Do you want to process this "
    "payroll anyway?~~");
const QString NewQuarterQuestion = QStringLiteral(
    "The pay date you have entered starts a new quarter~and there are employees with "
    "accumulated quarter-to-date~totals from a previous quarter.~~Do you want to process this "
    "payroll anyway?~~");

TPayPeriodEntry PayPeriodEntryOf(const TCompanyRec& company) {
    return {company.PayDateFrom, company.PayDateTo, company.PayDate,
            QString::number(company.StartChkNum), company.PayFrequencyFilter};
}

int StartCheckNumberOf(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void ValidatePayPeriod(const TPayPeriodEntry& entry, bool generateChk) {
    const QDate from = ParseMDY(entry.PayDateFrom);
    const QDate to = ParseMDY(entry.PayDateTo);
    const QDate pay = ParseMDY(entry.PayDate);
    if (!from.isValid()) Refuse("The starting pay period date is invalid.", "PayDateFrom");
    if (!to.isValid() || to == from) Refuse("The ending pay period date is invalid.", "PayDateTo");
    if (to < from)
        Refuse("The ending pay period date cannot be~before the starting pay period date.",
               "PayDateTo");
    if (!pay.isValid()) Refuse("The pay date is invalid", "PayDate");
    if (pay.year() != 2025) Refuse("The pay date must be within calendar year 2025", "PayDate");
    if (pay < to) Refuse("The pay date cannot be before~the ending pay period date.", "PayDate");
    if (generateChk && StartCheckNumberOf(entry.StartChkNum) == 0)
        Refuse("The starting check number cannot be \"0\"~when generate checks has been "
               "selected.",
               "StartChkNum");
}

TPayPeriodFaults PayPeriodFaults(const TPayPeriodEntry& entry, bool generateChk) {
    const QDate from = ParseMDY(entry.PayDateFrom);
    const QDate to = ParseMDY(entry.PayDateTo);
    const QDate pay = ParseMDY(entry.PayDate);
    TPayPeriodFaults f;
    f.PayDateFrom = !from.isValid();
    f.PayDateTo = !to.isValid() || (from.isValid() && to < from);
    f.PayDate = !pay.isValid() || pay.year() != 2025 || (to.isValid() && pay < to);
    f.StartChkNum = generateChk && StartCheckNumberOf(entry.StartChkNum) == 0;
    return f;
}

QString StepStartCheckNumber(const QString& text, int step) {
    constexpr int kLargest = 999999;
    const int n = StartCheckNumberOf(text);
    return QString::number(std::clamp(n + step, 0, std::max(n, kLargest)));
}

bool StartsNewMonth(const TCompanyRec& company, const QString& payDate) {
    const QDate pay = ParseMDY(payDate);
    return pay.isValid() && company.LastPostedMonth != 0 && company.LastPostedMonth != pay.month();
}

bool StartsNewQuarter(const TCompanyRec& company, const QString& payDate) {
    const QDate pay = ParseMDY(payDate);
    if (!pay.isValid()) return false;
    const int q = company.CurrentQuarter;
    if (q == 0) return false;
    if (q < 1 || q > 4) return true;
    return pay.month() < 3 * q - 2 || pay.month() > 3 * q;
}

bool ProcessPayPeriod(TDataModule& dm, const TPayPeriodEntry& entry, bool closeMonthEnabled,
                      bool closeQuarterEnabled, const TGoOnQuestion& goOn) {
    dm.CheckNotBrowseMode();
    ValidatePayPeriod(entry, dm.CompanyRec.GenerateChk);
    const auto declined = [&goOn](const QString& question) { return !goOn || !goOn(question); };
    if (closeMonthEnabled && StartsNewMonth(dm.CompanyRec, entry.PayDate) &&
        declined(NewMonthQuestion))
        return false;
    if (closeQuarterEnabled && StartsNewQuarter(dm.CompanyRec, entry.PayDate) &&
        declined(NewQuarterQuestion))
        return false;
    const TCompanyRec before = dm.CompanyRec;
    Store(dm.CompanyRec, entry);
    try {
        dm.RSCompany.PostRec();
    } catch (...) {
        dm.CompanyRec = before; // a failed write must not stay behind as if stored
        throw;
    }
    return true;
}

void CancelPayPeriodEntry(TDataModule& dm, const TPayPeriodEntry& entry) {
    dm.CheckNotBrowseMode();
    TPayPeriodEntry kept = entry;
    kept.PayDate = kBlankPayDate;
    Store(dm.CompanyRec, kept);
    dm.RSCompany.PostRec();
}
