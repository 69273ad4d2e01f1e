// salvora-cli due: what clients must deposit and file, and by when.
#include "cli/CliCommand.h"

#include "core/filings/DueDates.h"
#include "core/util/Dates.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {

struct TClientItem {
    QString File;
    QString Company;
    TDueItem Item;
};

QString StateText(const TDueItem& item, const QDate& asOf) {
    if (!item.Overdue(asOf)) return QStringLiteral("due");
    return item.Done == TDone::NotKnown ? QStringLiteral("past due, not known whether done")
                                        : QStringLiteral("overdue");
}

QStringList ClientFiles(TCli& cli, QStringList files, bool all) {
    if (all) {
        const QDir data(cli.Program().Paths().DataFolder());
        for (const QString& name :
             data.entryList({QStringLiteral("*.P25")}, QDir::Files, QDir::Name))
            files << data.filePath(name);
    }
    QStringList unique;
    for (const QString& f : files) {
        const QString path = QFileInfo(f).absoluteFilePath();
        if (!unique.contains(path)) unique << path;
    }
    return unique;
}

QJsonObject ItemJson(const TClientItem& c, const QDate& asOf) {
    const TDueItem& i = c.Item;
    static const char* const done[] = {"no", "yes", "not known"};
    return QJsonObject{
        {QStringLiteral("file"), c.File},
        {QStringLiteral("company"), c.Company},
        {QStringLiteral("kind"), i.Deposit ? QStringLiteral("deposit") : QStringLiteral("return")},
        {QStringLiteral("what"), i.What},
        {QStringLiteral("due"), FormatMDY(i.Due)},
        {QStringLiteral("amount"), i.HasAmount ? QJsonValue(ToDollars(i.Amount)) : QJsonValue()},
        {QStringLiteral("done"), QLatin1String(done[int(i.Done)])},
        {QStringLiteral("overdue"), i.Overdue(asOf)},
        {QStringLiteral("note"), i.Note},
    };
}

int DueCommand(TCli& cli) {
    const bool all = cli.TakeFlag(QStringLiteral("--all"));
    const QString asOfText = cli.TakeOption(QStringLiteral("--as-of"));
    const QStringList named = cli.TakeRest();
    cli.ExpectNoMore();
    const QDate asOf = asOfText.isEmpty() ? QDate::currentDate() : ParseMDY(asOfText);
    if (!asOf.isValid()) throw ECliUsage("--as-of needs a date MM/DD/YYYY");
    if (named.isEmpty() && !all) throw ECliUsage("name a client FILE or give --all");

    std::vector<TClientItem> items;
    bool refused = false;
    for (const QString& file : ClientFiles(cli, named, all)) {
        if (!cli.OpenClient(file)) {
            refused = true;
            continue;
        }
        const TDataModule& dm = cli.Data();
        const QString company = dm.CompanyRec.Name.Str();
        for (TDueItem& item : DueItems(DueFactsOf(dm), asOf))
            items.push_back({file, company, std::move(item)});
        cli.CloseClient();
    }
    std::stable_sort(items.begin(), items.end(), [](const TClientItem& a, const TClientItem& b) {
        return a.Item.Due < b.Item.Due;
    });

    if (cli.Options().Json) {
        QJsonArray list;
        for (const TClientItem& c : items)
            list.append(ItemJson(c, asOf));
        cli.PrintJson(QJsonObject{{QStringLiteral("asOf"), FormatMDY(asOf)},
                                  {QStringLiteral("items"), list}});
    } else {
        for (const TClientItem& c : items) {
            const TDueItem& i = c.Item;
            cli.Out() << FormatMDY(i.Due) << '\t' << c.Company << '\t' << i.What << '\t'
                      << (i.HasAmount ? CentsText(i.Amount) : QString()) << '\t'
                      << StateText(i, asOf) << '\t' << i.Note << Qt::endl;
        }
    }
    return refused ? 1 : 0;
}

const TCliRegistration registration(
    {{"due"},
     "[FILE...]",
     "what clients must deposit and file, and by when, sorted by due date",
     DueCommand,
     {{"--all", "", "every client in the data folder"},
      {"--as-of", "MM/DD/YYYY", "the day to judge what is due and overdue (default today)"}}});

} // namespace
