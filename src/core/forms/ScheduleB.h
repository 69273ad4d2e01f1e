#pragma once

#include "core/data/CompanyRec.h"
#include "core/forms/FormFigures.h"

// Schedule B (Form 941): the quarter's federal tax liability day by day, as
// posting records it in the company record and the user corrects it.
namespace ScheduleB {

// The control of day d (1..31) of month m (1..3), or of the month total
// (d = 32): "TaxLibMonth2_15"; the quarter total is "TaxLibQtr".
QString DayField(int month, int day);
// The element of the record's table a control stands for (1..97), or 0.
int TableIndex(const QString& field);

// The month and quarter totals summed anew from the days.
void Total(TCompanyRec& company);

// Every problem that keeps the schedule from printing, in order.
std::vector<TFormProblem> Validate(const TCompanyRec& company);

// "month1".."month3" (day -> amount), "month1total".."month3total", "total".
TFormFigures Figures(const TCompanyRec& company);

} // namespace ScheduleB
