// The binary tables the build makes from data/tables, read as the program
// reads them.

#include "core/data/CityRec.h"
#include "core/data/CityTable.h"
#include "core/data/FederalTable.h"
#include "core/data/StateCoverage.h"
#include "core/data/StateTable.h"
#include "core/data/TaxTableCheck.h"
#include "core/util/Numbers.h"
#include "core/util/States.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const QString kProgramFolder = QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER);

template <typename Rec> std::vector<Rec> ReadRecords(const QString& name) {
    QFile f(QDir(kProgramFolder).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size() % sizeof(Rec), 0u) << name.toStdString();
    std::vector<Rec> recs(bytes.size() / sizeof(Rec));
    std::memcpy(static_cast<void*>(recs.data()), bytes.constData(), recs.size() * sizeof(Rec));
    return recs;
}

struct TRow {
    double atLeast, lessThan, amount, rate;
};

void ExpectSchedule(const char* name, const TArrayOf<double, 1, 7>& over,
                    const TArrayOf<double, 1, 7>& notOver, const TArrayOf<double, 1, 7>& amount,
                    const TArrayOf<double, 1, 7>& rate, const TRow (&rows)[7]) {
    for (int r = 1; r <= 7; ++r) {
        const TRow& e = rows[r - 1];
        EXPECT_EQ(over[r], e.atLeast) << name << " row " << r;
        EXPECT_EQ(notOver[r], e.lessThan) << name << " row " << r;
        EXPECT_EQ(amount[r], e.amount) << name << " row " << r;
        EXPECT_EQ(rate[r], e.rate) << name << " row " << r;
    }
}

TEST(ShippedTables, FederalTableHoldsThe2025Figures) {
    TFederalRec f;
    FederalTable::Load(QDir(kProgramFolder).filePath("SALVORA.FTT"), f, false);
    // What the program computes from passes the checks made before computing.
    EXPECT_NO_THROW(TaxTableCheck::CheckAll("SALVORA.FTT", f,
                                            QDir(kProgramFolder).filePath("SALVORA.ST"),
                                            QDir(kProgramFolder).filePath("SALVORA.CIT")));
    const double open = StateTable::kOpenTop;
    const TRow single[7] = {{6400, 18325, 0, 10},         {18325, 54875, 1192.50, 12},
                            {54875, 109750, 5578.50, 22}, {109750, 203700, 17651, 24},
                            {203700, 256925, 40199, 32},  {256925, 632750, 57231, 35},
                            {632750, open, 188769.75, 37}};
    const TRow married[7] = {{17100, 40950, 0, 10},        {40950, 114050, 2385, 12},
                             {114050, 223800, 11157, 22},  {223800, 411700, 35302, 24},
                             {411700, 518150, 80398, 32},  {518150, 768700, 114462, 35},
                             {768700, open, 202154.50, 37}};
    const TRow hoh[7] = {{13900, 30900, 0, 10},        {30900, 78750, 1700, 12},
                         {78750, 117250, 7442, 22},    {117250, 211200, 15912, 24},
                         {211200, 264400, 38460, 32},  {264400, 640250, 55484, 35},
                         {640250, open, 187031.50, 37}};
    ExpectSchedule("single", f.SWagesOver, f.SWagesNotOver, f.STaxAmount, f.STaxRate, single);
    ExpectSchedule("married", f.MWagesOver, f.MWagesNotOver, f.MTaxAmount, f.MTaxRate, married);
    ExpectSchedule("head of household", f.HOHWagesOver, f.HOHWagesNotOver, f.HOHTaxAmount,
                   f.HOHTaxRate, hoh);
    EXPECT_EQ(f.ExemptionVal, 4300);
    EXPECT_EQ(f.FICARate, 6.2);
    EXPECT_EQ(f.MaxFICAWages, 176100);
    EXPECT_EQ(f.MaxFICATax, 10918.20);
    EXPECT_EQ(f.MedicareRate, 1.45);
    EXPECT_EQ(f.MedSurcharge, 0.9);
    EXPECT_EQ(f.MedExclWages, 200000);
    EXPECT_EQ(f.FUTARate, 0.6);
    EXPECT_EQ(f.MaxFUTAWages, 7000);
    EXPECT_EQ(f.MaxFUTATax, 42.00);
}

