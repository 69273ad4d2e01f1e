#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <vector>

class TDataModule;

// A read-only copy of what the period reports print: the company record and
// every employee in file order, taken in one walk that leaves the file on the
// record it was on. The report functions work on it alone, so the window,
// the command line and the tests draw the same pages.
struct TReportData {
    TCompanyRec Company{};
    QString CompanyCityLine;
    std::vector<TEmployeeRec> Employees; // file order
    std::vector<int> NameOrder;          // indices into Employees, sorted by name

    static TReportData Read(const TDataModule& dm);
};

// "First Middle Last Suffix", blanks left out: the whole name, never cut.
QString FirstNameFirst(const TEmployeeRec& e);
