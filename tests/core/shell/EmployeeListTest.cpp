#include "core/shell/EmployeeList.h"

#include "core/storage/DataModule.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct TName {
    const char* Last;
    const char* First;
    const char* Middle = "";
    const char* Suffix = "";
};

class EmployeeListTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScriptedPrompt prompt;
    TPromptScope scope{prompt};
    std::unique_ptr<TDataModule> dm = std::make_unique<TDataModule>();

    void SetUp() override {
        dm->SetTableFiles(dir.filePath("SALVORA.ST"), dir.filePath("SALVORA.CIT"));
        ASSERT_TRUE(dm->NewClientFile(dir.filePath("Acme.P25")));
        ListUsesTabs = true;
    }
    void Employees(std::initializer_list<TName> names) {
        bool first = true;
        for (const TName& n : names) {
            if (!first) dm->RSEmployee.NewRec();
            first = false;
            dm->EmployeeRec.LastName = n.Last;
            dm->EmployeeRec.FirstName = n.First;
            dm->EmployeeRec.MiddleName = n.Middle;
            dm->EmployeeRec.Suffix = n.Suffix;
            dm->RSEmployee.PostRec();
        }
        dm->EmployeeListDirty = true;
    }
    static std::vector<int> Indexes() {
        std::vector<int> out;
        for (const auto& e : EmployeeNameList)
            out.push_back(e.RecIndex);
        return out;
    }
};

TEST(EmployeeListText, JoinsTheNamePartsAndCutsThem) {
    struct TCase {
        TName Name;
        bool Tabs;
        QString Expected;
    };
    const TCase cases[] = {
        {{"Smith", "John", "Q", "Jr."}, true, "Smith Jr.\tJohn Q"},
        {{"Smith", "John", "Q", "Jr."}, false, "Smith Jr. John Q"},
        {{" Smith ", " Ann ", ""}, true, "Smith\tAnn "},
        {{"", "Ann", "Lee"}, true, "\tAnn Lee"},
        // The longest names the record holds make the longest line.
        {{"Abcdefghijklmnopqrstu", "Fifteenletters1", "Fifteenletters2", "IIIV"},
         true,
         "Abcdefghijklmnopqrst IIIV\tFifteenletters1 Fifteenletters2"},
    };
    for (const TCase& c : cases) {
        TEmployeeRec e{};
        e.LastName = c.Name.Last;
        e.FirstName = c.Name.First;
        e.MiddleName = c.Name.Middle;
        e.Suffix = c.Name.Suffix;
        EXPECT_EQ(EmployeeListText(e, c.Tabs), c.Expected) << c.Name.Last;
        EXPECT_LE(EmployeeListText(e, c.Tabs).size(), 57);
    }
}

TEST_F(EmployeeListTest, SortsIgnoringCaseAndKeepsEveryRecordReachable) {
    Employees({{"Young", "Al"},
               {"adams", "Zoe"},
               {"Baker", "Bo"},
               {"ADAMS", "amy"},
               {"Adams", "zoe"},
               {"Smithson", "Al"},
               {"Smith", "Al"}});
    dm->RSEmployee.SetCurrentRecord(3);
    dm->RSEmployee.GetRec();
    dm->EmployeeRec.FirstName = "Unposted";

    BuildEmployeeList(*dm);
    EXPECT_EQ(EmployeeListLines(),
              QStringList({"ADAMS\tamy ", "adams\tZoe ", "Adams\tzoe ", "Baker\tBo ", "Smith\tAl ",
                           "Smithson\tAl ", "Young\tAl "}));
    EXPECT_EQ(Indexes(), std::vector<int>({3, 1, 4, 2, 6, 5, 0}));
    EXPECT_EQ(EmployeeListCount, 7);
    EXPECT_FALSE(dm->EmployeeListDirty);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(dm->EmployeeRec.FirstName.Str(), "Unposted") << "the walk kept the edit";
    EXPECT_EQ(dm->EmployeeRec.LastName.Str(), "Baker");
}

TEST_F(EmployeeListTest, RebuildsOnlyWhenDirty) {
    Employees({{"Baker", "Bo"}, {"Adams", "Al"}});
    BuildEmployeeList(*dm);
    dm->RSEmployee.FirstRec();
    dm->EmployeeRec.LastName = "Cole";
    dm->RSEmployee.PostRec();

    BuildEmployeeList(*dm);
    EXPECT_EQ(EmployeeListLines(), QStringList({"Adams\tAl ", "Baker\tBo "}));
    dm->EmployeeListDirty = true;
    ListUsesTabs = false;
    BuildEmployeeList(*dm);
    EXPECT_EQ(EmployeeListLines(), QStringList({"Adams Al ", "Cole Bo "}));

    dm->RSEmployee.NewRec(); // a new employee makes a clean index stale too
    dm->EmployeeListDirty = false;
    BuildEmployeeList(*dm);
    EXPECT_EQ(EmployeeNameList.size(), 3u);
}

TEST_F(EmployeeListTest, ChoosingMakesTheEmployeeCurrent) {
    Employees({{"Cole", "Cy"}, {"Adams", "Al"}, {"Baker", "Bo"}});
    dm->RSEmployee.FirstRec();
    QStringList shown;
    EXPECT_TRUE(ChooseEmployee(*dm, [&](const QStringList& lines) {
        shown = lines;
        return 1;
    }));
    EXPECT_EQ(shown, QStringList({"Adams\tAl ", "Baker\tBo ", "Cole\tCy "}));
    EXPECT_TRUE(ListChosen);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(dm->EmployeeRec.LastName.Str(), "Baker");

    EXPECT_FALSE(ChooseEmployee(*dm, [](const QStringList&) { return -1; }));
    EXPECT_FALSE(ListChosen);
    EXPECT_EQ(dm->RSEmployee.CurrentRecord(), 3);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

TEST_F(EmployeeListTest, OneEmployeeHasNoListWindow) {
    Employees({{"Adams", "Al"}});
    ListChosen = true;
    bool picked = false;
    EXPECT_FALSE(ChooseEmployee(*dm, [&](const QStringList&) {
        picked = true;
        return 0;
    }));
    EXPECT_FALSE(picked);
    EXPECT_FALSE(ListChosen);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text,
              "The list window is not available when\rthere is only 1 record in the database");
    EXPECT_EQ(prompt.Shown[0].Flags, unsigned(mb::OK | mb::IconInformation));

    // The reports still get the one employee, with its own record.
    BuildEmployeeList(*dm);
    ASSERT_EQ(EmployeeNameList.size(), 1u);
    EXPECT_EQ(EmployeeNameList[0].ListText, "Adams\tAl ");
    EXPECT_EQ(EmployeeNameList[0].RecIndex, 0);
}

} // namespace