TEST(ShippedTables, StateFileHoldsEveryStateAndNewJersey2025) {
    const std::vector<TStateRec> states = ReadRecords<TStateRec>("SALVORA.ST");
    ASSERT_EQ(states.size(), 54u);
    for (int i = 0; i < 54; ++i) {
        EXPECT_EQ(states[i].StateCode.Str(), StateCodes()[i]);
        EXPECT_EQ(states[i].StateNum, i + 1);
        EXPECT_NO_THROW(StateTable::Validate(states[i])) << StateCodes()[i].toStdString();
    }
    EXPECT_EQ(states[0].UnempMaxWage, 51700);
    EXPECT_EQ(states[0].DisbMaxWage, 31300);

    const TStateRec& nj = states[32];
    ASSERT_EQ(nj.StateCode.Str(), "NJ");
    EXPECT_EQ(RoundDec(nj.UnempMaxWage * nj.UnempTaxRate / 100, 2), 184.03);
    EXPECT_EQ(RoundDec(nj.DisbMaxWage * nj.DisbTaxRate / 100, 2), 926.24);
    EXPECT_EQ(nj.BaseWages, 303);
    EXPECT_EQ(nj.WithValue, 1000);
    EXPECT_EQ(nj.S_ButNotOver[1], 20000);
    EXPECT_EQ(nj.S_TaxRate[7], 11.8);
    EXPECT_EQ(nj.S_ButNotOver[7], StateTable::kOpenTop);
    EXPECT_EQ(nj.M_Over[8], 1000000);
    EXPECT_EQ(nj.M_TaxAmount[8], 80100);
    EXPECT_EQ(nj.M_ButNotOver[8], StateTable::kOpenTop);
    EXPECT_EQ(nj.M_TaxRate[9], 0);

    // Every tax amount is the tax on the rows below it: recomputing changes nothing.
    TStateRec recomputed = nj;
    StateTable::CalculateTaxAmount(recomputed);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_NEAR(recomputed.S_TaxAmount[r], nj.S_TaxAmount[r], 0.005) << "single row " << r;
        EXPECT_NEAR(recomputed.M_TaxAmount[r], nj.M_TaxAmount[r], 0.005) << "married row " << r;
    }
}

// What the state window tells about each state must be what the file holds:
// figures for a shipped state, no withholding figures for the others, and a
// reason for every state left out.
TEST(ShippedTables, EveryStateIsShippedOrSaysWhyNot) {
    using StateCoverage::TKind;
    const std::vector<TStateRec> states = ReadRecords<TStateRec>("SALVORA.ST");
    ASSERT_EQ(states.size(), 54u);
    int shipped = 0;
    for (const TStateRec& s : states) {
        const QString code = s.StateCode.Str();
        const StateCoverage::TEntry entry = StateCoverage::Of(code);
        bool withholding = s.WithValue != 0 || s.MinStdDeduct1 != 0 || s.MinStdDeduct2 != 0;
        for (int r = 1; r <= 12; ++r)
            withholding = withholding || s.S_TaxRate[r] != 0 || s.M_TaxRate[r] != 0;
        EXPECT_EQ(withholding, entry.Kind == TKind::Figures) << code.toStdString();
        EXPECT_EQ(entry.Reason.isEmpty(), entry.Kind != TKind::NotShipped) << code.toStdString();
        if (entry.Kind != TKind::NotShipped) {
            ++shipped;
        } else {
            EXPECT_EQ(s.UnempTaxRate + s.DisbTaxRate, 0) << code.toStdString();
        }
    }
    EXPECT_EQ(shipped, 17);
    EXPECT_EQ(StateCoverage::Of("zz").Kind, TKind::NotShipped);

    // Alaska's employee unemployment and Washington's paid leave premiums stop
    // at their states' own yearly maximums.
    EXPECT_EQ(RoundDec(states[0].UnempMaxWage * states[0].UnempTaxRate / 100, 2), 258.50);
    const TStateRec& wa = states[StateIndex("WA")];
    EXPECT_EQ(RoundDec(wa.DisbMaxWage * wa.DisbTaxRate / 100, 2), 1158.71);
}

TEST(ShippedTables, CityFileHoldsOnlyNone) {
    const std::vector<TCityRec> cities = ReadRecords<TCityRec>("SALVORA.CIT");
    ASSERT_EQ(cities.size(), 1u);
    TCityRec none;
    TCityRec::InitNew(none);
    none.CityName = "NONE";
    EXPECT_EQ(std::memcmp(&cities[0], &none, sizeof none), 0);
}

} // namespace
