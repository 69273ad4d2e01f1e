#include "core/checks/CheckLayout.h"

#include <QString>

namespace CheckLayout {

double PageOffset(int checkPosition) {
    return checkPosition == 1 || checkPosition == 2 ? checkPosition * ThirdHeight : 0.0;
}

QString ArtworkPage(int checkPosition) {
    switch (checkPosition) {
    case 1:
        return QStringLiteral("CheckMiddle");
    case 2:
        return QStringLiteral("CheckBottom");
    default:
        return QStringLiteral("CheckTop");
    }
}

TCheckPositions StoredPositions(const TCompanyRec& c) {
    TCheckPositions p;
    p.Payee = {c.vpFullName, c.hpFullName};
    p.NameLine = {c.vpAddress1, c.hpAddress1};
    p.Address = {c.vpAddress2, c.hpAddress2};
    p.Date = {c.vpCheckDate, c.hpCheckDate};
    p.Amount = {c.vpAmount, c.hpAmount};
    p.AmountText = {c.vpAmountText, c.hpAmountText};
    p.Stub = {c.vpCheckStub, c.hpCheckStub};
    p.PrintStub = c.PrintStub;
    return p;
}

void StorePositions(TCompanyRec& c, const TCheckPositions& p) {
    c.vpFullName = p.Payee.X, c.hpFullName = p.Payee.Y;
    c.vpAddress1 = p.NameLine.X, c.hpAddress1 = p.NameLine.Y;
    c.vpAddress2 = p.Address.X, c.hpAddress2 = p.Address.Y;
    c.vpCheckDate = p.Date.X, c.hpCheckDate = p.Date.Y;
    c.vpAmount = p.Amount.X, c.hpAmount = p.Amount.Y;
    c.vpAmountText = p.AmountText.X, c.hpAmountText = p.AmountText.Y;
    c.vpCheckStub = p.Stub.X, c.hpCheckStub = p.Stub.Y;
    c.PrintStub = p.PrintStub;
}

TCheckPositions BlankStockPositions(int checkPosition, bool printStub) {
    const double o = PageOffset(checkPosition);
    TCheckPositions p;
    p.Payee = {1, o + 1.47};
    p.NameLine = {1, o + 2.17};
    p.Address = {1, o + 2.33};
    p.Date = {6.1, o + 0.75};
    p.Amount = {6.3, o + 1.4};
    p.AmountText = {0.3, o + 1.83};
    p.Stub = {0.1, o == 2 * ThirdHeight ? 3.72 : o + 3.72};
    p.PrintStub = printStub;
    return p;
}

TCheckPositions PositionsFor(const TCompanyRec& c) {
    return c.GenerateChk ? BlankStockPositions(c.CheckPosition, c.PrintStub) : StoredPositions(c);
}

bool IsLayoutComplete(const TCompanyRec& c) {
    for (double v : {c.vpFullName, c.hpFullName, c.vpCheckDate, c.hpCheckDate, c.vpAmount,
                     c.hpAmount, c.vpAmountText, c.hpAmountText})
        if (v == 0) return false;
    return !c.PrintStub || (c.vpCheckStub != 0 && c.hpCheckStub != 0);
}

bool CanPrintChecks(const TCompanyRec& c) {
    return c.GenerateChk || IsLayoutComplete(c);
}

} // namespace CheckLayout
