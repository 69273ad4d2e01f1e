// Report commands: earnings statements to PDF, HTML or a snapshot, and the
// conversion of a saved snapshot.
#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSnapshot.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/ClientSetFiles.h"

namespace {

int Earnings(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const bool condensed = cli.TakeFlag(QStringLiteral("--condensed"));
    const bool middle = cli.TakeFlag(QStringLiteral("--middle"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (condensed && middle) throw ECliUsage("--middle applies to the standard layout only");
    if (!cli.OpenClient(file)) return 1;
    // Refused as the desktop's report menu is, rather than an empty summary.
    cli.RequireAvailable(TCommandId::ReportStandard);

    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    TReportProject project(program.Paths().ReportProjectFile());
    TCurPayrollReport report(program.Data());
    report.Condensed = condensed;
    report.Project = &project;
    report.Settings = &program.Settings();
    if (middle) {
        if (report.PaidCount() == 1)
            report.MiddleOfPage = true;
        else
            cli.Err() << "--middle ignored: it applies when exactly one employee was paid."
                      << Qt::endl;
    }
    TReportSystem rs;
    report.Configure(rs);
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

int Snapshot(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE.ndr"));
    const TReportOutputs out = TakeReportOutputs(cli, false);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html");
    QStringList inputs = cli.Program().InputFiles() << file;
    // No client is open here, so a target named like a client's file is
    // taken for one, as the report commands take the open client's.
    for (const QString& target : {out.Pdf, out.Html})
        if (!target.isEmpty()) inputs << ClientSetFiles::Of(target);
    CheckReportOutputs(out, inputs);
    return WriteReportOutputs(cli, ReportSnapshot::Load(file), out, inputs);
}

const TCliRegistration registrations[] = {
    TCliRegistration({{"report", "earnings"},
                      "FILE",
                      "earnings statements and payroll summary of the processed pay period",
                      Earnings,
                      {{"--condensed", "", "the condensed layout"},
                       {"--middle", "", "print a lone statement in the middle of the page"},
                       kPdfOption,
                       kHtmlOption,
                       kSnapshotOption}}),
    TCliRegistration({{"snapshot"},
                      "FILE.ndr",
                      "convert a saved report snapshot",
                      Snapshot,
                      {kPdfOption, kHtmlOption}}),
};

} // namespace
