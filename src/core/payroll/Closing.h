#pragma once

#include "core/data/CompanyRec.h"

#include <QString>

class TDataModule;

// Closing the month and the quarter: the month-to-date (and quarter-to-date)
// totals that posting accumulates are emptied between cycles. Year-to-date
// totals, the pay period history and the FUTA liabilities stay.

// After confirmation, zeroes every employee's month-to-date column. False
// when the question is declined.
bool CloseMonth(TDataModule& dm);

// "_1Q".."_4Q" for quarters 1..4, empty for any other value.
QString QuarterSuffix(int currentQuarter);
// The name a client file is kept under in the quarterly folder: the suffix
// goes before the first "." of the file name.
QString QuarterlyCopyName(const QString& fileName, int currentQuarter);

// The quarter's working data of the company: current quarter, quarter end
// date, the Form 941 block, the daily tax liability table and the monthly
// state tax and employee counts.
void ClearQuarterData(TCompanyRec& company);

// Asks first, with No the default, when the last posted pay date lies
// before the quarter's last month. After confirmation, copies the client's company and employee
// files into quarterlyFolder (replacing an earlier copy of the same quarter), then zeroes every
// employee's month- and quarter-to-date columns and weeks worked and clears the company's quarter
// data. A failed copy raises ECopyFileException and nothing is closed. False when declined.
bool CloseQuarter(TDataModule& dm, const QString& quarterlyFolder);
