// Report commands: earnings statements to PDF, HTML or a snapshot, and the
// conversion of a saved snapshot.
#include "cli/CliCommand.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSnapshot.h"
#include "core/reports/ReportSystem.h"
#include "core/util/OutputFile.h"

#include <QJsonObject>

namespace {

struct TOutputs {
    QString Pdf, Html, Snapshot;
    bool Any() const { return !Pdf.isEmpty() || !Html.isEmpty() || !Snapshot.isEmpty(); }
};

TOutputs TakeOutputs(TCli& cli, bool snapshotAllowed) {
    TOutputs out;
    out.Pdf = cli.TakeOption(QStringLiteral("--pdf"));
    out.Html = cli.TakeOption(QStringLiteral("--html"));
    if (snapshotAllowed) out.Snapshot = cli.TakeOption(QStringLiteral("--snapshot"));
    return out;
}

// Every target is checked before the first is written, so a refused one
// leaves no partial set of outputs behind.
void CheckOutputs(const TOutputs& out, const QStringList& inputs) {
    for (const QString& target : {out.Pdf, out.Html, out.Snapshot})
        if (!target.isEmpty()) CheckOutputFile(target, inputs);
}

int Write(TCli& cli, const TReportDocument& doc, const TOutputs& out, const QStringList& inputs) {
    if (!out.Pdf.isEmpty()) ExportPdf(doc, out.Pdf, DefaultPdfInfo(), inputs);
    if (!out.Html.isEmpty()) ExportHtml(doc, out.Html, inputs);
    if (!out.Snapshot.isEmpty()) ReportSnapshot::Save(doc, out.Snapshot, inputs);
    if (cli.Options().Json) {
        QJsonObject o{{QStringLiteral("pages"), int(doc.Pages.size())}};
        if (!out.Pdf.isEmpty()) o.insert(QStringLiteral("pdf"), out.Pdf);
        if (!out.Html.isEmpty()) o.insert(QStringLiteral("html"), out.Html);
        if (!out.Snapshot.isEmpty()) o.insert(QStringLiteral("snapshot"), out.Snapshot);
        cli.PrintJson(o);
    } else {
        cli.Out() << QStringLiteral("%1 pages written.").arg(doc.Pages.size()) << Qt::endl;
    }
    return 0;
}

int Earnings(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const bool condensed = cli.TakeFlag(QStringLiteral("--condensed"));
    const bool middle = cli.TakeFlag(QStringLiteral("--middle"));
    const TOutputs out = TakeOutputs(cli, true);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (condensed && middle) throw ECliUsage("--middle applies to the standard layout only");
    if (!cli.OpenClient(file)) return 1;

    TProgram& program = cli.Program();
    const QStringList inputs = program.InputFiles();
    CheckOutputs(out, inputs);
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
    return Write(cli, rs.Generate(), out, inputs);
}

int Snapshot(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE.ndr"));
    const TOutputs out = TakeOutputs(cli, false);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html");
    const QStringList inputs = cli.Program().InputFiles() << file;
    CheckOutputs(out, inputs);
    return Write(cli, ReportSnapshot::Load(file), out, inputs);
}

const TOptionSpec kPdf{"--pdf", "OUT", "write the pages as PDF"};
const TOptionSpec kHtml{"--html", "OUT", "write the pages as HTML"};

const TCliRegistration registrations[] = {
    TCliRegistration({{"report", "earnings"},
                      "FILE",
                      "earnings statements and payroll summary of the processed pay period",
                      Earnings,
                      {{"--condensed", "", "the condensed layout"},
                       {"--middle", "", "print a lone statement in the middle of the page"},
                       kPdf,
                       kHtml,
                       {"--snapshot", "OUT", "save a report snapshot (.ndr)"}}}),
    TCliRegistration(
        {{"snapshot"}, "FILE.ndr", "convert a saved report snapshot", Snapshot, {kPdf, kHtml}}),
};

} // namespace
