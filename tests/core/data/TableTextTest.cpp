#include "core/data/TableText.h"
#include "core/data/StateTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

class TableTextTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("table.txt");

    void Write(const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    }
    // "LINE: reason" of the error the text raises, or "" when it reads.
    template <typename Read> QString ErrorOf(const QByteArray& text, Read read) {
        Write(text);
        try {
            read();
            return QString();
        } catch (const ETableTextError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_TRUE(e.Message().startsWith(path + ":")) << e.what();
            return QStringLiteral("%1: %2").arg(e.Line()).arg(e.Reason());
        }
    }
    // Reads into one state record, refusing sections other than [A] and [B].
    QString StateError(const QByteArray& text) {
        return ErrorOf(text, [this] {
            TStateRec rec;
            TStateRec::InitNew(rec);
            ReadTableText(path, StateFieldTable(),
                          [&rec](const QString& label, int, QString* error) -> void* {
                              if (label.isEmpty() || label == "A" || label == "B") return &rec;
                              *error = "no section " + label;
                              return nullptr;
                          });
        });
    }
    static constexpr const char* kAlaska = "[AK]\nUnempMaxWage = 51700\nDisbMaxWage = 31300\n";
};

TEST_F(TableTextTest, FieldsGoIntoTheRecordOfTheirSection) {
    Write("# leading comment\r\n"
          "BaseWages = 303   # trailing comment\r\n"
          "\n"
          "   [ B ]   \n"
          "  S_Over[12] = 1.5e3\n"
          "m_taxrate[1]=2.75\n"
          "WholeDollar = true\n"
          "StateCode = nj\n");
    TStateRec lead, b;
    TStateRec::InitNew(lead);
    TStateRec::InitNew(b);
    QStringList asked;
    ReadTableText(path, StateFieldTable(), [&](const QString& label, int line, QString*) -> void* {
        asked << QStringLiteral("%1@%2").arg(label).arg(line);
        return label.isEmpty() ? &lead : &b;
    });
    EXPECT_EQ(asked, QStringList({"@2", "B@4"}));
    EXPECT_EQ(lead.BaseWages, 303);
    EXPECT_EQ(b.BaseWages, 0);
    EXPECT_EQ(b.S_Over[12], 1500);
    EXPECT_EQ(b.M_TaxRate[1], 2.75);
    EXPECT_TRUE(b.WholeDollar);
    EXPECT_EQ(b.StateCode.Str(), "nj");
}

TEST_F(TableTextTest, FaultsNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"# ok\nNoSuchField = 1\n", "2: Unknown field \"NoSuchField\""},
        {"S_Over[1] = 1,000\n", "1: S_Over: \"1,000\" is not a number (use \".\" for decimals)"},
        {"\n\nS_Over[13] = 1\n", "3: S_Over: index 13 is outside 1..12"},
        {"S_Over[0] = 1\n", "1: S_Over: index 0 is outside 1..12"},
        {"S_Over = 1\n", "1: S_Over is an array; give an index 1..12"},
        {"StateNum = 1.5\n", "1: StateNum: \"1.5\" is not a whole number"},
        {"WholeDollar = yes\n", "1: WholeDollar: \"yes\" is not 0, 1, true or false"},
        {"BaseWages 303\n", "1: expected \"Field = value\""},
        {"BaseWages =\n", "1: BaseWages has no value"},
        {"BaseWages = # none\n", "1: BaseWages has no value"},
        {"StateCode = NJX\n", "1: StateCode: \"NJX\" is longer than 2 characters"},
        {"[A]\nBaseWages = 1\n\nbasewages = 2\n", "4: BaseWages is set twice (first on line 2)"},
        {"[A]\nS_Over[2] = 1\nS_Over[2] = 1\n", "3: S_Over[2] is set twice (first on line 2)"},
        {"[A\n", "1: a section header ends with \"]\""},
        {"[ ]\n", "1: the section has no name"},
        {"BaseWages = 1\n[C]\n", "2: no section C"},
        // A new section starts a new count of what is set.
        {"[A]\nBaseWages = 1\n[B]\nBaseWages = 2\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateError(c.text), QString::fromUtf8(c.error)) << c.text;
}

TEST_F(TableTextTest, MissingFileIsReportedWithoutALine) {
    QFile::remove(path);
    try {
        ReadTableText(path, StateFieldTable(),
                      [](const QString&, int, QString*) { return nullptr; });
        FAIL() << "read";
    } catch (const ETableTextError& e) {
        EXPECT_EQ(e.Line(), 0);
        EXPECT_TRUE(e.Message().startsWith(path + ": cannot be read")) << e.what();
    }
}

