#pragma once

#include "core/reports/ReportPage.h"

#include <QString>
#include <vector>

class TReportCanvas;

// Pieces the period reports share: the page text with the engine's page
// macros, the centred page header and the column of captioned amounts.
namespace ReportLayout {

// "Page <current> of <total>"; filled in by ResolvePageMacros once every
// page is drawn.
QString PageMacroText();
void ResolvePageMacros(TReportDocument& doc);

// "mmmm d, yyyy" of an "mm/dd/yyyy" date; the text as it is when not a date.
QString LongDate(const QString& mdy);
// The description when one was entered, else "As of " + the long date.
QString PeriodLine(const QString& description, const QString& reportDate);

// Centred header lines from 0.5 inch, Arial bold, with their sizes.
struct THeaderLine {
    QString Text;
    double Size;
};
// Returns the baseline of the last line.
double PrintCentredHeader(TReportCanvas& canvas, const std::vector<THeaderLine>& lines);

// A captioned row of a report body; amounts print when not zero unless
// Always is set.
struct TRow {
    QString Caption;
    double Amount = 0;
    bool Always = false;
    bool Hours = false; // ",0.000000" instead of ",0.00"
};
struct TSection {
    QString Caption;
    std::vector<TRow> Rows;
    bool BreaksPages = false; // a row reaching the bottom starts a new page
};

// Prints sections in one column from y, rows 0.17 inch apart; in a section
// that breaks pages, a row at 10.17 inch or lower starts a new page at 0.5.
void PrintSections(TReportCanvas& canvas, double y, const std::vector<TSection>& sections);

} // namespace ReportLayout
