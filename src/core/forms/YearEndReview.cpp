#include "core/forms/YearEndReview.h"

#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"

#include <algorithm>

namespace YearEndReview {

void Raise(int& counter) {
    counter = counter == 0 ? 1 : Complete;
}

bool CanPrint(const TDataModule& dm) {
    if (!dm.CompanyRec.PayrollPosted) return false;
    bool wages = false;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (e.ToDate(tdGrossWages, iYtd) != 0) wages = true;
    });
    return wages;
}

void TSeen::Mark(int record) {
    if (record >= 1 && record <= int(FSeen.size())) FSeen[record - 1] = true;
}

bool TSeen::All() const {
    return std::all_of(FSeen.begin(), FSeen.end(), [](bool seen) { return seen; });
}

} // namespace YearEndReview
