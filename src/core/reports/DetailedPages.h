#pragma once

#include "core/reports/ToDateSections.h"

#include <QString>
#include <functional>
#include <vector>

class TReportCanvas;
struct TReportData;

// The pages of a detailed report: one per employee with the page text
// "Page k of N", then, when N is above 1, an unnumbered summary over every
// employee of the data with the count of employees printed.
struct TDetailedPages {
    QString Title;        // the second heading line
    QString Period;       // the third
    QString SummaryTitle; // the summary's second heading line
    QString CountCaption; // "Total employees printed"
    int Element = 0;      // the to-date element shown
    bool YearToDate = false;
    TSectionStyle EmployeeStyle = TSectionStyle::Employee;
    TSectionStyle SummaryStyle = TSectionStyle::Summary;
    std::vector<const TEmployeeRec*> Counted; // the N employees, in file order
    // Whether a counted employee gets a page; every one when empty.
    std::function<bool(const TEmployeeRec&)> Printed;
};

void PrintDetailedPages(TReportCanvas& canvas, const TReportData& data,
                        const TDetailedPages& pages);
