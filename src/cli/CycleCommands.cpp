// Commands of the payroll cycle: period, run, cancel, close-month,
// close-quarter, status. Each one is offered only when the Processing menu
// would offer it for the file, and asks the same questions (--yes answers them).
#include "cli/CliCommand.h"
#include "cli/FrequencyOption.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/CycleState.h"
#include "core/payroll/PayPeriod.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The Processing menu items a command of the command line stands for.
enum class TCommand { PayPeriod, Automatic, Cancel, CloseMonth, CloseQuarter };

struct TMenuItem {
    const char* Name;
    bool TProcessingMenuState::*Enabled;
};

const TMenuItem kMenuItems[] = {
    {"express", &TProcessingMenuState::Express},
    {"pay-period", &TProcessingMenuState::PayPeriod},
    {"automatic", &TProcessingMenuState::Automatic},
    {"cancel", &TProcessingMenuState::Cancel},
    {"manual-entry", &TProcessingMenuState::ManualEntry},
    {"reports", &TProcessingMenuState::Reports},
    {"checks", &TProcessingMenuState::Checks},
    {"posting", &TProcessingMenuState::Posting},
    {"close-month", &TProcessingMenuState::CloseMonth},
    {"close-quarter", &TProcessingMenuState::CloseQuarter},
    {"tax-liabilities", &TProcessingMenuState::TaxLiabilities},
    {"prior-periods", &TProcessingMenuState::PriorPeriods},
};

bool TProcessingMenuState::*EnabledOf(TCommand c) {
    switch (c) {
    case TCommand::PayPeriod:
        return &TProcessingMenuState::PayPeriod;
    case TCommand::Automatic:
        return &TProcessingMenuState::Automatic;
    case TCommand::Cancel:
        return &TProcessingMenuState::Cancel;
    case TCommand::CloseMonth:
        return &TProcessingMenuState::CloseMonth;
    case TCommand::CloseQuarter:
        break;
    }
    return &TProcessingMenuState::CloseQuarter;
}

QString CommandCaption(TCommand c) {
    switch (c) {
    case TCommand::PayPeriod:
        return QStringLiteral("Pay Period");
    case TCommand::Automatic:
        return QStringLiteral("Automatic");
    case TCommand::Cancel:
        return QStringLiteral("Cancel");
    case TCommand::CloseMonth:
        return QStringLiteral("Close Month");
    case TCommand::CloseQuarter:
        break;
    }
    return QStringLiteral("Close Quarter");
}

// Why the menu withholds a command, in the user's terms.
QString WhyUnavailable(TCommand c, const TCompanyRec& company, const TCycleCounts& counts,
                       const QString& file, const TCycleFolders& folders) {
    const auto member = EnabledOf(c);
    if (ProcessingMenuState(company, counts, file, {}).*member) {
        if (!(ProcessingMenuState(company, counts, file, {folders.SampleFile, {}, {}}).*member))
            return QStringLiteral("the file is the sample client file");
        if (!(ProcessingMenuState(company, counts, file, {{}, folders.BackupFolder, {}}).*member))
            return QStringLiteral("the file lies in the backup folder");
        return QStringLiteral("the file lies in the quarterly data folder");
    }
    const QString waiting = QStringLiteral("a computed payroll waits to be posted or cancelled");
    switch (c) {
    case TCommand::PayPeriod:
        return !company.PayrollPosted ? waiting : QStringLiteral("no employee has a regular rate");
    case TCommand::Automatic:
        return QStringLiteral("no pay period is set up");
    case TCommand::Cancel:
        return QStringLiteral("no employee has been processed");
    case TCommand::CloseMonth:
        return !company.PayrollPosted ? waiting
                                      : QStringLiteral("no employee has month-to-date totals");
    case TCommand::CloseQuarter:
        break;
    }
    return !company.PayrollPosted ? waiting
                                  : QStringLiteral("no employee has quarter-to-date totals");
}

