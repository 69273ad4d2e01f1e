#include "cli/FormOutput.h"

#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/forms/FormApproval.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"

#include <QDate>

void WriteFormPdf(TCli& cli, const QString& form, const QString& title,
                  std::vector<TFormPage> pages, const QString& pdf) {
    TProgram& program = cli.Program();
    const TFormApproval approval =
        TFormApprovals::Load(FormApprovalFile(program.Paths().ProgramFolder())).Of(form);
    if (!approval.Approved)
        throw EPrintException(QStringLiteral("%1 is marked \"%2\": it can only be previewed in "
                                             "the program, not printed or saved.")
                                  .arg(title, approval.Label));
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(TReportOutputs{pdf, {}, {}}, inputs);
    TReportProject project(program.Paths().ReportProjectFile());
    TReportSystem rs;
    FormPages::Configure(rs, project, title, std::move(pages), approval, &program.Settings());
    ExportPdf(rs.Generate(), pdf, DefaultPdfInfo(), inputs);
    if (!cli.Options().Json)
        cli.Out() << QStringLiteral("%1 written to %2.").arg(title, pdf) << Qt::endl;
}

void TakeCopyChoice(TCli& cli, TFormCopyChoice& copy, bool withDate) {
    const QString kind = cli.TakeOption(QStringLiteral("--copy"));
    if (kind == QLatin1String("file"))
        copy.FilingCopy = false;
    else if (kind.isEmpty() || kind == QLatin1String("filing"))
        copy.FilingCopy = true;
    else
        throw ECliUsage("--copy takes filing or file");
    if (!withDate) return;
    const QString date = cli.TakeOption(QStringLiteral("--date"));
    if (!date.isEmpty() && !IsValidDate(date)) throw ECliUsage("--date needs a date MM/DD/YYYY");
    // As the copy dialog does: a stored date that is no date becomes today's.
    copy.PrintDate = !date.isEmpty() ? date : FormatMDY(QDate::currentDate());
}
