// salvora-cli w4: an employee's filled-in Form W-4, printed as the
// withholding certificate window prints it.
#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/payroll/W4Certificate.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/W4Report.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"

#include <memory>

namespace {

int FormW4(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString numberText = cli.TakeOption(QStringLiteral("--employee"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    bool ok = false;
    const int number = numberText.toInt(&ok);
    if (!ok) throw ECliUsage("--employee needs an employee number");
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    if (!cli.OpenClient(file)) return 1;
    TProgram& program = cli.Program();
    const TDataModule& dm = program.Data();
    auto employee = std::make_unique<TEmployeeRec>();
    bool found = false;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (e.EmployeeNum != number) return true;
        *employee = e;
        found = true;
        return false;
    });
    if (!found) {
        cli.Err() << QStringLiteral("There is no employee number %1.").arg(number) << Qt::endl;
        return 1;
    }
    // A certificate the window would refuse to print is refused here too. The
    // Step 3 total prints as stored: it is the credit the withholding uses.
    W4Certificate::Validate(*employee);
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    TReportProject project(program.Paths().ReportProjectFile());
    TReportSystem rs;
    W4Report::Configure(rs, project, *employee, dm.CompanyRec, &program.Settings());
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

const TCliRegistration registration({{"w4"},
                                     "FILE",
                                     "an employee's Form W-4 withholding certificate",
                                     FormW4,
                                     {{"--employee", "N", "the certificate of employee number N"},
                                      kPdfOption,
                                      kHtmlOption,
                                      kSnapshotOption}});

} // namespace
