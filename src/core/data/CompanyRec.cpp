#include "core/data/CompanyRec.h"

#include <stdexcept>

void TCompanyRec::InitNew(TCompanyRec& rec) {
    ZeroRecord(rec);
    rec.PayrollPosted = true;
    rec.CurrentStateNum = 1;
}

int TCompanyRec::CheckMonth(int month) {
    if (month < 1 || month > 3) throw std::out_of_range("month of the quarter out of range");
    return month;
}

int TCompanyRec::DayIndex(int month, int day) {
    if (day < 1 || day > 31) throw std::out_of_range("day of the month out of range");
    return 32 * (CheckMonth(month) - 1) + day;
}
