#include "core/shell/Commands.h"

#include "core/data/CompanyRec.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Id = TCommandId;

const TCycleFolders kFolders{"/docs/Salvora/2025/Data/Tovik PAYROLL.P25",
                             "/docs/Salvora/2025/Data/Backup/",
                             "/docs/Salvora/2025/Data/Quarterly_Data/"};
const QString kClient = "/docs/Salvora/2025/Data/Acme.P25";

struct TCompanies {
    TCompanyRec ready, setUp, computed, history;
    TCompanies() {
        ZeroRecord(ready);
        ready.PayrollPosted = true;
        ready.PayDate = "  /  /    ";
        setUp = ready;
        setUp.PayDate = "01/17/2025";
        computed = setUp;
        computed.PayrollPosted = false;
        history = ready;
        history.PayPeriodCount = 3;
    }
};

// The commands whose availability follows the cycle or the folder, and some
// that this edition does not build, which no state offers.
const Id kWatched[] = {
    Id::Express,        Id::PayPeriod,      Id::Automatic,      Id::Cancel,
    Id::ManualEntry,    Id::ReportsMenu,    Id::Checks,         Id::Posting,
    Id::CloseMonth,     Id::CloseQuarter,   Id::TaxLiabilities, Id::PriorPeriods,
    Id::Restore,        Id::Recurring,      Id::Efw2Module,     Id::PrintRoster,
    Id::PrintMtdDetail, Id::PrintQtdDetail, Id::PrintYtdDetail, Id::PrintRegister,
    Id::FormNJ927,      Id::FormNJW3};

