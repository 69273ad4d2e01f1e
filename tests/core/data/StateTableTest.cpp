#include "core/data/StateTable.h"
#include "core/storage/RecordSet.h"
#include "core/storage/TaxTableFiles.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"
#include "core/util/States.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

TStateRec Zero() {
    TStateRec rec;
    TStateRec::InitNew(rec);
    return rec;
}

// The field Validate names, or "" when it accepts the record.
QString Refused(const TStateRec& rec) {
    try {
        StateTable::Validate(rec);
        return QString();
    } catch (const EFieldException& e) {
        return e.FieldName();
    }
}

TEST(StateTable, ValidateAcceptsCompleteRowsAndNamesTheFirstFieldThatNeedsAnEntry) {
    struct Case {
        const char* name;
        std::function<void(TStateRec&)> fill;
        QString refused; // empty: accepted
    };
    const Case cases[] = {
        {"no income tax", [](TStateRec&) {}, ""},
        {"first row without rate", [](TStateRec& r) { r.S_ButNotOver[1] = 10000; }, "S_TaxRate[1]"},
        {"first row without limit", [](TStateRec& r) { r.S_TaxRate[1] = 2; }, "S_ButNotOver[1]"},
        {"first row limit and rate",
         [](TStateRec& r) {
             r.S_ButNotOver[1] = 10000;
             r.S_TaxRate[1] = 2;
         },
         ""},
        {"first row amount over nothing",
         [](TStateRec& r) {
             r.S_ButNotOver[1] = 10000;
             r.S_TaxRate[1] = 2;
             r.S_TaxAmount[1] = 50;
         },
         "S_Over[1]"},
        {"first row amount with all three",
         [](TStateRec& r) {
             r.S_Over[1] = 5000;
             r.S_ButNotOver[1] = 10000;
             r.S_TaxRate[1] = 2;
             r.S_TaxAmount[1] = 50;
         },
         ""},
        {"second row only over", [](TStateRec& r) { r.S_Over[2] = 10000; }, "S_ButNotOver[2]"},
        {"second row complete",
         [](TStateRec& r) {
             r.S_ButNotOver[1] = 10000;
             r.S_TaxRate[1] = 2;
             r.S_Over[2] = 10000;
             r.S_ButNotOver[2] = StateTable::kOpenTop;
             r.S_TaxAmount[2] = 200;
             r.S_TaxRate[2] = 5;
         },
         ""},
        {"negative rate is no entry",
         [](TStateRec& r) {
             r.S_Over[2] = 1;
             r.S_ButNotOver[2] = 2;
             r.S_TaxAmount[2] = 3;
             r.S_TaxRate[2] = -4;
         },
         "S_TaxRate[2]"},
        {"married last row without amount",
         [](TStateRec& r) {
             r.M_Over[12] = 1;
             r.M_ButNotOver[12] = 2;
             r.M_TaxRate[12] = 4;
         },
         "M_TaxAmount[12]"},
        {"single table is checked first",
         [](TStateRec& r) {
             r.M_TaxRate[1] = 1;
             r.S_TaxAmount[3] = 1;
         },
         "S_Over[3]"},
        {"unemployment rate without wage limit", [](TStateRec& r) { r.UnempTaxRate = 0.5; },
         "UnempMaxWage"},
        {"unemployment rate with wage limit",
         [](TStateRec& r) {
             r.UnempTaxRate = 0.5;
             r.UnempMaxWage = 7000;
         },
         ""},
        {"disability rate without wage limit", [](TStateRec& r) { r.DisbTaxRate = 0.1; },
         "DisbMaxWage"},
        {"tables before wage limits",
         [](TStateRec& r) {
             r.DisbTaxRate = 0.1;
             r.M_ButNotOver[1] = 1;
         },
         "M_TaxRate[1]"},
    };
    for (const Case& c : cases) {
        TStateRec rec = Zero();
        c.fill(rec);
        EXPECT_EQ(Refused(rec), c.refused) << c.name;
    }
}

TEST(StateTable, RefusalCarriesTheRequirementsText) {
    TStateRec rec = Zero();
    rec.UnempTaxRate = 0.5;
    try {
        StateTable::Validate(rec);
        FAIL() << "accepted";
    } catch (const EFieldException& e) {
        EXPECT_EQ(e.Message(), StateTable::kRequirementsMessage);
        EXPECT_TRUE(e.Message().contains("~C. If you make an entry in the Tax Rate imposed on the "
                                         "State Unemployment~"));
    }
}

TEST(StateTable, CalculateTaxAmountStopsAtTheOpenTopRow) {
    TStateRec rec = Zero();
    rec.S_ButNotOver[1] = 10000;
    rec.S_TaxRate[1] = 2;
    rec.S_Over[2] = 10000;
    rec.S_ButNotOver[2] = StateTable::kOpenTop;
    rec.S_TaxRate[2] = 5;
    rec.S_TaxAmount[3] = 77; // stray amount below the open row
    StateTable::CalculateTaxAmount(rec);
    EXPECT_EQ(rec.S_TaxAmount[1], 0);
    EXPECT_EQ(rec.S_TaxAmount[2], 200.00);
    EXPECT_EQ(rec.S_TaxAmount[3], 77);
}

