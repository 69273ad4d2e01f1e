#include "core/reports/HistoryReports.h"

#include "core/util/Dates.h"
#include "core/util/Text.h"

QString HistoryReports::Validate(const TCompanyRec& company, const THistoryRange& range,
                                 int maxDescription) {
    const int count = company.PayPeriodCount;
    if (count < 1) return QStringLiteral("No pay period has been posted this year.");
    if (range.From < 1 || range.From > count || range.To < 1 || range.To > count)
        return QStringLiteral("The pay periods posted are 1 to %1.").arg(count);
    const QDate from = ParseMDY(TrimText(company.PPPPayDate[range.From]));
    const QDate to = ParseMDY(TrimText(company.PPPPayDate[range.To]));
    if (range.From > range.To || (from.isValid() && to.isValid() && from > to))
        return QStringLiteral("The pay date from cannot be~greater than the pay date to.");
    if (range.Description.size() > maxDescription)
        return QStringLiteral("The period description is longer than %1 characters")
            .arg(maxDescription);
    return {};
}

QString HistoryReports::PeriodText(const TCompanyRec& company, const THistoryRange& range) {
    return QStringLiteral("For the period %1 to %2")
        .arg(TrimText(company.PPPDateFrom[range.From]), TrimText(company.PPPDateTo[range.To]));
}
