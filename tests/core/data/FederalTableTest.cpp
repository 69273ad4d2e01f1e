#include "core/data/FederalTable.h"
#include "core/data/TaxTableCheck.h"
#include "core/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FederalTableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("SALVORA.FTT");

    static TFederalRec Garbage() {
        TFederalRec rec;
        std::memset(static_cast<void*>(&rec), 0xAB, sizeof rec);
        return rec;
    }
    void WriteBytes(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static bool Same(const TFederalRec& a, const TFederalRec& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

TEST_F(FederalTableTest, MissingFileIsCreatedAsOneZeroRecordForTheUserOnly) {
    TFederalRec rec = Garbage();
    FederalTable::Load(path, rec, true);
    TFederalRec zero;
    TFederalRec::InitNew(zero);
    EXPECT_TRUE(Same(rec, zero));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(760, '\0'));
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Outside the maintainer mode a missing table is an error, and none is made.
TEST_F(FederalTableTest, MissingFileOutsideTheMaintainerModeIsAnError) {
    TFederalRec rec = Garbage();
    EXPECT_THROW(FederalTable::Load(path, rec, false), ETaxTableException);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Same(rec, Garbage()));
}

TEST_F(FederalTableTest, SavedRecordLoadsBackAndReplacesTheOldFile) {
    TFederalRec rec;
    TFederalRec::InitNew(rec);
    FederalTable::Save(path, rec);
    rec.SWagesOver[1] = 6400;
    rec.HOHTaxRate[7] = 37;
    rec.MedExclWages = 200000;
    FederalTable::Save(path, rec);
    EXPECT_EQ(QFileInfo(path).size(), 760);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"SALVORA.FTT"}));

    TFederalRec loaded = Garbage();
    FederalTable::Load(path, loaded, false);
    EXPECT_TRUE(Same(loaded, rec));
}

TEST_F(FederalTableTest, UnusableFileRaisesAnErrorNamingItAndLeavesTheRecord) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"empty", [&] { WriteBytes({}); }},
        {"one byte short", [&] { WriteBytes(QByteArray(759, '\1')); }},
        {"one byte long", [&] { WriteBytes(QByteArray(761, '\1')); }},
        {"two records", [&] { WriteBytes(QByteArray(1520, '\1')); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(dir.filePath("gone"), path)); }},
        {"unreadable",
         [&] {
             WriteBytes(QByteArray(760, '\1'));
             QFile::setPermissions(path, QFileDevice::WriteOwner);
         }},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        if (root && std::string(c.name) == "unreadable") continue; // root reads anything
        c.make();
        const qint64 sizeBefore = QFileInfo(path).size();
        TFederalRec rec = Garbage();
        try {
            FederalTable::Load(path, rec, true);
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains(QDir::toNativeSeparators(path))) << e.what();
        }
        EXPECT_TRUE(Same(rec, Garbage())) << c.name;
        EXPECT_EQ(QFileInfo(path).size(), sizeBefore) << c.name;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone"))) << c.name;
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

TEST_F(FederalTableTest, SaveErrorsRaiseAndLeaveNoFile) {
    const QString missingFolder = dir.filePath("no/such/SALVORA.FTT");
    TFederalRec rec;
    TFederalRec::InitNew(rec);
    EXPECT_THROW(FederalTable::Save(missingFolder, rec), EInOutError);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

TEST_F(FederalTableTest, DerivedMaximaAreTheWageLimitsTimesTheRatesToCents) {
    struct Case {
        double wages, rate, tax;
    };
    const Case cases[] = {
        {100000, 6.2, 6200.00},  {176100, 6.2, 10918.20},
        {7000, 0.6, 42.00},      {43300, 0.425, 184.03}, // 184.025: a half cent rounds up
        {12345.67, 6.2, 765.43}, {0, 6.2, 0},
    };
    for (const Case& c : cases) {
        TFederalRec rec;
        TFederalRec::InitNew(rec);
        rec.MaxFICAWages = rec.MaxFUTAWages = c.wages;
        rec.FICARate = rec.FUTARate = c.rate;
        rec.MedicareRate = 1.45;
        FederalTable::ComputeDerived(rec);
        EXPECT_EQ(rec.MaxFICATax, c.tax) << c.wages << " x " << c.rate;
        EXPECT_EQ(rec.MaxFUTATax, c.tax) << c.wages << " x " << c.rate;
        EXPECT_EQ(rec.MedicareRate, 1.45);
    }
}

} // namespace
