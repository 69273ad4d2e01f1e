#include "core/data/EmployeeRec.h"

#include <stdexcept>

namespace {
#define SALVORA_TODATE_NAME(name) #name,
const char* const ToDateItemNames[tdItemCount] = {SALVORA_TODATE_ITEMS(SALVORA_TODATE_NAME)};
#undef SALVORA_TODATE_NAME
} // namespace

const char* ToDateItemName(int item) {
    return item >= 0 && item < tdItemCount ? ToDateItemNames[item] : nullptr;
}

void TEmployeeRec::InitNew(TEmployeeRec& rec) {
    ZeroRecord(rec);
    rec.CityName = "NONE";
    rec.CityNum = 1;
    for (double& limit : rec.UserItemLimit)
        limit = 999999.99;
}

int TEmployeeRec::FlatIndex(int item, int element) {
    if (item < 0 || item >= tdItemCount) throw std::out_of_range("to-date item out of range");
    if (element < iCur || element > iYtd) throw std::out_of_range("to-date element out of range");
    return 4 * item + element + 1;
}
