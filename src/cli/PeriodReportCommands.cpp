// Period report commands: to-date, journal and departmental reports, the
// roster, the state unemployment and disability report and the mailing
// labels, to PDF, HTML or a snapshot.
#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportSystem.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/util/Dates.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"

#include <QDate>

namespace {

// The element a --period value names, and the kind of each report form.
int KindOf(const QString& form, const QString& period) {
    static const struct {
        const char* Form;
        const char* Period;
        int Kind;
    } kinds[] = {
        {"todate", "mtd", rkMtdDetail},     {"todate", "qtd", rkQtdDetail},
        {"todate", "ytd", rkYtdDetail},     {"journal", "current", rkJournal},
        {"journal", "mtd", rkMtdJournal},   {"journal", "qtd", rkQtdJournal},
        {"journal", "ytd", rkYtdJournal},   {"departmental", "current", rkDeptCurrent},
        {"departmental", "mtd", rkDeptMtd}, {"departmental", "qtd", rkDeptQtd},
        {"departmental", "ytd", rkDeptYtd},
    };
    for (const auto& k : kinds)
        if (form == QLatin1String(k.Form) && period == QLatin1String(k.Period)) return k.Kind;
    return -1;
}

// Runs one report of the report date dialog the way its OK does.
// The report reads the quarter-to-date totals: they are those of the
// quarter of the last posting, and empty once that quarter is closed.
QString QuarterProblem(const TCompanyRec& company, int quarter) {
    if (company.CurrentQuarter == quarter) return {};
    const QString closed = QStringLiteral(
        "Print a closed quarter's report from its copy in the Quarterly_Data folder.");
    if (company.CurrentQuarter < 1 || company.CurrentQuarter > 4)
        return QStringLiteral("No pay period has been posted since the last quarter was "
                              "closed.~") +
               closed;
    return QStringLiteral("The quarter-to-date totals are those of quarter %1, not %2.~")
               .arg(company.CurrentQuarter)
               .arg(quarter) +
           closed;
}

// quarter (1 to 4), when given, is the quarter the report is of.
int RunKind(TCli& cli, const QString& file, TReportRequest request, const TReportOutputs& out,
            int quarter = 0) {
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!cli.OpenClient(file)) return 1;
    TProgram& program = cli.Program();
    const TCompanyRec& company = program.Data().CompanyRec;
    QString problem = quarter == 0 ? QString() : QuarterProblem(company, quarter);
    if (ReportKinds::IsCurrentPayroll(request.Kind)) {
        // The processed period prints under its own pay date.
        request.ReportDate = TrimText(company.PayDate);
        request.Description.clear();
    } else if (request.ReportDate.isEmpty()) {
        // A quarter's report is dated the last day of the quarter its totals are of.
        const QString quarterEnd = TrimText(company.QtrEndDate);
        request.ReportDate = request.Kind == rkState && !quarterEnd.isEmpty()
                                 ? quarterEnd
                                 : FormatMDY(QDate::currentDate());
    }
    if (problem.isEmpty()) problem = ReportKinds::Validate(request);
    if (!problem.isEmpty()) {
        MsgBox(problem, {}, mb::OK | mb::IconError);
        return 1;
    }
    const QString warning = ReportKinds::UnpostedWarning(request.Kind);
    if (!company.PayrollPosted && !warning.isEmpty()) MsgBox(warning, {}, mb::OK | mb::IconWarning);
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    TReportSystem rs;
    PeriodReportSystem::Configure(rs, data, request, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

TReportRequest TakeRequest(TCli& cli, int kind) {
    TReportRequest request;
    request.Kind = kind;
    request.ReportDate = cli.TakeOption(QStringLiteral("--date"));
    request.Description = cli.TakeOption(QStringLiteral("--description"));
    return request;
}

int PeriodForm(TCli& cli, const char* form) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString period = cli.TakeOption(QStringLiteral("--period"));
    const int kind = KindOf(QString::fromLatin1(form), period);
    if (kind < 0)
        throw ECliUsage(qstrcmp(form, "todate") == 0 ? "--period must be mtd, qtd or ytd"
                                                     : "--period must be current, mtd, qtd or ytd");
    TReportRequest request = TakeRequest(cli, kind);
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    return RunKind(cli, file, request, out);
}

int ToDate(TCli& cli) {
    return PeriodForm(cli, "todate");
}
int Journal(TCli& cli) {
    return PeriodForm(cli, "journal");
}
int Departmental(TCli& cli) {
    return PeriodForm(cli, "departmental");
}

int Roster(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    TReportRequest request = TakeRequest(cli, rkRoster);
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    return RunKind(cli, file, request, out);
}

int State(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString code = cli.TakeOption(QStringLiteral("--state")).trimmed().toUpper();
    const QString quarter = cli.TakeOption(QStringLiteral("--quarter"));
    TReportRequest request = TakeRequest(cli, rkState);
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    const int index = StateIndex(code);
    if (code.isEmpty() || index >= kStateCount)
        throw ECliUsage("--state needs a state code such as NJ");
    request.StateNum = index + 1;
    int q = 0;
    if (!quarter.isEmpty()) {
        bool ok = false;
        q = quarter.toInt(&ok);
        if (!ok || q < 1 || q > 4) throw ECliUsage("--quarter must be 1, 2, 3 or 4");
    }
    return RunKind(cli, file, request, out, q);
}

int Labels(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!cli.OpenClient(file)) return 1;
    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    const TReportData data = TReportData::Read(program.Data());
    TReportSystem rs;
    PeriodReportSystem::ConfigureLabels(rs, data, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

const TOptionSpec kDate{"--date", "MM/DD/YYYY", "the report date printed in the heading"};
const TOptionSpec kDescription{"--description", "TEXT", "a description of up to 65 characters"};

std::vector<TOptionSpec> PeriodOptions(const char* periods) {
    return {{"--period", periods, "the totals reported"},
            kDate,
            kDescription,
            kPdfOption,
            kHtmlOption,
            kSnapshotOption};
}

const TCliRegistration registrations[] = {
    TCliRegistration({{"report", "todate"},
                      "FILE",
                      "detailed to-date report: a page per employee and a summary",
                      ToDate,
                      PeriodOptions("mtd|qtd|ytd")}),
    TCliRegistration({{"report", "journal"},
                      "FILE",
                      "payroll journal: a line per employee, landscape",
                      Journal,
                      PeriodOptions("current|mtd|qtd|ytd")}),
    TCliRegistration({{"report", "departmental"},
                      "FILE",
                      "payroll report by department",
                      Departmental,
                      PeriodOptions("current|mtd|qtd|ytd")}),
    TCliRegistration({{"report", "roster"},
                      "FILE",
                      "employee roster: a page of master data per employee",
                      Roster,
                      {kDate, kDescription, kPdfOption, kHtmlOption, kSnapshotOption}}),
    TCliRegistration({{"report", "state"},
                      "FILE",
                      "state unemployment and disability tax report of the quarter",
                      State,
                      {{"--state", "CODE", "the state reported, such as NJ"},
                       {"--quarter", "N", "the quarter, 1 to 4 (default: the current one)"},
                       kDate,
                       kDescription,
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"report", "labels"},
                      "FILE",
                      "employee mailing labels (Avery 5160)",
                      Labels,
                      {kPdfOption, kHtmlOption, kSnapshotOption}}),
};

} // namespace