// Opens the file and stops unless the command may run: browse mode first,
// then the menu state. Returns the menu state the command starts from.
TProcessingMenuState OpenFor(TCli& cli, const QString& file, TCommand command, bool& opened) {
    opened = cli.OpenClient(file);
    if (!opened) return {};
    TDataModule& dm = cli.Data();
    dm.CheckNotBrowseMode();
    const TCycleCounts counts = CountCycle(dm);
    const TCycleFolders folders = CycleFoldersOf(cli.Program().Paths());
    const TProcessingMenuState menu =
        ProcessingMenuState(dm.CompanyRec, counts, dm.CurrentFileName, folders);
    if (!(menu.*EnabledOf(command)))
        throw ECustomException(
            QStringLiteral("%1 is not available: %2.")
                .arg(CommandCaption(command),
                     WhyUnavailable(command, dm.CompanyRec, counts, dm.CurrentFileName, folders)));
    return menu;
}

QJsonObject StatusJson(TCli& cli) {
    TDataModule& dm = cli.Data();
    const TCompanyRec& c = dm.CompanyRec;
    const TCycleCounts counts = CountCycle(dm);
    const TProcessingMenuState menu =
        ProcessingMenuState(c, counts, dm.CurrentFileName, CycleFoldersOf(cli.Program().Paths()));
    QJsonArray enabled;
    for (const TMenuItem& item : kMenuItems)
        if (menu.*item.Enabled) enabled.append(QString::fromLatin1(item.Name));
    return QJsonObject{
        {"file", dm.CurrentFileName},
        {"state", CycleStateName(CycleStateOf(c, counts))},
        {"payDateFrom", c.PayDateFrom.Str()},
        {"payDateTo", c.PayDateTo.Str()},
        {"payDate", c.PayDate.Str()},
        {"startChkNum", c.StartChkNum},
        {"lastChkNum", c.LastChkNum},
        {"frequency", FrequencyName(c.PayFrequencyFilter)},
        {"payrollPosted", bool(c.PayrollPosted)},
        {"lastPostedMonth", c.LastPostedMonth},
        {"currentQuarter", c.CurrentQuarter},
        {"employees", QJsonObject{{"processed", counts.Processed},
                                  {"rated", counts.Rated},
                                  {"monthToDate", counts.MonthToDate},
                                  {"quarterToDate", counts.QuarterToDate},
                                  {"yearToDate", counts.YearToDate}}},
        {"enabled", enabled},
    };
}

void PrintStatus(TCli& cli, QJsonObject status) {
    if (cli.Options().Json) {
        cli.PrintJson(status);
        return;
    }
    const QJsonObject e = status["employees"].toObject();
    QStringList enabled;
    for (const QJsonValue& v : status["enabled"].toArray())
        enabled << v.toString();
    QTextStream& out = cli.Out();
    out << "File: " << status["file"].toString() << '\n'
        << "State: " << status["state"].toString() << '\n'
        << "Pay period: " << status["payDateFrom"].toString() << " to "
        << status["payDateTo"].toString() << ", pay date " << status["payDate"].toString() << '\n'
        << "Checks: start " << status["startChkNum"].toInt() << ", last "
        << status["lastChkNum"].toInt() << "; frequency " << status["frequency"].toString() << '\n'
        << "Employees: " << e["processed"].toInt() << " processed, " << e["rated"].toInt()
        << " rated, " << e["monthToDate"].toInt() << " with month-to-date, "
        << e["quarterToDate"].toInt() << " with quarter-to-date, " << e["yearToDate"].toInt()
        << " with year-to-date totals\n"
        << "Enabled: " << (enabled.isEmpty() ? QStringLiteral("-") : enabled.join(u' '))
        << Qt::endl;
}

int NotConfirmed(TCli& cli) {
    cli.Err() << "Not confirmed; nothing was changed (--yes answers the question)." << Qt::endl;
    return 1;
}

// A typed date as the record keeps it; anything else stays as typed for the
// validation to name.
QString DateOption(TCli& cli, const QString& name) {
    const QString text = cli.TakeOption(name);
    if (text.isEmpty()) throw ECliUsage(QStringLiteral("%1 is required").arg(name).toStdString());
    const QDate date = ParseMDY(text);
    return date.isValid() ? FormatMDY(date) : text;
}

