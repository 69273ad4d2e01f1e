#include "cli/FormOutput.h"

#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/forms/FormApproval.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"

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
