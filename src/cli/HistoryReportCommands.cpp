// Reports over posted pay periods: the payroll register, the custom period
// report, the employer's federal and state tax liabilities, and the earnings
// statements reprinted for a pay date or for one employee.
#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/util/Dates.h"
#include "core/util/MsgBox.h"

#include <QJsonObject>
#include <algorithm>

namespace {

int PeriodNumber(TCli& cli, const char* option, int fallback) {
    const QString text = cli.TakeOption(QString::fromLatin1(option));
    if (text.isEmpty()) return fallback;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1)
        throw ECliUsage(
            QStringLiteral("%1 needs a pay period number from 1").arg(option).toStdString());
    return n;
}

bool Refuse(const QString& message) {
    MsgBox(message, {}, mb::OK | mb::IconError);
    return false;
}

// Opens the client and takes --from and --to (first and last posted pay
// period by default); false after the refusal was shown.
bool TakeRange(TCli& cli, const QString& file, THistoryRange& range, int from, int to,
               int maxDescription = 65) {
    if (!cli.OpenClient(file)) return false;
    const TCompanyRec& company = cli.Data().CompanyRec;
    range.From = from > 0 ? from : 1;
    range.To = to > 0 ? to : company.PayPeriodCount;
    const QString problem = HistoryReports::Validate(company, range, maxDescription);
    return problem.isEmpty() || Refuse(problem);
}