int Period(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    TPayPeriodEntry entry;
    entry.PayDateFrom = DateOption(cli, QStringLiteral("--from"));
    entry.PayDateTo = DateOption(cli, QStringLiteral("--to"));
    entry.PayDate = DateOption(cli, QStringLiteral("--pay-date"));
    const QString start = cli.TakeOption(QStringLiteral("--start-check"));
    if (!start.isEmpty() &&
        !QRegularExpression(QStringLiteral("^[0-9]{1,6}$")).match(start).hasMatch())
        throw ECliUsage("--start-check takes a number of at most 6 digits");
    const int filter = TakeFrequencyOption(cli, true);
    cli.ExpectNoMore();

    bool opened = false;
    const TProcessingMenuState menu = OpenFor(cli, file, TCommand::PayPeriod, opened);
    if (!opened) return 1;
    TDataModule& dm = cli.Data();
    // What is not given stays as the company record holds it.
    const TPayPeriodEntry stored = PayPeriodEntryOf(dm.CompanyRec);
    entry.StartChkNum = start.isEmpty() ? stored.StartChkNum : start;
    entry.PayFrequencyFilter = filter < 0 ? stored.PayFrequencyFilter : filter;
    try {
        const auto goOn = [](const QString& question) {
            return MsgBox(question, QString(), mb::YesNo | mb::IconWarning | mb::DefButton2) ==
                   id::Yes;
        };
        if (!ProcessPayPeriod(dm, entry, menu.CloseMonth, menu.CloseQuarter, goOn))
            return NotConfirmed(cli);
    } catch (const EFieldException& e) {
        throw EFieldException(e.FieldName() + QStringLiteral(": ") + e.Message(), e.FieldName());
    }
    PrintStatus(cli, StatusJson(cli));
    return 0;
}

int Run(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    bool opened = false;
    OpenFor(cli, file, TCommand::Automatic, opened);
    if (!opened) return 1;
    const TAutoRunResult result = RunAutomatic(cli.Data());
    if (!result.Ran) return NotConfirmed(cli);
    QJsonObject status = StatusJson(cli);
    status["run"] = QJsonObject{{"eligible", result.Eligible}, {"processed", result.Processed}};
    if (cli.Options().Json) {
        cli.PrintJson(status);
    } else {
        cli.Out() << QStringLiteral("%1 eligible employees computed, %2 processed.")
                         .arg(result.Eligible)
                         .arg(result.Processed)
                  << Qt::endl;
        PrintStatus(cli, status);
    }
    // Nobody to compute is a refusal, whatever else the run recorded.
    return result.Eligible > 0 ? 0 : 1;
}

int Simple(TCli& cli, TCommand command) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    bool opened = false;
    OpenFor(cli, file, command, opened);
    if (!opened) return 1;
    TDataModule& dm = cli.Data();
    bool done = false;
    switch (command) {
    case TCommand::Cancel:
        done = CancelPayroll(dm);
        break;
    case TCommand::CloseMonth:
        done = CloseMonth(dm);
        break;
    case TCommand::CloseQuarter:
        done = CloseQuarter(dm, cli.Program().Paths().QuarterlyFolder());
        break;
    default:
        break;
    }
    if (!done) return NotConfirmed(cli);
    PrintStatus(cli, StatusJson(cli));
    return 0;
}

int Status(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    PrintStatus(cli, StatusJson(cli));
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration({{"period"},
                      "FILE --from MM/DD/YYYY --to MM/DD/YYYY --pay-date MM/DD/YYYY "
                      "[--start-check N] [--frequency all|weekly|biweekly|semimonthly|monthly]",
                      "set up the pay period to be processed",
                      Period}),
    TCliRegistration({{"run"}, "FILE", "automatic run: compute every eligible employee", Run}),
    TCliRegistration({{"cancel"},
                      "FILE",
                      "cancel the computed payroll",
                      [](TCli& cli) { return Simple(cli, TCommand::Cancel); }}),
    TCliRegistration({{"close-month"},
                      "FILE",
                      "close the month-to-date totals",
                      [](TCli& cli) { return Simple(cli, TCommand::CloseMonth); }}),
    TCliRegistration({{"close-quarter"},
                      "FILE",
                      "copy the files to the quarterly folder and close the quarter",
                      [](TCli& cli) { return Simple(cli, TCommand::CloseQuarter); }}),
    TCliRegistration({{"status"},
                      "FILE",
                      "the payroll cycle state and the processing commands it offers",
                      Status}),
};

} // namespace
