#include "core/data/CityTable.h"
#include "core/data/StateTable.h"
#include "core/storage/RecordSet.h"
#include "core/storage/TaxTableFiles.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

TCityRec Named(const char* name) {
    TCityRec rec;
    TCityRec::InitNew(rec);
    rec.CityName = name;
    return rec;
}

QString Refused(const TCityRec& rec) {
    try {
        CityTable::Validate(rec);
        return QString();
    } catch (const EFieldException& e) {
        return e.FieldName();
    }
}

TEST(CityTable, ValidateNeedsANameAndCompleteRowsOfTheTenRowTables) {
    struct Case {
        const char* name;
        const char* cityName;
        std::function<void(TCityRec&)> fill;
        QString refused;
    };
    const Case cases[] = {
        {"named, no tax", "DAYTON", [](TCityRec&) {}, ""},
        {"blank name", "", [](TCityRec&) {}, "CityName"},
        {"spaces only", "   ", [](TCityRec&) {}, "CityName"},
        {"first row limit without rate", "DAYTON", [](TCityRec& r) { r.M_ButNotOver[1] = 5; },
         "M_TaxRate[1]"},
        {"tenth row incomplete", "DAYTON", [](TCityRec& r) { r.S_TaxRate[10] = 1; }, "S_Over[10]"},
        {"tenth row complete", "DAYTON",
         [](TCityRec& r) {
             r.S_Over[10] = 1;
             r.S_ButNotOver[10] = 2;
             r.S_TaxAmount[10] = 3;
             r.S_TaxRate[10] = 4;
         },
         ""},
        {"tables before the name", "", [](TCityRec& r) { r.S_Over[2] = 1; }, "S_ButNotOver[2]"},
    };
    for (const Case& c : cases) {
        TCityRec rec = Named(c.cityName);
        c.fill(rec);
        EXPECT_EQ(Refused(rec), c.refused) << c.name;
    }
}

TEST(CityTable, RefusalCarriesTheCityRequirementsText) {
    try {
        CityTable::Validate(Named(""));
        FAIL() << "accepted";
    } catch (const EFieldException& e) {
        EXPECT_EQ(e.Message(), CityTable::kRequirementsMessage);
        EXPECT_TRUE(e.Message().endsWith("~C. The city name field is required."));
    }
}

TEST(CityTable, CalculateTaxAmountFillsRowsTwoToTen) {
    TCityRec rec = Named("DAYTON");
    for (int r = 1; r <= 10; ++r) {
        rec.S_Over[r] = rec.M_Over[r] = 1000 * (r - 1);
        rec.S_ButNotOver[r] = rec.M_ButNotOver[r] = 1000 * r;
        rec.S_TaxRate[r] = 2;
        rec.M_TaxRate[r] = 3;
    }
    rec.S_ButNotOver[5] = StateTable::kOpenTop;
    rec.S_TaxAmount[6] = 77;
    CityTable::CalculateTaxAmount(rec);
    EXPECT_EQ(rec.S_TaxAmount[2], 20);
    EXPECT_EQ(rec.S_TaxAmount[5], 80);
    EXPECT_EQ(rec.S_TaxAmount[6], 77);
    EXPECT_EQ(rec.S_TaxAmount[10], 77 + 4 * 20);
    EXPECT_EQ(rec.M_TaxAmount[10], 9 * 30);
}

TEST(CityTable, FlatAndPerAllowanceCreditsOfOneStatusLockEachOther) {
    using L = CityTable::TCreditLocks;
    struct Case {
        double credit1, credit2, per1, per2;
        L locked;
    };
    const Case cases[] = {
        {0, 0, 0, 0, L{}},
        {0, 0, 0, 25, L{.TaxCredit2 = true}},
        {0, 25, 0, 0, L{.TaxCreditPer2 = true}},
        {10, 0, 0, 0, L{.TaxCreditPer1 = true}},
        {0, 0, 10, 0, L{.TaxCredit1 = true}},
        {10, 0, 0, 25, L{.TaxCredit2 = true, .TaxCreditPer1 = true}},
    };
    for (const Case& c : cases) {
        TCityRec rec = Named("DAYTON");
        rec.TaxCredit1 = c.credit1;
        rec.TaxCredit2 = c.credit2;
        rec.TaxCreditPer1 = c.per1;
        rec.TaxCreditPer2 = c.per2;
        const L got = CityTable::CreditLocks(rec);
        EXPECT_TRUE(got == c.locked)
            << c.credit1 << " " << c.credit2 << " " << c.per1 << " " << c.per2;
    }
}

