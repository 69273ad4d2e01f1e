#pragma once

#include "core/checks/CheckDrawing.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <QString>
#include <vector>

class TDataModule;
class TReportCanvas;
class TReportProject;
class TReportSystem;
class TSettings;

// The paychecks of the processed pay period, one a page, in record order:
// the variable texts at the positions of the check layout on pre-printed
// stock, or the whole check (artwork, company and bank blocks, number and
// MICR line) in a third of the page on blank stock while the check
// generator is active; the stub under it when the company prints stubs.
class TPayCheckReport {
public:
    explicit TPayCheckReport(const TDataModule& dm);

    TReportProject* Project = nullptr; // the check artwork of blank stock
    TSettings* Settings = nullptr;     // the shared printer setting
    // Blank stock: employees paid by direct deposit get a voided advice
    // instead of a check (the window's check box).
    bool DirectDepositAdvice = true;
    // 0 prints every processed employee; n the record n alone.
    int Record = 0;

    // Captions, job title and handlers of the output component.
    void Configure(TReportSystem& rs);
    void Print(TReportCanvas& canvas);

    // The employees the run prints, in record order.
    std::vector<TEmployeeRec> EmployeesToPrint() const;

    // The written amount: "***" + the words + " DOLLARS" on blank stock + "***", upper case.
    static QString WrittenAmount(double netPay, bool generateChk);
    // "***1,234.56"
    static QString StarredAmount(double amount);
    // All but the last four digits of a bank account hidden.
    static QString MaskedAccount(const QString& account);

    TCheckFace FaceOf(const TEmployeeRec& e) const;
    TCheckStub StubOf(const TEmployeeRec& e) const;
    CheckDrawing::TBlankStockHeader HeaderOf(const QString& checkNumber) const;

private:
    void PrintCheck(TReportCanvas& canvas, const TEmployeeRec& e, const TCheckPositions& at);

    const TDataModule& FDm;
};
