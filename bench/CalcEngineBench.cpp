// Time of the calculation engine on a full client: 250 employees of mixed
// pay frequencies, filing statuses, work states, deferrals and user items,
// each computed as the automatic run does (recurring amounts, a pass, five
// rounds of user items and a pass).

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
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kEmployees = 250;

QString ProgramFile(const char* name) {
    return QDir(QStringLiteral(SALVORA_BENCH_PROGRAM_FOLDER)).filePath(QString::fromLatin1(name));
}

template <typename Rec> std::vector<Rec> ReadTable(const char* name) {
    QFile f(ProgramFile(name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "salvora-bench: cannot read %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    const QByteArray bytes = f.readAll();
    std::vector<Rec> recs(bytes.size() / sizeof(Rec));
    std::memcpy(static_cast<void*>(recs.data()), bytes.constData(), recs.size() * sizeof(Rec));
    return recs;
}

// The shipped tables, with New Jersey's brackets lent to the states that
// have none yet so that every state computes a real tax.
struct TClient {
    TFederalRec Federal;
    std::vector<TStateRec> States = ReadTable<TStateRec>("SALVORA.ST");
    std::vector<TCityRec> Cities = ReadTable<TCityRec>("SALVORA.CIT");
    std::unique_ptr<TCompanyRec> Company = std::make_unique<TCompanyRec>();
    std::vector<TEmployeeRec> Employees = std::vector<TEmployeeRec>(kEmployees);

    TClient() {
        FederalTable::Load(ProgramFile("SALVORA.FTT"), Federal, false);
        const int nj = StateIndex(QStringLiteral("NJ")) + 1;
        const TStateRec& jersey = States.at(nj - 1);
        for (TStateRec& s : States)
            if (s.S_TaxRate[1] == 0) {
                s.S_Over = jersey.S_Over;
                s.S_ButNotOver = jersey.S_ButNotOver;
                s.S_TaxAmount = jersey.S_TaxAmount;
                s.S_TaxRate = jersey.S_TaxRate;
                s.M_Over = jersey.M_Over;
                s.M_ButNotOver = jersey.M_ButNotOver;
                s.M_TaxAmount = jersey.M_TaxAmount;
                s.M_TaxRate = jersey.M_TaxRate;
                s.WithValue = 1000;
                s.StdDeductPct1 = s.StdDeductPct2 = 10;
                s.MaxStdDeduct1 = 3000;
                s.MaxStdDeduct2 = 6000;
                s.Allow401k = s.AllowCafPlan = true;
            }
        // A local tax as record 2.
        TCityRec city;
        TCityRec::InitNew(city);
        city.CityName = "METRO";
        city.S_ButNotOver[1] = city.M_ButNotOver[1] = 999999999999.0;
        city.S_TaxRate[1] = city.M_TaxRate[1] = 1.5;
        city.WithValue = 500;
        Cities.push_back(city);

        TCompanyRec::InitNew(*Company);
        Company->IncludeTips = true;
        Company->UserEarnings[1] = "Commission";
        Company->UserDeduct[1] = "Union dues";
        Company->UserDeduct[2] = "Cafeteria plan";
        Company->UserLib[1] = "Pension match";
        for (int s = 1; s <= kStateCount; ++s) {
            Company->UnempTaxRate[s] = 2.7;
            Company->UnempMaxWage[s] = 7000 + 1000 * (s % 30);
            Company->DisbTaxRate[s] = 0.5;
            Company->DisbMaxWage[s] = 43300;
        }
        const char* states[] = {"NJ", "CA", "NY", "TX", "CT", "MO", "OR", "FL", "PA", "OH"};
        for (int i = 0; i < kEmployees; ++i)
            MakeEmployee(Employees[i], i, states[i % 10]);
    }

    void MakeEmployee(TEmployeeRec& e, int i, const char* state) {
        TEmployeeRec::InitNew(e);
        e.EmployeeNum = i + 1;
        e.Frequency = static_cast<std::uint8_t>(1 + i % 4);
        e.Single = i % 3 == 0;
        e.Married = i % 3 == 1;
        e.HOH = i % 3 == 2;
        e.WorkState = state;
        e.WorkStateNum = StateIndex(QString::fromLatin1(state)) + 1;
        e.CityNum = i % 7 == 0 ? 2 : 1;
        e.DateOfBirth = QStringLiteral("06/15/%1").arg(1950 + i % 50);
        e.RegularRate = 15 + (i % 40) * 1.75;
        e.OverTimeRate = e.RegularRate * 1.5;
        e.RegularTime = 80.0 / e.Frequency + i % 5;
        e.OverTime = i % 6;
        e.HolidayTime = i % 11 == 0 ? 8 : 0;
        e.FW4Process = i % 4 != 0;
        e.FW4Box2c = i % 9 == 0;
        e.FW4Box3 = (i % 5) * 500;
        e.FW4Box4a = (i % 3) * 1000;
        e.FedWithAllow = i % 4;
        e.FedAddTax = i % 10 == 0 ? 25 : 0;
        e.StWithAllow = i % 3;
        e.Plan401kPct = (i % 11);
        e.IRASimplePct = i % 13 == 0 ? 3 : 0;
        e.GTLIAutoCalc = i % 8 == 0;
        e.GTLIFaceAmt = 150000;
        e.RHealthIns = i % 2 ? 45.5 : 0;
        e.RUserDeduct[1] = 12;
        // Year-to-date figures near the limits for some.
        e.ToDate(tdFICAEarnings, iYtd) = (i % 6) * 35000;
        e.ToDate(tdFICATax, iYtd) = (i % 6) * 35000 * 0.062;
        e.ToDate(tdMedEarnings, iYtd) = (i % 6) * 45000;
        e.ToDate(tdFUTAEarnings, iYtd) = (i % 4) * 2500;
        e.ToDate(tdUnempEarning, iYtd) = (i % 5) * 10000;
        e.ToDate(tdTips, iCur) = i % 12 == 0 ? 60 : 0;
        // User items: a commission on gross pay, dues on net pay, a cafeteria
        // plan on regular wages, and the employer's match on federal wages.
        e.UserItemMethod[1] = i % 5 == 0 ? 2 : 0;
        e.UserItemRate[1] = 3;
        e.UserItemMethod[6] = i % 4 == 1 ? 5 : 0;
        e.UserItemRate[6] = 1;
        e.UserItemMethod[7] = i % 3 == 2 ? 1 : 0;
        e.UserItemRate[7] = 2;
        e.UserTaxFlags[12] = true;
        e.UserItemMethod[11] = i % 2 ? 6 : 0;
        e.UserItemRate[11] = 4;
        e.UserItemLimit[11] = 5000;
    }

    TCalcLookup Lookup() {
        return {[this](int n) -> const TStateRec& { return States.at(n - 1); },
                [this](int n) -> const TCityRec& { return Cities.at(n - 1); }};
    }
};

TClient& Client() {
    static TClient client;
    return client;
}

void BM_Client(benchmark::State& state) {
    TClient& c = Client();
    const TCalcLookup lookup = c.Lookup();
    for (auto _ : state) {
        for (TEmployeeRec& e : c.Employees)
            CalculateEmployee(e, *c.Company, c.Federal, lookup);
        benchmark::DoNotOptimize(c.Employees.data());
        benchmark::ClobberMemory();
    }
    state.counters["employees"] = kEmployees;
    state.counters["per_employee"] =
        benchmark::Counter(double(state.iterations()) * kEmployees,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Client)->Unit(benchmark::kMicrosecond);

void BM_OneEmployee(benchmark::State& state) {
    TClient& c = Client();
    TEmployeeRec& e = c.Employees[0];
    const TCalcInput in{e, *c.Company, c.Federal, c.States.at(e.WorkStateNum - 1),
                        c.Cities.at(e.CityNum - 1)};
    for (auto _ : state) {
        CalculateEmployee(in);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OneEmployee)->Unit(benchmark::kNanosecond);

// One pass alone: what manual entry redoes six times per keystroke-driven
// recalculation.
void BM_OnePass(benchmark::State& state) {
    TClient& c = Client();
    TEmployeeRec& e = c.Employees[1];
    const TCalcInput in{e, *c.Company, c.Federal, c.States.at(e.WorkStateNum - 1),
                        c.Cities.at(e.CityNum - 1)};
    for (auto _ : state) {
        CalculatePass(in);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OnePass)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