// A city file wired as the data module wires it.
class CityFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    QString path = dir.filePath("SALVORA.CIT");
    TCityRec current = Named("");
    TRecordSet rs;

    void SetUp() override {
        rs.SetRecSize(sizeof(TCityRec));
        rs.SetFileName(path);
        rs.SetMaxRec(CityTable::kMaxCities);
        rs.NewErrText = CityTable::kNewErrText;
        rs.OnBeforePost = [this](TRecordSet& s) {
            std::memcpy(s.RecordBuffer(), &current, sizeof current);
        };
        rs.OnAfterRead = [this](TRecordSet& s) {
            std::memcpy(&current, s.RecordBuffer(), sizeof current);
        };
        rs.OnCreateFile = [this](TRecordSet& s) { CityTable::CreateFile(s, current); };
        rs.OnAfterOpen = [this](TRecordSet& s) { CityTable::FixFirstRecord(s, current); };
        rs.OnBeforeDelete = [](TRecordSet& s) { CityTable::CheckDelete(s); };
    }
    QList<QString> NamesOnDisk() {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.size() % sizeof(TCityRec), 0u);
        QList<QString> names;
        for (qsizetype at = 0; at + qsizetype(sizeof(TCityRec)) <= bytes.size();
             at += sizeof(TCityRec)) {
            TCityRec rec;
            std::memcpy(static_cast<void*>(&rec), bytes.constData() + at, sizeof rec);
            names << rec.CityName.Str();
        }
        return names;
    }
    void AddCity(const char* name) {
        rs.NewRec();
        current.CityName = name;
        rs.PostRec();
    }
};

TEST_F(CityFileTest, MissingFileGetsTheSingleRecordNone) {
    rs.OpenRecSet();
    ASSERT_TRUE(rs.Active());
    rs.CloseRecSet();
    EXPECT_EQ(NamesOnDisk(), QList<QString>({"NONE"}));
    EXPECT_EQ(QFileInfo(path).size(), qint64(sizeof(TCityRec)));
}

TEST_F(CityFileTest, EveryOpenRenamesRecordOneKeepingItsValues) {
    rs.OpenRecSet();
    AddCity("DAYTON");
    rs.FirstRec();
    current.CityName = "OOPS";
    current.WithValue = 650;
    rs.PostRec();
    rs.CloseRecSet();

    rs.OpenRecSet();
    EXPECT_EQ(current.CityName.Str(), "NONE");
    EXPECT_EQ(current.WithValue, 650);
    rs.CloseRecSet();
    EXPECT_EQ(NamesOnDisk(), QList<QString>({"NONE", "DAYTON"}));
}

TEST_F(CityFileTest, RecordOneCannotBeDeletedOthersCan) {
    rs.OpenRecSet();
    AddCity("DAYTON");
    AddCity("TOLEDO");

    rs.FirstRec();
    try {
        rs.DeleteRec();
        FAIL() << "record 1 deleted";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "This City record cannot be deleted.");
    }
    EXPECT_EQ(NamesOnDisk(), QList<QString>({"NONE", "DAYTON", "TOLEDO"}));

    rs.SetCurrentRecord(2);
    rs.DeleteRec();
    EXPECT_EQ(NamesOnDisk(), QList<QString>({"NONE", "TOLEDO"}));
}

TEST_F(CityFileTest, TheThirtyThirdCityIsRefused) {
    rs.OpenRecSet();
    for (int i = 2; i <= CityTable::kMaxCities; ++i)
        AddCity("CITY");
    ASSERT_EQ(rs.RecordCount(), 32);
    ASSERT_TRUE(prompt.Shown.isEmpty());

    try {
        rs.NewRec();
        ADD_FAILURE() << "a 33rd city";
    } catch (const ERecordSetException& e) {
        EXPECT_EQ(e.Message(), "Unable to create new City record.~You have reached the maximum "
                               "number of cities that can be created.");
    }
    EXPECT_EQ(rs.RecordCount(), 32);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

} // namespace
