#pragma once

// The benchmarks' client: a 250-employee payroll written as a client file
// set in a temporary folder and opened, with a pay period computed and the
// quarter and year to date filled.

#include "core/storage/DataModule.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace BenchClient {

inline constexpr int kEmployees = 250;

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "salvora-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

inline void Write(const QString& path, const void* data, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(static_cast<const char*>(data), size) != size) {
        std::fprintf(stderr, "salvora-bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A client file set of 250 paid employees with every statement row in use
// for some of them.
struct TPayroll {
    QTemporaryDir Dir;
    TDataModule Dm;

    TPayroll() {
        auto company = std::make_unique<TCompanyRec>();
        ZeroRecord(*company);
        company->Name = "Benchmark Holdings";
        company->TradeName = "Benchmark Foods";
        company->Address = "1 Main Street";
        company->City = "Newark";
        company->State = "NJ";
        company->ZipCode = "07102";
        company->PayDateFrom = "03/01/2025";
        company->PayDateTo = "03/14/2025";
        company->PayDate = "03/17/2025";
        company->UserEarnings[1] = "Commission";
        company->UserDeduct[1] = "Union Dues";
        company->CurrentStateNum = 1;
        Write(Dir.filePath("BENCH.C25"), company.get(), sizeof(TCompanyRec));

        std::vector<TEmployeeRec> staff(kEmployees);
        for (int i = 0; i < kEmployees; ++i) {
            TEmployeeRec& e = staff[std::size_t(i)];
            TEmployeeRec::InitNew(e);
            e.EmployeeNum = 100 + i;
            e.FirstName = QStringLiteral("First%1").arg(i);
            e.LastName = QStringLiteral("Last%1").arg(i);
            e.FullName = QStringLiteral("First%1 Last%1").arg(i);
            e.Address = QStringLiteral("%1 Elm Street").arg(i + 1);
            e.CityStateZip = "Newark NJ 07102";
            e.WorkState = i % 5 == 0 ? "NY" : "NJ";
            e.SocSecNum = QStringLiteral("401-23-%1").arg(1000 + i);
            e.Department = "Kitchen";
            e.Position = "Cook";
            e.Salaried = i % 4 == 0;
            e.RegularRate = 15 + i % 10;
            e.OverTimeRate = e.RegularRate * 1.5;
            e.RegularTime = 80;
            e.OverTime = i % 3;
            e.CheckNumber = 1000 + i;
            const struct {
                int Item;
                double Amount;
            } items[] = {{tdWages, e.RegularRate * 80},
                         {tdOverTimePay, e.OverTimeRate * e.OverTime},
                         {tdBonus, i % 7 == 0 ? 100.0 : 0.0},
                         {tdTips, i % 2 ? 40.0 : 0.0},
                         {tdUserPay1, i % 9 == 0 ? 55.0 : 0.0},
                         {tdFICATax, 80},
                         {tdFederalTax, 120},
                         {tdMedicareTax, 19},
                         {tdStateTax, 40},
                         {tdUnempTax, 5},
                         {tdDisbTax, 1},
                         {tdHealthIns, i % 2 ? 0.0 : 60.0},
                         {tdUserDeduct1, i % 6 == 0 ? 12.5 : 0},
                         {tdFICALib, 80},
                         {tdMedicareLib, 19},
                         {tdFUTALib, 7},
                         {tdUnempLib, 30},
                         {tdFedEarnings, 1300},
                         {tdFICAEarnings, 1300},
                         {tdMedEarnings, 1300}};
            double gross = 0, deduct = 0;
            for (const auto& [item, amount] : items) {
                e.ToDate(item, iCur) = amount;
                e.ToDate(item, iQtd) = amount * 3;
                e.ToDate(item, iYtd) = amount * 4;
                if (item <= tdUserPay5) gross += amount;
                if (item >= tdFICATax && item <= tdUserDeduct5) deduct += amount;
            }
            e.ToDate(tdGrossWages, iCur) = gross;
            e.ToDate(tdTotalDeduct, iCur) = deduct;
            e.ToDate(tdNetPay, iCur) = gross - deduct;
            for (int item : {tdGrossWages, tdTotalDeduct, tdNetPay})
                e.ToDate(item, iYtd) = e.ToDate(item, iCur) * 4;
        }
        Write(Dir.filePath("BENCH.P25"), staff.data(), qint64(staff.size() * sizeof(TEmployeeRec)));
        Dm.SetTableFiles(Dir.filePath("BENCH.ST"), Dir.filePath("BENCH.CIT"));
        if (!Dm.OpenClientFile(Dir.filePath("BENCH.P25"))) {
            std::fprintf(stderr, "salvora-bench: the benchmark client did not open\n");
            std::exit(1);
        }
    }
};

inline TPayroll& Payroll() {
    static TPayroll payroll;
    return payroll;
}

} // namespace BenchClient
