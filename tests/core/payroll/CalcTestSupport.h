#pragma once

// Records for the engine's tests: the federal, state and city tables as the
// build makes them from data/tables, and a blank employee and company.

#include "core/data/CityRec.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/FederalRec.h"
#include "core/data/FederalTable.h"
#include "core/data/StateRec.h"
#include "core/payroll/CalcEngine.h"
#include "core/util/States.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace CalcTest {

inline QString ProgramFile(const char* name) {
    return QDir(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER)).filePath(QString::fromLatin1(name));
}

template <typename Rec> std::vector<Rec> ReadTable(const char* name) {
    QFile f(ProgramFile(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = f.readAll();
    std::vector<Rec> recs(bytes.size() / sizeof(Rec));
    std::memcpy(static_cast<void*>(recs.data()), bytes.constData(), recs.size() * sizeof(Rec));
    return recs;
}

inline int StateNum(const char* code) {
    return StateIndex(QString::fromLatin1(code)) + 1;
}

// One employee with its company and tables. The state and city records are
// copies, so that a test may change them.
class Fixture : public ::testing::Test {
protected:
    TFederalRec Federal;
    std::vector<TStateRec> States = ReadTable<TStateRec>("SALVORA.ST");
    std::vector<TCityRec> Cities = ReadTable<TCityRec>("SALVORA.CIT");
    std::unique_ptr<TEmployeeRec> EmpPtr = std::make_unique<TEmployeeRec>();
    std::unique_ptr<TCompanyRec> CompanyPtr = std::make_unique<TCompanyRec>();
    TEmployeeRec& Emp = *EmpPtr;
    TCompanyRec& Company = *CompanyPtr;
    TStateRec State;
    TCityRec City;

    Fixture() {
        FederalTable::Load(ProgramFile("SALVORA.FTT"), Federal, false);
        TEmployeeRec::InitNew(Emp);
        TCompanyRec::InitNew(Company);
        Company.IncludeTips = true;
        Emp.Frequency = 1;
        Emp.Single = true;
        SetWorkState("FL");
        City = Cities.at(0);
    }

    void SetWorkState(const char* code) {
        Emp.WorkState = code;
        Emp.WorkStateNum = StateNum(code);
        State = States.at(Emp.WorkStateNum - 1);
    }

    TCalcInput In() { return {Emp, Company, Federal, State, City}; }

    double& Cur(int item) { return Emp.ToDate(item, iCur); }
    double& Ytd(int item) { return Emp.ToDate(item, iYtd); }
};

} // namespace CalcTest
