#pragma once

#include <QString>

struct TCompanyRec;

// The shared report kind: which report the report date dialog runs.
enum TReportKind : int {
    rkRoster = 0,
    rkJournal = 1, // the current payroll
    rkMtdDetail = 2,
    rkMtdJournal = 3,
    rkQtdDetail = 4,
    rkQtdJournal = 5,
    rkYtdDetail = 6,
    rkYtdJournal = 7,
    rkState = 8,
    rkDeptCurrent = 9,
    rkDeptMtd = 10,
    rkDeptQtd = 11,
    rkDeptYtd = 12,
    rkStandard = 13,
    rkCondensed = 14,
};

// What the report date dialog asked, and the state of the state report.
struct TReportRequest {
    int Kind = rkYtdDetail;
    QString ReportDate;  // "mm/dd/yyyy"
    QString Description; // optional period description, at most 65 characters
    int StateNum = 0;    // the state report's state
};

namespace ReportKinds {

constexpr int MaxDescription = 65;

// "Year-to-Date Detailed Payroll Report" ...; empty for 13 and 14.
QString ReportName(int kind);
// The stem of the output component's captions; empty where the component keeps its own.
QString CaptionStem(int kind);
// The to-date element the kind reports (iCur .. iYtd).
int PeriodElement(int kind);
bool IsDetailed(int kind);
bool IsJournal(int kind);
bool IsDepartmental(int kind);
// Kinds 1 and 9 print the processed pay period under its pay date.
bool IsCurrentPayroll(int kind);
// The warning shown before the kind runs while a payroll waits to be
// posted; empty when the kind has none.
QString UnpostedWarning(int kind);
// Whether what was typed for one report (its date and description) fits
// another: the same report, or to-date reports of the same period.
bool SharesEntries(int kind, int other);
// The report date the dialog proposes for a kind: the end of the month or
// quarter of the last posted pay date for month and quarter reports, else
// the end of the last posted pay period; empty when nothing was posted.
QString DefaultReportDate(int kind, const TCompanyRec& company);

// Checks a request before anything is drawn: the message the report date
// dialog shows, or empty when it can run.
QString Validate(const TReportRequest& request);

} // namespace ReportKinds
