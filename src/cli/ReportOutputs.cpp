#include "cli/ReportOutputs.h"

#include "cli/CliCommand.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSnapshot.h"
#include "core/util/OutputFile.h"

#include <QJsonObject>

TReportOutputs TakeReportOutputs(TCli& cli, bool snapshotAllowed) {
    TReportOutputs out;
    out.Pdf = cli.TakeOption(QStringLiteral("--pdf"));
    out.Html = cli.TakeOption(QStringLiteral("--html"));
    if (snapshotAllowed) out.Snapshot = cli.TakeOption(QStringLiteral("--snapshot"));
    return out;
}

void CheckReportOutputs(const TReportOutputs& out, const QStringList& inputs) {
    for (const QString& target : {out.Pdf, out.Html, out.Snapshot})
        if (!target.isEmpty()) CheckOutputFile(target, inputs);
}

int WriteReportOutputs(TCli& cli, const TReportDocument& doc, const TReportOutputs& out,
                       const QStringList& inputs) {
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
        const std::size_t pages = doc.Pages.size();
        cli.Out() << (pages == 1 ? QStringLiteral("1 page written.")
                                 : QStringLiteral("%1 pages written.").arg(pages))
                  << Qt::endl;
    }
    return 0;
}