TEST(StateTable, CalculateTaxAmountRunsThroughAllTwelveRowsOfBothTables) {
    TStateRec rec = Zero();
    rec.S_TaxAmount[1] = 12; // row 1's amount is never computed
    rec.M_TaxAmount[1] = 5;
    for (int r = 1; r <= 12; ++r) {
        rec.S_Over[r] = rec.M_Over[r] = 1000 * (r - 1);
        rec.S_ButNotOver[r] = rec.M_ButNotOver[r] = 1000 * r;
        rec.S_TaxRate[r] = 1.5;
        rec.M_TaxRate[r] = 2;
    }
    StateTable::CalculateTaxAmount(rec);
    EXPECT_EQ(rec.S_TaxAmount[1], 12);
    EXPECT_EQ(rec.S_TaxAmount[2], 27);
    EXPECT_EQ(rec.S_TaxAmount[12], 12 + 11 * 15);
    EXPECT_EQ(rec.M_TaxAmount[1], 5);
    EXPECT_EQ(rec.M_TaxAmount[12], 5 + 11 * 20);
}

// A state file wired as the data module wires it.
class StateFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString path = dir.filePath("SALVORA.ST");
    TStateRec current = Zero();

    void Wire(TRecordSet& rs, TStateRec& cur, TFileShareMode share = smShareDenyWrite) {
        rs.SetRecSize(sizeof(TStateRec));
        rs.SetFileName(path);
        rs.SetFileShareMode(share);
        rs.OnBeforePost = [&cur](TRecordSet& s) {
            std::memcpy(s.RecordBuffer(), &cur, sizeof cur);
        };
        rs.OnAfterRead = [&cur](TRecordSet& s) { std::memcpy(&cur, s.RecordBuffer(), sizeof cur); };
        rs.OnCreateFile = [&cur](TRecordSet& s) { StateTable::CreateFile(s, cur); };
        rs.OnAfterOpen = [&cur](TRecordSet& s) { StateTable::FixFirstRecord(s, cur); };
    }
    std::vector<TStateRec> ReadAll() {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        std::vector<TStateRec> recs(bytes.size() / sizeof(TStateRec));
        std::memcpy(static_cast<void*>(recs.data()), bytes.constData(),
                    recs.size() * sizeof(TStateRec));
        EXPECT_EQ(bytes.size() % sizeof(TStateRec), 0u);
        return recs;
    }
    void WriteAll(const std::vector<TStateRec>& recs) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(recs.data()), recs.size() * sizeof(TStateRec));
    }
};

TEST_F(StateFileTest, MissingFileGetsEveryStateInTableOrderWithOnlyCodeAndNumber) {
    std::memset(static_cast<void*>(&current), 0x5A, sizeof current); // stale values
    TRecordSet rs;
    Wire(rs, current);
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    EXPECT_EQ(rs.CurrentRecord(), 1);
    EXPECT_EQ(current.StateCode.Str(), "AK");
    rs.CloseRecSet();

    const std::vector<TStateRec> recs = ReadAll();
    ASSERT_EQ(recs.size(), 54u);
    for (int i = 0; i < 54; ++i) {
        TStateRec expected = Zero();
        expected.StateCode = StateCodes()[i];
        expected.StateNum = i + 1;
        if (i == 0) {
            expected.UnempMaxWage = 51700;
            expected.DisbMaxWage = 31300;
        }
        EXPECT_EQ(std::memcmp(&recs[i], &expected, sizeof expected), 0) << "record " << i + 1;
    }
    EXPECT_EQ(recs[32].StateCode.Str(), "NJ");
    EXPECT_EQ(recs[53].StateCode.Str(), "WY");
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(StateFileTest, EveryOpenRewritesRecordOneKeepingItsOtherValues) {
    std::vector<TStateRec> recs(3, Zero());
    recs[0].StateCode = "ZZ";
    recs[0].StateNum = 7;
    recs[0].UnempMaxWage = 34100;
    recs[0].UnempTaxRate = 0.5;
    recs[0].S_TaxRate[12] = 9;
    recs[1].StateCode = "AL";
    recs[1].UnempMaxWage = 8000;
    WriteAll(recs);

    TRecordSet rs;
    Wire(rs, current);
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    rs.CloseRecSet();

    std::vector<TStateRec> expected = recs;
    expected[0].StateCode = "AK";
    expected[0].UnempMaxWage = 51700;
    expected[0].DisbMaxWage = 31300;
    const std::vector<TStateRec> after = ReadAll();
    ASSERT_EQ(after.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::memcmp(&after[i], &expected[i], sizeof(TStateRec)), 0) << "record " << i + 1;
}

TEST_F(StateFileTest, BrowseOnlyOpenFixesRecordOneInMemoryWithoutWriting) {
    TRecordSet writer;
    Wire(writer, current);
    writer.OpenRecSet();
    ASSERT_TRUE(writer.Active());

    // Another program changes record 1 behind the writer's back.
    std::vector<TStateRec> recs = ReadAll();
    recs[0].UnempMaxWage = 1;
    WriteAll(recs);

    TStateRec other = Zero();
    TRecordSet browser;
    Wire(browser, other);
    ASSERT_NO_THROW(browser.OpenRecSet());
    ASSERT_TRUE(browser.Active());
    EXPECT_TRUE(browser.BrowseOnly());
    EXPECT_EQ(other.UnempMaxWage, 51700);
    EXPECT_EQ(ReadAll()[0].UnempMaxWage, 1);
}

} // namespace
