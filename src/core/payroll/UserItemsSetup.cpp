#include "core/payroll/UserItemsSetup.h"

#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Exceptions.h"

namespace UserItemsSetup {

const QString MultiplierMissing =
    QStringLiteral("User Field Multiplier must be entered when~an Action to be calculated has "
                   "been set");
const QString LimitMissing = QStringLiteral("Maximum amount to be paid/deducted must be entered");
const QString MethodMissing = QStringLiteral(
    "When User Field Multiplier has been entered~an Action to be calculated must be set");
const QString CancelQuestion =
    QStringLiteral("Close this window and cancel User Defined Field Action Setup?");

int FlagIndex(int item, TUserFlag flag) {
    const bool deduction = item >= 6 && item <= 10;
    switch (flag) {
    case ufTaxExempt:
        return item >= 1 && item <= 10 ? item : 0;
    case ufCafeteria:
        return deduction ? 5 + item : 0;
    case ufDeferred:
        return deduction ? 10 + item : 0;
    default:
        return 0;
    }
}

TSetup Read(const TEmployeeRec& e, int item) {
    TSetup s;
    s.Rate = e.UserItemRate[item];
    s.Method = e.UserItemMethod[item] < MethodCount ? e.UserItemMethod[item] : 0;
    s.Limit = e.UserItemLimit[item];
    for (int f = 0; f < ufCount; ++f)
        if (const int i = FlagIndex(item, TUserFlag(f))) s.Flags[f] = e.UserTaxFlags[i];
    return s;
}

void Write(TEmployeeRec& e, int item, const TSetup& s) {
    e.UserItemRate[item] = s.Rate;
    e.UserItemMethod[item] = std::uint8_t(s.Method);
    e.UserItemLimit[item] = s.Limit;
    for (int f = 0; f < ufCount; ++f)
        if (const int i = FlagIndex(item, TUserFlag(f))) e.UserTaxFlags[i] = s.Flags[f];
}

void Validate(const TSetup& s) {
    const bool acts = s.Method != 0;
    if (acts && s.Rate == 0)
        throw EFieldException(MultiplierMissing, QStringLiteral("UserItemRate"));
    if (acts && s.Rate > 0 && s.Limit == 0)
        throw EFieldException(LimitMissing, QStringLiteral("UserItemLimit"));
    if (!acts && s.Rate > 0) throw EFieldException(MethodMissing, QStringLiteral("UserItemMethod"));
}

void ApplyToAllEmployees(TDataModule& dm, int item, const TSetup& setup) {
    ForEachEmployee(dm, [&](TEmployeeRec& e) {
        Write(e, item, setup);
        dm.RSEmployee.PostRec();
    });
}

} // namespace UserItemsSetup