TEST_F(TableTextTest, StateTextFillsTheStatesOfItsSectionsAndKeepsAllOthers) {
    Write(QByteArray(kAlaska) +
          "[NJ]\nWithValue = 1000\nS_ButNotOver[1] = 20000\nS_TaxRate[1] = 1.5\n");
    const std::vector<TStateRec> recs = ReadStateTableText(path);
    ASSERT_EQ(recs.size(), 54u);
    EXPECT_EQ(recs[32].StateCode.Str(), "NJ");
    EXPECT_EQ(recs[32].StateNum, 33);
    EXPECT_EQ(recs[32].WithValue, 1000);
    EXPECT_EQ(recs[53].StateCode.Str(), "WY");
    EXPECT_EQ(recs[53].StateNum, 54);
    EXPECT_EQ(recs[53].WithValue, 0);
}

TEST_F(TableTextTest, StateTextRefusesWhatTheProgramWouldRefuse) {
    struct Case {
        QByteArray text;
        const char* error;
    };
    const QByteArray ak = kAlaska; // lines 1-3
    const Case cases[] = {
        {"BaseWages = 1\n" + ak, "1: a state's fields belong in its section, such as [NJ]"},
        {ak + "[XX]\n", "4: \"XX\" is not a state code"},
        {ak + "[nj]\n", "4: \"nj\" is not a state code"},
        {ak + "[NJ]\n[NJ]\n", "5: [NJ] appears twice (first on line 4)"},
        {ak + "[NJ]\nStateNum = 2\n", "4: [NJ] must keep StateCode NJ and StateNum 33"},
        {ak + "[NJ]\nStateCode = NY\n", "4: [NJ] must keep StateCode NJ and StateNum 33"},
        {ak + "\n[NJ]\nS_ButNotOver[1] = 20000\n",
         "5: [NJ] S_TaxRate[1]: the program refuses this record (incomplete bracket row or "
         "missing wage limit)"},
        {ak + "[WY]\nUnempTaxRate = 0.5\n",
         "4: [WY] UnempMaxWage: the program refuses this record (incomplete bracket row or "
         "missing wage limit)"},
        {"[AK]\nUnempMaxWage = 34100\nDisbMaxWage = 31300\n",
         "1: [AK] needs UnempMaxWage = 51700 and DisbMaxWage = 31300, which the program sets "
         "at every open"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text, [this] { ReadStateTableText(path); }), QString::fromUtf8(c.error))
            << c.text.constData();
}

TEST_F(TableTextTest, CityTextStartsWithAnEmptyNoneAndHoldsAtMostThirtyTwoCities) {
    Write("[NONE]\n[DAYTON]\nS_ButNotOver[1] = 999999999999\nS_TaxRate[1] = 2.5\n");
    const std::vector<TCityRec> recs = ReadCityTableText(path);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].CityName.Str(), "NONE");
    EXPECT_EQ(recs[1].CityName.Str(), "DAYTON");
    EXPECT_EQ(recs[1].S_TaxRate[1], 2.5);

    QByteArray full = "[NONE]\n";
    for (int i = 2; i <= 32; ++i)
        full += "[C" + QByteArray(1, char('A' + (i - 2) / 26)) +
                QByteArray(1, char('A' + (i - 2) % 26)) + "]\n";
    EXPECT_EQ(ErrorOf(full, [this] { ReadCityTableText(path); }), "");
    struct Case {
        QByteArray text;
        const char* error;
    };
    const Case cases[] = {
        {full + "[EXTRA]\n", "33: the city file holds at most 32 cities"},
        {"", "0: the city table needs [NONE]"},
        {"[DAYTON]\n", "1: the first city is [NONE]"},
        {"[NONE]\nWithValue = 1\n", "1: [NONE] is the entry without local tax; it takes no values"},
        {"WithValue = 1\n", "1: a city's fields belong in its section, such as [NONE]"},
        {"[NONE]\n[COLUMBUS]\n", "2: \"COLUMBUS\" is longer than 6 characters"},
        {"[NONE]\n[K-C]\n", "2: \"K-C\": a city name has letters and spaces only"},
        {"[NONE]\n[A B]\n[A B]\n", "3: [A B] appears twice (first on line 2)"},
        {"[NONE]\n[AKRON]\nCityName = AKRN\n", "2: [AKRON] must keep CityName AKRON"},
        {"[NONE]\n[AKRON]\nM_Over[2] = 1\n",
         "2: [AKRON] M_ButNotOver[2]: the program refuses this record (incomplete bracket row)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text, [this] { ReadCityTableText(path); }), QString::fromUtf8(c.error))
            << c.text.constData();
}

TEST_F(TableTextTest, FederalTextHasNoSectionsAndGetsItsDerivedMaxima) {
    Write("FICARate = 6.2\nMaxFICAWages = 100000\nFUTARate = 0.6\nMaxFUTAWages = 7000\n"
          "MaxFICATax = 1\n");
    const TFederalRec rec = ReadFederalTableText(path);
    EXPECT_EQ(rec.MaxFICATax, 6200.00);
    EXPECT_EQ(rec.MaxFUTATax, 42.00);
    EXPECT_EQ(ErrorOf("FICARate = 6.2\n[2025]\n", [this] { ReadFederalTableText(path); }),
              "2: the federal table has one record and no sections");
}

} // namespace
