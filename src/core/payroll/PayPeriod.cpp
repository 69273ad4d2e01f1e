#include "core/payroll/PayPeriod.h"

#include "core/payroll/Eligibility.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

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

// The lengths, in days, of the pay periods each frequency pays for.
const struct {
    int Frequency;
    const char* Name;
    int MinDays, MaxDays;
} kPeriodLengths[] = {
    {1, "weekly", 5, 9},
    {2, "biweekly", 11, 17},
    {3, "semimonthly", 13, 17},
    {4, "monthly", 27, 32},
};

QString JoinedWithAnd(const QStringList& names) {
    if (names.size() < 2) return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

} // namespace

QStringList FrequenciesNotFitting(const TDataModule& dm, const TPayPeriodEntry& entry) {
    QStringList names;
    const QDate from = ParseMDY(entry.PayDateFrom), to = ParseMDY(entry.PayDateTo);
    if (entry.PayFrequencyFilter != 0 || !from.isValid() || !to.isValid() || to < from)
        return names;
    const int days = int(from.daysTo(to)) + 1;
    TCompanyRec period = dm.CompanyRec;
    Store(period, entry);
    bool paid[5] = {};
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (e.Frequency >= 1 && e.Frequency <= 4 && e.RegularRate > 0 &&
            CheckEligibility(e, period) == elEligible)
            paid[e.Frequency] = true;
    });
    for (const auto& length : kPeriodLengths)
        if (paid[length.Frequency] && (days < length.MinDays || days > length.MaxDays))
            names << QLatin1String(length.Name);
    return names;
}

QString FrequencyQuestion(const TPayPeriodEntry& entry, const QStringList& frequencies) {
    const QDate from = ParseMDY(entry.PayDateFrom), to = ParseMDY(entry.PayDateTo);
    return QStringLiteral("The pay period from %1 to %2 lasts %3 days, but the frequency "
                          "\"All\" also pays the %4 employees a whole pay period of their "
                          "own.~~Do you want to process this payroll anyway? No lets you choose "
                          "a single frequency.~~")
        .arg(entry.PayDateFrom, entry.PayDateTo)
        .arg(from.daysTo(to) + 1)
        .arg(JoinedWithAnd(frequencies));
}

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
    // A warning rather than a refusal: paying several frequencies at once
    // is the bookkeeper's call, but never unannounced.
    if (const QStringList misfits = FrequenciesNotFitting(dm, entry);
        !misfits.isEmpty() && MsgBox(FrequencyQuestion(entry, misfits), QString(),
                                     mb::YesNo | mb::IconWarning | mb::DefButton1) != id::Yes)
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
