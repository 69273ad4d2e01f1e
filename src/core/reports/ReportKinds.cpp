#include "core/reports/ReportKinds.h"

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/util/Dates.h"

#include <array>

namespace {

struct TKindInfo {
    const char* Name;
    const char* Stem;
    int Element;
};

const std::array<TKindInfo, 13> kKinds = {{
    {"Employee Roster Report", "", iCur},
    {"Employee Payroll Journal", "Employee Payroll Journal", iCur},
    {"Month-to-Date Detailed Payroll Report", "Month-to-Date Detailed Report", iMtd},
    {"Month-to-Date Payroll Journal", "Month-to-Date Payroll Journal", iMtd},
    {"Quarter-to-Date Detailed Payroll Report", "Quarter-to-Date Detailed Report", iQtd},
    {"Quarter-to-Date Payroll Journal", "Quarter-to-Date Payroll Journal", iQtd},
    {"Year-to-Date Detailed Payroll Report", "Year-to-Date Detailed Report", iYtd},
    {"Year-to-Date Payroll Journal", "Year-to-Date Payroll Journal", iYtd},
    {"State Unemployment and Disability Tax Report", "", iQtd},
    {"Current Payroll Report by Department", "Current Report by Department", iCur},
    {"Month-to-Date Payroll Report by Department", "Month-to-Date Report by Department", iMtd},
    {"Quarter-to-Date Payroll Report by Department", "Quarter-to-Date Report by Department", iQtd},
    {"Year-to-Date Payroll Report by Department", "Year-to-Date Report by Department", iYtd},
}};

const TKindInfo* Info(int kind) {
    return kind >= 0 && kind < int(kKinds.size()) ? &kKinds[std::size_t(kind)] : nullptr;
}

} // namespace

QString ReportKinds::ReportName(int kind) {
    const TKindInfo* k = Info(kind);
    return k ? QString::fromLatin1(k->Name) : QString();
}

QString ReportKinds::CaptionStem(int kind) {
    const TKindInfo* k = Info(kind);
    return k ? QString::fromLatin1(k->Stem) : QString();
}

int ReportKinds::PeriodElement(int kind) {
    const TKindInfo* k = Info(kind);
    return k ? k->Element : iCur;
}

bool ReportKinds::IsDetailed(int kind) {
    return kind == rkMtdDetail || kind == rkQtdDetail || kind == rkYtdDetail;
}

bool ReportKinds::IsJournal(int kind) {
    return kind == rkJournal || kind == rkMtdJournal || kind == rkQtdJournal ||
           kind == rkYtdJournal;
}

bool ReportKinds::IsDepartmental(int kind) {
    return kind >= rkDeptCurrent && kind <= rkDeptYtd;
}

bool ReportKinds::IsCurrentPayroll(int kind) {
    return kind == rkJournal || kind == rkDeptCurrent;
}

QString ReportKinds::UnpostedWarning(int kind) {
    const QString lines =
        QStringLiteral("There is currently an un-posted payroll period.~This will "
                       "cause the report to reflect incorrect~");
    if (kind == rkState) return lines + QStringLiteral("state wages and tax liability.");
    if (kind == rkRoster || IsCurrentPayroll(kind) || !Info(kind)) return {};
    return lines + QStringLiteral("payroll data.");
}

bool ReportKinds::SharesEntries(int kind, int other) {
    if (kind == other) return true;
    const auto toDate = [](int k) { return IsDetailed(k) || IsJournal(k) || IsDepartmental(k); };
    return toDate(kind) && toDate(other) && !IsCurrentPayroll(kind) && !IsCurrentPayroll(other) &&
           PeriodElement(kind) == PeriodElement(other);
}

QString ReportKinds::DefaultReportDate(int kind, const TCompanyRec& company) {
    const int count = company.PayPeriodCount;
    if (count < 1 || count > 65) return {};
    const QDate paid = ParseMDY(company.PPPPayDate[count].Str());
    const QDate ended = ParseMDY(company.PPPDateTo[count].Str());
    if (!paid.isValid()) return {};
    const int element = PeriodElement(kind);
    if (element == iMtd) {
        const QDate first(paid.year(), paid.month(), 1);
        return FormatMDY(first.addMonths(1).addDays(-1));
    }
    if (element == iQtd) {
        const QDate first(paid.year(), (paid.month() - 1) / 3 * 3 + 1, 1);
        return FormatMDY(first.addMonths(3).addDays(-1));
    }
    return FormatMDY(ended.isValid() ? ended : paid);
}

QString ReportKinds::Validate(const TReportRequest& request) {
    // The date must be complete (ten characters of digits and separators)
    // and a real calendar date.
    QString kept;
    for (QChar c : request.ReportDate)
        if (c.isDigit() || c == u'/') kept += c;
    if (kept.size() < 10 || !IsValidDate(request.ReportDate))
        return QStringLiteral("The report date is invalid");
    if (request.Description.size() > MaxDescription)
        return QStringLiteral("The period description is longer than %1 characters")
            .arg(MaxDescription);
    return {};
}