TEST(Commands, AvailabilityFollowsTheCycleAndTheOpenFilesFolder) {
    const TCompanies co;
    const std::set<Id> always{Id::Restore, Id::Recurring};
    const auto with = [&](std::set<Id> ids) {
        ids.insert(always.begin(), always.end());
        return ids;
    };
    const struct {
        const char* what;
        const TCompanyRec* company;
        TCycleCounts counts; // processed, rated, mtd, qtd, ytd
        QString file;
        std::set<Id> menu;
        std::set<Id> tools; // the tool buttons offered, besides Save As and Backup
    } cases[] = {
        {"ready without rated employees",
         &co.ready,
         {0, 0, 0, 0, 0},
         kClient,
         with({}),
         {Id::Restore}},
        {"ready",
         &co.ready,
         {0, 2, 0, 0, 0},
         kClient,
         with({Id::Express, Id::PayPeriod, Id::PrintRoster}),
         {Id::Express, Id::PayPeriod, Id::Restore}},
        {"ready with totals to close",
         &co.ready,
         {0, 2, 2, 2, 2},
         kClient,
         with({Id::Express, Id::PayPeriod, Id::CloseMonth, Id::CloseQuarter, Id::PrintRoster,
               Id::PrintMtdDetail, Id::PrintQtdDetail, Id::PrintYtdDetail}),
         {Id::Express, Id::PayPeriod, Id::Restore}},
        {"period set up",
         &co.setUp,
         {0, 2, 0, 0, 0},
         kClient,
         with({Id::Express, Id::PayPeriod, Id::Automatic, Id::ManualEntry, Id::PrintRoster}),
         {Id::Express, Id::PayPeriod, Id::Automatic, Id::ManualEntry, Id::Restore}},
        {"computed: no new period, no closing",
         &co.computed,
         {1, 2, 2, 2, 2},
         kClient,
         with({Id::Automatic, Id::ManualEntry, Id::Cancel, Id::ReportsMenu, Id::Checks, Id::Posting,
               Id::PrintRoster, Id::PrintMtdDetail, Id::PrintQtdDetail, Id::PrintYtdDetail}),
         {Id::Automatic, Id::ManualEntry, Id::ReportStandard, Id::Checks, Id::Posting,
          Id::Restore}},
        {"posted periods",
         &co.history,
         {0, 0, 0, 0, 0},
         kClient,
         with({Id::TaxLiabilities, Id::PriorPeriods, Id::PrintRegister}),
         {Id::Restore}},
        {"sample file, name in other case",
         &co.computed,
         {1, 2, 2, 2, 0},
         "/docs/Salvora/2025/Data/tovik payroll.p25",
         {Id::ManualEntry, Id::ReportsMenu, Id::Checks, Id::PrintRoster, Id::PrintMtdDetail,
          Id::PrintQtdDetail, Id::Restore, Id::Recurring},
         {Id::ManualEntry, Id::ReportStandard, Id::Checks, Id::Restore}},
        {"backup folder, other case",
         &co.setUp,
         {0, 2, 2, 2, 0},
         "/docs/Salvora/2025/Data/BACKUP/Acme.P25",
         {Id::PayPeriod, Id::PrintRoster, Id::PrintMtdDetail, Id::PrintQtdDetail},
         {Id::PayPeriod}},
        {"sample file ready: no express, which would run and post it",
         &co.ready,
         {0, 2, 0, 0, 0},
         "/docs/Salvora/2025/Data/Tovik PAYROLL.P25",
         {Id::PayPeriod, Id::PrintRoster, Id::Restore, Id::Recurring},
         {Id::PayPeriod, Id::Restore}},
        {"quarterly folder: the menu keeps Automatic, its button does not",
         &co.setUp,
         {0, 2, 2, 2, 0},
         "/docs/Salvora/2025/Data/Quarterly_Data/Acme_1Q.P25",
         {Id::Automatic, Id::ManualEntry, Id::PrintRoster, Id::PrintMtdDetail, Id::PrintQtdDetail},
         {Id::ManualEntry}},
        {"a folder below the backup folder is no backup folder",
         &co.ready,
         {0, 0, 0, 0, 0},
         "/docs/Salvora/2025/Data/Backup/old/Acme.P25",
         with({}),
         {Id::Restore}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TCommandContext context = CommandContextOf(*c.company, c.counts, c.file, kFolders);
        for (Id id : kWatched) {
            const TAvailability a = CommandAvailability(id, context);
            EXPECT_EQ(a.Available(), c.menu.count(id) == 1) << CommandTitle(id).toStdString();
            EXPECT_EQ(a.Reason.isEmpty(), a.Available()) << CommandTitle(id).toStdString();
        }
        for (const TCommandInfo* t : ToolBarCommands()) {
            if (!t->NeedsFile) continue;
            const bool expected =
                c.tools.count(t->Id) == 1 || t->Id == Id::SaveAs || t->Id == Id::Backup;
            EXPECT_EQ(CommandAvailability(t->Id, context, TCommandSurface::ToolBar).Available(),
                      expected)
                << t->Tool.Name;
        }
    }
}

TEST(Commands, ReasonsSayWhyInOneSentence) {
    const TCompanies co;
    const auto at = [](const TCompanyRec& company, TCycleCounts counts, const QString& file) {
        return CommandContextOf(company, counts, file, kFolders);
    };
    const TCommandContext none;
    const struct {
        TCommandContext context;
        Id id;
        TCommandSurface surface;
        TUnavailable why;
        const char* reason;
    } cases[] = {
        {none, Id::SaveAs, TCommandSurface::Menu, TUnavailable::NoFile,
         "Save As is not available: no client file is open."},
        {at(co.computed, {1, 2, 0, 0, 0}, kClient), Id::PayPeriod, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "Pay Period is not available: a computed payroll waits to be posted or cancelled."},
        {at(co.ready, {}, kClient), Id::Express, TCommandSurface::Menu, TUnavailable::Cycle,
         "Express is not available: no employee has a regular rate."},
        {at(co.ready, {0, 2, 0, 0, 0}, kClient), Id::Automatic, TCommandSurface::Menu,
         TUnavailable::Cycle, "Automatic is not available: no pay period is set up."},
        {at(co.setUp, {0, 2, 0, 0, 0}, kClient), Id::Posting, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "Posting is not available: no payroll has been processed for the current pay period."},
        {at(co.computed, {1, 2, 2, 2, 2}, kClient), Id::CloseMonth, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "Close Month is not available: a computed payroll waits to be posted or cancelled."},
        {at(co.ready, {0, 2, 0, 0, 0}, kClient), Id::CloseQuarter, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "Close Quarter is not available: no employee has quarter-to-date totals."},
        {at(co.ready, {}, kClient), Id::PrintUnemployment, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "State Unemployment & Disability Tax Report is not available: no employee has "
         "quarter-to-date totals."},
        {at(co.ready, {}, kClient), Id::PriorPeriods, TCommandSurface::Menu, TUnavailable::Cycle,
         "Prior Payroll Periods is not available: no pay period has been posted yet."},
        {at(co.ready, {}, kClient), Id::PayState, TCommandSurface::Menu, TUnavailable::Cycle,
         "State is not available: the company has no state tax payment web address."},
        // The state is named first: it is what the user can change.
        {at(co.setUp, {0, 2, 0, 0, 0}, kFolders.SampleFile), Id::Posting, TCommandSurface::Menu,
         TUnavailable::Cycle,
         "Posting is not available: no payroll has been processed for the current pay period."},
        {at(co.computed, {1, 2, 0, 0, 0}, kFolders.SampleFile), Id::Posting, TCommandSurface::Menu,
         TUnavailable::FileKind, "Posting is not available: the file is the sample client file."},
        {at(co.ready, {}, kFolders.BackupFolder + "Acme.P25"), Id::Restore, TCommandSurface::Menu,
         TUnavailable::FileKind, "Restore is not available: the file lies in the backup folder."},
        {at(co.setUp, {0, 2, 0, 0, 0}, kFolders.QuarterlyFolder + "Acme_1Q.P25"), Id::Automatic,
         TCommandSurface::ToolBar, TUnavailable::FileKind,
         "Automatic is not available: the file lies in the quarterly data folder."},
    };
    for (const auto& c : cases) {
        const TAvailability a = CommandAvailability(c.id, c.context, c.surface);
        EXPECT_EQ(a.Why, c.why) << c.reason;
        EXPECT_EQ(a.Reason.toStdString(), c.reason);
    }
    EXPECT_TRUE(IsAvailable(Id::Open, none));
    EXPECT_TRUE(IsAvailable(Id::Preparer, none));
}

TEST(Commands, UnbuiltCommandsSayThisEditionLacksThemWhateverTheState) {
    const TCompanies co;
    const TCommandContext contexts[] = {
        {},
        CommandContextOf(co.computed, {1, 2, 2, 2, 2}, kClient, kFolders),
        CommandContextOf(co.ready, {}, kFolders.SampleFile, kFolders),
    };
    const struct {
        Id id;
        const char* reason;
    } cases[] = {
        {Id::Form1095C, "Form 1095-C is not available in this edition yet."},
        {Id::Form1094C, "Form 1094-C is not available in this edition yet."},
        {Id::FormNJ927, "Forms NJ-927/WR-30 Worksheets is not available in this edition yet."},
        {Id::Efw2Module, "EFW2 Module is not available in this edition yet."},
        {Id::WebUpdate, "Web Update is not available in this edition yet."},
    };
    for (const auto& c : cases)
        for (const TCommandContext& context : contexts)
            for (TCommandSurface surface : {TCommandSurface::Menu, TCommandSurface::ToolBar}) {
                const TAvailability a = CommandAvailability(c.id, context, surface);
                EXPECT_EQ(a.Why, TUnavailable::NotBuilt) << c.reason;
                EXPECT_EQ(a.Reason.toStdString(), c.reason);
            }
}

TEST(Commands, CommandLineWordsFindTheirCommand) {
    EXPECT_EQ(CommandByCliWords({"close-month", "Acme.P25"}), &CommandInfo(Id::CloseMonth));
    EXPECT_EQ(CommandByCliWords({"form", "941", "Acme.P25"}), &CommandInfo(Id::Form941));
    EXPECT_EQ(CommandByCliWords({"form", "schedule-b"}), &CommandInfo(Id::ScheduleB));
    EXPECT_EQ(CommandByCliWords({"form"}), nullptr);
    EXPECT_EQ(CommandByCliWords({"Acme.P25", "close-month"}), nullptr);
    EXPECT_EQ(CommandByCliWords({}), nullptr);
}

TEST(Commands, TheTableNamesEachCommandOnce) {
    std::set<QString> names, buttons, words;
    std::set<int> tags, positions;
    std::set<std::pair<int, int>> cells;
    for (const TCommandInfo& c : Commands()) {
        if (c.Kind == TCommandKind::Separator) continue;
        EXPECT_TRUE(names.insert(c.Name).second) << c.Name;
        EXPECT_EQ(&CommandInfo(c.Id), &c) << c.Name;
        if (c.Parent != Id::None) {
            EXPECT_EQ(CommandInfo(c.Parent).Kind, TCommandKind::Menu) << c.Name;
        }
        if (c.Tool.Name) {
            EXPECT_TRUE(buttons.insert(c.Tool.Name).second) << c.Tool.Name;
            EXPECT_TRUE(positions.insert(c.Tool.Position).second) << c.Tool.Name;
        }
        if (c.Link.Tag) {
            EXPECT_TRUE(tags.insert(c.Link.Tag).second) << c.Link.Tag;
            EXPECT_TRUE(cells.insert({c.Link.Column, c.Link.Row}).second) << c.Link.Tag;
        }
        if (c.CliWords) {
            EXPECT_TRUE(words.insert(c.CliWords).second) << c.CliWords;
        }
    }
    EXPECT_EQ(buttons.size(), 13u);
    EXPECT_EQ(tags.size(), 37u);
    EXPECT_EQ(CommandTitle(Id::PayPeriod), "Pay Period");
    EXPECT_EQ(CliWordsOf(Id::CloseMonth), QStringList{"close-month"});
    EXPECT_EQ(StatusName(Id::PayPeriod), "pay-period");
}

} // namespace
