// Short, seeded fuzzing of what comes from outside: employee records read
// from a file and rows of an employee import. Each must be refused with a
// field named, or be usable; nothing may crash or compute a non-finite
// amount. Bounded to well under a second, also under the sanitizers.
#include "../payroll/CalcTestSupport.h"

#include "core/data/EmployeeCsv.h"
#include "core/data/EmployeeRules.h"
#include "core/payroll/CalcEngine.h"
#include "core/util/Exceptions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using CalcTest::Fixture;

class RecordFuzz : public Fixture {
protected:
    std::mt19937 Random{20250101};

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

    // A paid employee, then a few of its bytes (or all of them) replaced.
    void Damage(TEmployeeRec& e) {
        e.RegularRate = 25;
        e.OverTimeRate = 37.5;
        e.RegularTime = 40;
        e.ToDate(tdWages, iYtd) = 5000;
        auto* bytes = reinterpret_cast<unsigned char*>(&e);
        const bool whole = Below(8) == 0;
        const int count = whole ? int(sizeof e) : 1 + Below(16);
        for (int i = 0; i < count; ++i)
            bytes[whole ? i : Below(int(sizeof e))] = static_cast<unsigned char>(Below(256));
    }
};

TEST_F(RecordFuzz, DamagedEmployeeRecordsAreRefusedOrComputeFiniteAmounts) {
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        TEmployeeRec::InitNew(Emp);
        Emp.Frequency = 2;
        Emp.Single = true;
        Damage(Emp);
        const QString field = EmployeeRules::ImplausibleField(Emp);
        if (!field.isEmpty()) {
            ++refused;
            try {
                EmployeeRules::CheckPlausible(Emp);
                ADD_FAILURE() << "round " << round << ": " << field.toStdString() << " passed";
            } catch (const EFieldException& e) {
                EXPECT_EQ(e.FieldName(), field) << round;
            }
            continue;
        }
        const int stateNum = Emp.WorkStateNum;
        State = stateNum >= 1 && stateNum <= int(States.size()) ? States[stateNum - 1] : States[0];
        CalculateEmployee(In());
        for (int item = 0; item < tdItemCount; ++item)
            ASSERT_TRUE(std::isfinite(Emp.ToDate(item, iCur)))
                << "round " << round << ", " << ToDateItemName(item);
    }
    EXPECT_GT(refused, 30) << "the damage reaches the checked fields";
    EXPECT_LT(refused, 300) << "and leaves some records usable";
}

// Import rows of random text: refused with a short message naming the line,
// or read into records that pass the record checks.
TEST_F(RecordFuzz, RandomImportRowsAreRefusedShortlyOrReadSound) {
    QTemporaryDir dir;
    const QString path = dir.filePath("staff.csv");
    const QByteArray header = "FirstName,LastName,Address,City,State,ZipCode,EmployeeNum,"
                              "WorkState,PhoneNumber,Gender,SocSecNum,Department,Position,"
                              "Frequency,Single,RegularRate,OverTimeRate,StdRegTime,"
                              "Plan401kPct,FedAddTax\n";
    const QByteArray valid = "Ann,Lee,1 Main St,Newark,NJ,07102,1,NJ,973-555-0100,F,"
                             "078-05-1120,Sales,Clerk,1,1,20,30,40,5,0\n";
    const char alphabet[] = "0123456789.-,\"eE nNaIif\r\nxX%~";
    TEmployeeContext context;
    context.CityNames = {"NONE"};
    int read = 0;
    for (int round = 0; round < 200; ++round) {
        QByteArray row = valid;
        const int edits = 1 + Below(6);
        for (int i = 0; i < edits; ++i)
            row[Below(int(row.size()) - 1)] = alphabet[Below(int(sizeof alphabet) - 1)];
        if (Below(10) == 0) row.insert(Below(int(row.size())), QByteArray(20000, 'x'));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(header + row);
        f.close();
        try {
            for (const TEmployeeRec& rec : EmployeeCsv::Read(path, Company, context, 250)) {
                EXPECT_EQ(EmployeeRules::ImplausibleField(rec), QString()) << row.constData();
                ++read;
            }
        } catch (const ECustomException& e) {
            EXPECT_TRUE(e.Message().startsWith("staff.csv")) << e.what();
            EXPECT_LT(e.Message().size(), 400) << "round " << round;
        }
    }
    EXPECT_GT(read, 0);
}

} // namespace
