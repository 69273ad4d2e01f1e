// Paychecks of the processed pay period, with the company's stock and
// layout, to PDF, HTML or a snapshot.
#include "cli/CliCommand.h"
#include "cli/ReportOutputs.h"

#include "core/checks/CheckLayout.h"
#include "core/checks/PayCheckReport.h"
#include "core/payroll/Cycle.h"
#include "core/payroll/Eligibility.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"

namespace {

// The record of employee number n; 0 after saying why there is none to print.
int RecordOfEmployee(const TDataModule& dm, int number) {
    const std::vector<TEmployeeRec> all = EmployeeSnapshot(dm);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].EmployeeNum != number) continue;
        const int code = CheckEligibility(all[i], dm.CompanyRec);
        if (code != elEligible) {
            MsgBox(EligibilityMessage(code, all[i]), {}, mb::OK | mb::IconError);
            return 0;
        }
        if (!IsProcessedEmployee(all[i])) {
            MsgBox(QStringLiteral("%1 has not been processed in this payroll: there is no check "
                                  "to print.")
                       .arg(TrimText(all[i].FullName)),
                   {}, mb::OK | mb::IconError);
            return 0;
        }
        return int(i) + 1;
    }
    MsgBox(QStringLiteral("There is no employee number %1.").arg(number), {},
           mb::OK | mb::IconError);
    return 0;
}

int Checks(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString employee = cli.TakeOption(QStringLiteral("--employee"));
    const bool noAdvice = cli.TakeFlag(QStringLiteral("--no-advice"));
    const TReportOutputs out = TakeReportOutputs(cli);
    cli.ExpectNoMore();
    if (!out.Any()) throw ECliUsage("give at least one of --pdf, --html, --snapshot");
    bool numeric = true;
    const int number = employee.toInt(&numeric);
    if (!employee.isEmpty() && (!numeric || number <= 0))
        throw ECliUsage("--employee needs an employee number");
    if (!cli.OpenClient(file)) return 1;
    cli.RequireAvailable(TCommandId::Checks);

    TProgram& program = cli.Program();
    const TDataModule& dm = program.Data();
    if (!CheckLayout::CanPrintChecks(dm.CompanyRec)) {
        MsgBox(QStringLiteral("The check layout is incomplete: set the print positions in "
                              "Check Printing Setup, or activate the check generator."),
               {}, mb::OK | mb::IconError);
        return 1;
    }
    TPayCheckReport report(dm);
    if (!employee.isEmpty() && (report.Record = RecordOfEmployee(dm, number)) == 0) return 1;
    const QStringList inputs = program.InputFiles();
    CheckReportOutputs(out, inputs);
    TReportProject project(program.Paths().ReportProjectFile());
    report.Project = &project;
    report.Settings = &program.Settings();
    report.DirectDepositAdvice = !noAdvice;
    TReportSystem rs;
    report.Configure(rs);
    return WriteReportOutputs(cli, rs.Generate(), out, inputs);
}

const TCliRegistration registrations[] = {
    TCliRegistration(
        {{"checks"},
         "FILE",
         "paychecks of the processed pay period, one a page, on the company's stock",
         Checks,
         {{"--employee", "N", "only the check of employee number N"},
          {"--no-advice", "", "print checks, not deposit advices, for direct deposit employees"},
          kPdfOption,
          kHtmlOption,
          kSnapshotOption}}),
};

} // namespace
