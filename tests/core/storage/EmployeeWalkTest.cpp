#include "core/storage/EmployeeWalk.h"

#include "core/shell/EmployeeList.h"
#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

class EmployeeWalkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    std::unique_ptr<TDataModule> dm = std::make_unique<TDataModule>();

    // Records 1..n with these last names, in file order; record `current` is current.
    void SetUp() override {
        dm->SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
        ASSERT_TRUE(dm->NewClientFile(dir.filePath("Acme.P25")));
        const char* names[] = {"Young", "adams", "Baker", "ADAMS"};
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (i > 0) dm->RSEmployee.NewRec();
            dm->EmployeeRec.LastName = names[i];
            dm->EmployeeRec.FirstName = "Al";
            dm->RSEmployee.PostRec();
        }
        GoTo(2);
    }
    void GoTo(int record) {
        dm->RSEmployee.SetCurrentRecord(record);
        dm->RSEmployee.GetRec();
    }
    QString Current() const { return dm->EmployeeRec.LastName.Str(); }
    QStringList Names(TEmployeeOrder order) const {
        QStringList names;
        for (const TEmployeeRec& e : EmployeeSnapshot(*dm, order))
            names << e.LastName.Str();
        return names;
    }
};

TEST_F(EmployeeWalkTest, ANestedWalkKeepsBothPositions) {
    QStringList visits;
    ForEachEmployee(*dm, [&](TEmployeeRec& outer, int record) {
        const QString name = outer.LastName.Str();
        ForEachEmployee(*dm,
                        [&](TEmployeeRec& inner) { visits << name + u'/' + inner.LastName.Str(); });
        // Back on the outer walk's record, in the set and in memory.
        EXPECT_EQ(dm->RSEmployee.CurrentRecord(), record);
        EXPECT_EQ(Current(), name);
    });
    EXPECT_EQ(visits.size(), 16);
    EXPECT_EQ(visits.first(), "Young/Young");
    EXPECT_EQ(visits.last(), "ADAMS/ADAMS");
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(Current(), "adams");
}

TEST_F(EmployeeWalkTest, AWalkEndedEarlyOrByAnExceptionLeavesThePositionAsItWas) {
    GoTo(3);
    int visited = 0;
    ForEachEmployee(*dm, [&](TEmployeeRec&) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(Current(), "Baker");

    EXPECT_THROW(ForEachEmployee(*dm,
                                 [&](TEmployeeRec& e, int record) {
                                     e.LastName = "Half-changed";
                                     if (record == 4) throw std::runtime_error("visit failed");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(Current(), "Baker") << "the current record is read again, unposted changes dropped";
    EXPECT_EQ(Names(TEmployeeOrder::File), QStringList({"Young", "adams", "Baker", "ADAMS"}));
}

TEST_F(EmployeeWalkTest, AReadingWalkTouchesNeitherThePositionNorUnpostedEdits) {
    dm->EmployeeRec.LastName = "Unposted";
    QStringList seen;
    ForEachEmployee(std::as_const(*dm), [&](const TEmployeeRec& e, int record) {
        seen << QString::number(record) + e.LastName.Str();
        return record < 3;
    });
    EXPECT_EQ(seen, QStringList({"1Young", "2adams", "3Baker"})) << "the file's records";
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(Current(), "Unposted");

    TEmployeeRec rec;
    EXPECT_THROW(dm->RSEmployee.ReadRecordAt(5, &rec, sizeof rec), ERecordSetException);
    EXPECT_THROW(dm->RSEmployee.ReadRecordAt(1, &rec, sizeof rec - 1), ERecordSetException);
}

TEST_F(EmployeeWalkTest, SnapshotsInFileOrderAndInTheListsNameOrder) {
    EXPECT_EQ(Names(TEmployeeOrder::File), QStringList({"Young", "adams", "Baker", "ADAMS"}));
    // Names equal but for case keep file order.
    EXPECT_EQ(Names(TEmployeeOrder::Name), QStringList({"adams", "ADAMS", "Baker", "Young"}));
    BuildEmployeeList(*dm);
    QStringList listed;
    for (const TEmployeeListEntry& entry : EmployeeNameList)
        listed << entry.ListText.section(u'\t', 0, 0);
    EXPECT_EQ(listed, Names(TEmployeeOrder::Name)) << "one name order for the list and reports";

    dm->CloseClientFile();
    EXPECT_TRUE(EmployeeSnapshot(*dm).empty());
}

} // namespace