int Register(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const int from = PeriodNumber(cli, "--from", 0), to = PeriodNumber(cli, "--to", 0);
    THistoryRange range;
    range.Description = cli.TakeOption(QStringLiteral("--description"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!TakeRange(cli, file, range, from, to)) return 1;
    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    TReportSystem rs;
    PeriodReportSystem::ConfigureRegister(rs, data, range, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

int Custom(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const int from = PeriodNumber(cli, "--from", 0), to = PeriodNumber(cli, "--to", 0);
    TCustomPeriodRequest request;
    request.Journal = cli.TakeFlag(QStringLiteral("--journal"));
    request.ReportName = cli.TakeOption(QStringLiteral("--name"));
    request.Range.Description = cli.TakeOption(QStringLiteral("--description"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (request.ReportName.size() > MaxCustomText)
        throw ECliUsage(
            QStringLiteral("--name is longer than %1 characters").arg(MaxCustomText).toStdString());
    if (!TakeRange(cli, file, request.Range, from, to, MaxCustomText)) return 1;
    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    TReportSystem rs;
    PeriodReportSystem::ConfigureCustomPeriod(rs, data, request, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

int Prior(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString payDate = cli.TakeOption(QStringLiteral("--pay-date"));
    const int period = PeriodNumber(cli, "--period", 0);
    const bool condensed = cli.TakeFlag(QStringLiteral("--condensed"));
    const bool journal = cli.TakeFlag(QStringLiteral("--journal"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (payDate.isEmpty() == (period == 0)) throw ECliUsage("give --pay-date or --period");
    if (!payDate.isEmpty() && !IsValidDate(payDate))
        throw ECliUsage("--pay-date needs a date MM/DD/YYYY");
    if (condensed && journal) throw ECliUsage("give --condensed or --journal, not both");
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!cli.OpenClient(file)) return 1;
    TProgram& program = cli.Program();
    const TCompanyRec& company = program.Data().CompanyRec;
    TPriorRequest request;
    QString problem;
    if (period != 0) {
        problem = HistoryReports::Validate(company, {period, period, QString()});
        request.PayPeriod = period;
    } else {
        const std::vector<int> periods = PayPeriodsOfDate(company, payDate);
        if (periods.empty()) {
            problem =
                QStringLiteral("No pay period with the pay date %1 has been posted.").arg(payDate);
        } else if (periods.size() > 1) {
            QString numbers = QString::number(periods.front());
            for (std::size_t i = 1; i < periods.size(); ++i)
                numbers +=
                    (i + 1 < periods.size() ? QStringLiteral(", ") : QStringLiteral(" and ")) +
                    QString::number(periods[i]);
            problem = QStringLiteral("Pay periods %1 were paid on %2: give --period with the one "
                                     "to print.")
                          .arg(numbers, payDate);
        } else {
            request.PayPeriod = periods.front();
        }
    }
    if (!problem.isEmpty()) {
        Refuse(problem);
        return 1;
    }
    request.Layout = condensed ? TPriorLayout::Condensed
                     : journal ? TPriorLayout::Journal
                               : TPriorLayout::Standard;
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    TReportProject project(program.Paths().ReportProjectFile());
    TReportSystem rs;
    PeriodReportSystem::ConfigurePrior(rs, data, request, &project, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

int Individual(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString number = cli.TakeOption(QStringLiteral("--employee"));
    const int from = PeriodNumber(cli, "--from", 0), to = PeriodNumber(cli, "--to", 0);
    TIndividualRequest request;
    request.Journal = cli.TakeFlag(QStringLiteral("--journal"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    bool ok = false;
    const int employeeNum = number.toInt(&ok);
    if (!ok) throw ECliUsage("--employee needs an employee number");
    if (!request.Journal && from > 1)
        throw ECliUsage("the earnings statements start at pay period 1; --from applies to the "
                        "journal");
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!TakeRange(cli, file, request.Range, from, to)) return 1;
    TProgram& program = cli.Program();
    const TReportData data = TReportData::Read(program.Data());
    const auto found =
        std::find_if(data.Employees.begin(), data.Employees.end(),
                     [&](const TEmployeeRec& e) { return int(e.EmployeeNum) == employeeNum; });
    if (found == data.Employees.end()) {
        Refuse(QStringLiteral("There is no employee number %1.").arg(employeeNum));
        return 1;
    }
    request.Employee = std::size_t(found - data.Employees.begin());
    const QString refusal = IndividualRefusal(data, request);
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return 1;
    }
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    TReportSystem rs;
    PeriodReportSystem::ConfigureIndividual(rs, data, request, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

int Liabilities(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const int from = PeriodNumber(cli, "--from", 0), to = PeriodNumber(cli, "--to", 0);
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    THistoryRange range;
    if (!TakeRange(cli, file, range, from, to)) return 1;
    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    const TTaxLiabilities t = TaxLiabilities(data, range);
    const struct {
        const char* Caption;
        const char* Key;
        double Amount;
    } lines[] = {
        {"Social Security", "socialSecurity", t.SocialSecurity},
        {"Medicare", "medicare", t.Medicare},
        {"Tax Withholding", "taxWithholding", t.Withholding},
        {"Total Form 941 Liability", "total941", t.Total941},
        {"Form 940 Liability", "form940", t.Futa940},
        {"State Withholding Tax", "stateWithholding", t.StateWithholding},
        {"State Unemployment Tax", "stateUnemployment", t.StateUnemployment},
        {"State Disability Tax", "stateDisability", t.StateDisability},
        {"Total State Tax Liability (includes all states)", "totalState", t.TotalState},
    };
    if (!out.Any() && cli.Options().Json) {
        QJsonObject json{{QStringLiteral("from"), range.From}, {QStringLiteral("to"), range.To}};
        for (const auto& l : lines)
            json.insert(QString::fromLatin1(l.Key), l.Amount);
        cli.PrintJson(json);
        return 0;
    }
    if (!out.Any()) {
        cli.Out() << HistoryReports::PeriodText(data.Company, range) << Qt::endl;
        for (const auto& l : lines)
            cli.Out() << QString::fromLatin1(l.Caption).leftJustified(50)
                      << FormatAmount(l.Amount).rightJustified(14) << Qt::endl;
        return 0;
    }
    TReportSystem rs;
    PeriodReportSystem::ConfigureTaxLiability(rs, data, range, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

const TOptionSpec kFrom{"--from", "N", "the first pay period (default: 1)"};
const TOptionSpec kTo{"--to", "N", "the last pay period (default: the last posted)"};

const TCliRegistration registrations[] = {
    TCliRegistration({{"report", "register"},
                      "FILE",
                      "payroll register: every payment of the pay periods, landscape",
                      Register,
                      {kFrom,
                       kTo,
                       {"--description", "TEXT", "a description of up to 65 characters"},
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"report", "custom"},
                      "FILE",
                      "custom period payroll report: the detailed report or journal of the "
                      "pay periods' sums",
                      Custom,
                      {kFrom,
                       kTo,
                       {"--journal", {}, "the journal instead of the detailed report"},
                       {"--name", "TEXT", "the report name, up to 72 characters"},
                       {"--description", "TEXT", "the period name, up to 72 characters"},
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"report", "prior"},
                      "FILE",
                      "earnings statements and payroll summary of a posted pay period, or "
                      "its journal",
                      Prior,
                      {{"--pay-date", "MM/DD/YYYY", "the pay date of the posted pay period"},
                       {"--period", "N", "or the number of the posted pay period"},
                       {"--condensed", {}, "the condensed layout, five statements a page"},
                       {"--journal", {}, "the employee payroll journal, landscape"},
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"report", "individual"},
                      "FILE",
                      "one employee's earnings statements (running year to date) or journal "
                      "over posted pay periods",
                      Individual,
                      {{"--employee", "N", "the employee number"},
                       {"--from", "N", "the first pay period of the journal (default: 1)"},
                       kTo,
                       {"--journal", {}, "the journal instead of the earnings statements"},
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"report", "liabilities"},
                      "FILE",
                      "employer federal and state tax liabilities of the pay periods "
                      "(printed, as JSON with --json, or written with --pdf, --html, --snapshot)",
                      Liabilities,
                      {kFrom, kTo, kPdfOption, kHtmlOption, kSnapshotOption}}),
};

} // namespace
