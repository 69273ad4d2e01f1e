// Commands of the payroll cycle: period, run, cancel, close-month,
// close-quarter, status. Each one runs only when the Processing menu would
// offer it for the file, and asks the same questions (--yes answers them).
#include "cli/CliCommand.h"
#include "cli/FrequencyOption.h"

#include "core/payroll/AutoRun.h"
#include "core/payroll/Closing.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/CycleState.h"
#include "core/payroll/PayPeriod.h"
#include "core/shell/Commands.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Opens the file and stops unless the command may run: browse mode first,
// then what the Processing menu would offer. Returns what the command starts from.
TCommandContext OpenFor(TCli& cli, const QString& file, TCommandId command, bool& opened) {
    opened = cli.OpenClient(file);
    if (!opened) return {};
    cli.Data().CheckNotBrowseMode();
    cli.RequireAvailable(command);
    return CommandContextOf(cli.Program());
}

QJsonObject StatusJson(TCli& cli) {
    TDataModule& dm = cli.Data();
    const TCompanyRec& c = dm.CompanyRec;
    const TCommandContext context = CommandContextOf(cli.Program());
    const TCycleCounts& counts = context.Counts;
    QJsonArray enabled;
    for (const TCommandInfo& command : Commands())
        if (command.Kind != TCommandKind::Separator && IsCycleCommand(command.Id) &&
            IsAvailable(command.Id, context))
            enabled.append(StatusName(command.Id));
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
    const TCommandContext menu = OpenFor(cli, file, TCommandId::PayPeriod, opened);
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
        if (!ProcessPayPeriod(dm, entry, IsAvailable(TCommandId::CloseMonth, menu),
                              IsAvailable(TCommandId::CloseQuarter, menu), goOn))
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
    OpenFor(cli, file, TCommandId::Automatic, opened);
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

int Simple(TCli& cli, TCommandId command) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    bool opened = false;
    OpenFor(cli, file, command, opened);
    if (!opened) return 1;
    TDataModule& dm = cli.Data();
    bool done = false;
    switch (command) {
    case TCommandId::Cancel:
        done = CancelPayroll(dm);
        break;
    case TCommandId::CloseMonth:
        done = CloseMonth(dm);
        break;
    case TCommandId::CloseQuarter:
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

TCliCommand SimpleCommand(TCommandId command, const char* summary) {
    return {CliWordsOf(command), "FILE", summary,
            [command](TCli& cli) { return Simple(cli, command); }};
}

const TCliRegistration registrations[] = {
    TCliRegistration(
        {CliWordsOf(TCommandId::PayPeriod),
         "FILE",
         "set up the pay period to be processed",
         Period,
         {{"--from", "MM/DD/YYYY", "first day of the pay period", true},
          {"--to", "MM/DD/YYYY", "last day of the pay period", true},
          {"--pay-date", "MM/DD/YYYY", "the check date, in 2025", true},
          {"--start-check", "N", "number of the first check (at most 6 digits)"},
          FrequencyOptionSpec(true, "the pay frequency to be paid (default: as before)")}}),
    TCliRegistration({CliWordsOf(TCommandId::Automatic), "FILE",
                      "automatic run: compute every eligible employee", Run}),
    TCliRegistration(SimpleCommand(TCommandId::Cancel, "cancel the computed payroll")),
    TCliRegistration(SimpleCommand(TCommandId::CloseMonth, "close the month-to-date totals")),
    TCliRegistration(SimpleCommand(TCommandId::CloseQuarter,
                                   "copy the files to the quarterly folder and close the quarter")),
    TCliRegistration({{"status"},
                      "FILE",
                      "the payroll cycle state and the processing commands it offers",
                      Status}),
};

} // namespace
