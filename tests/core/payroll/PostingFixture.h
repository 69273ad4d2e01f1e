#pragma once

#include "core/data/EmployeeRules.h"
#include "core/storage/DataModule.h"
#include "core/util/States.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A small client with a computed pay period, made by hand (no tax engine):
// weekly payroll 01/06/2025-01/12/2025 paid 01/17/2025, checks 101...
namespace PostingFixture {

inline std::unique_ptr<TDataModule> Module(const QString& folder) {
    auto dm = std::make_unique<TDataModule>();
    dm->SetTableFiles(QDir(folder).filePath("SALVORA.ST"), QDir(folder).filePath("SALVORA.CIT"));
    return dm;
}

// Element 0 of a period paid `wages` (no tips).
inline void Pay(TEmployeeRec& e, double wages, bool includeTips = false) {
    e.ToDate(tdWages, iCur) = wages;
    e.ToDate(tdFICATax, iCur) = e.ToDate(tdFICALib, iCur) = wages * 0.0625;
    e.ToDate(tdMedicareTax, iCur) = e.ToDate(tdMedicareLib, iCur) = wages * 0.015;
    e.ToDate(tdFederalTax, iCur) = wages * 0.125;
    e.ToDate(tdStateTax, iCur) = wages * 0.03125;
    e.ToDate(tdFUTALib, iCur) = wages * 0.0078125;
    EmployeeRules::RecalcToDateTotals(e, iCur, includeTips);
}

inline void SetCompany(TCompanyRec& c) {
    c.Name = "Acme Tools";
    c.PayDateFrom = "01/06/2025";
    c.PayDateTo = "01/12/2025";
    c.PayDate = "01/17/2025";
    c.PayFrequencyFilter = 1;
    c.StartChkNum = 101;
    c.LastChkNum = 102;
    c.PayrollPosted = false;
}

// Employees 1..wages.size(); a wage of 0 leaves the employee unpaid.
inline void Build(TDataModule& dm, const QString& file, std::initializer_list<double> wages) {
    if (!dm.NewClientFile(file)) throw std::runtime_error("fixture open failed");
    SetCompany(dm.CompanyRec);
    dm.RSCompany.PostRec();
    int n = 0;
    for (double w : wages) {
        if (n > 0) dm.RSEmployee.NewRec();
        ++n;
        TEmployeeRec& e = dm.EmployeeRec;
        e.EmployeeNum = n;
        e.FirstName = "Pat";
        e.LastName = QString("Number%1").arg(n);
        e.FullName = QString("Pat Number%1").arg(n);
        e.Frequency = 1;
        e.WorkState = "NJ";
        e.WorkStateNum = StateIndex("NJ") + 1;
        if (w != 0) {
            e.RegularTime = 40;
            e.CheckNumber = 100 + n;
            Pay(e, w);
        }
        dm.RSEmployee.PostRec();
    }
    dm.RSEmployee.FirstRec();
}

inline QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace PostingFixture
