// salvora-cli form: the employer's returns as the form windows compute them,
// their lines and problems, and the printed form.
#include "cli/CliCommand.h"
#include "cli/CliPrompt.h"
#include "cli/FormOutput.h"
#include "cli/ReportOutputs.h"

#include "core/forms/Form940.h"
#include "core/forms/Form940Print.h"
#include "core/forms/Form941.h"
#include "core/forms/Form941Print.h"
#include "core/forms/Form944.h"
#include "core/forms/Form944Print.h"
#include "core/forms/ScheduleB.h"
#include "core/util/Dates.h"
#include "core/util/Exceptions.h"

#include <memory>

namespace {

struct TFormRequest {
    QString File;
    QString Pdf;
};

TFormRequest TakeRequest(TCli& cli) {
    TFormRequest r;
    r.File = cli.TakeArgument(QStringLiteral("FILE"));
    r.Pdf = cli.TakeOption(QStringLiteral("--pdf"));
    return r;
}

void ShowFigures(TCli& cli, const TFormFigures& figures) {
    if (cli.Options().Json) {
        cli.PrintJson(figures.ToJson());
    } else {
        for (const TFormLine& line : figures.Lines()) {
            QString value;
            switch (line.Kind) {
            case TLineKind::Amount:
                value = CentsText(line.Value);
                break;
            case TLineKind::Count:
                value = QString::number(line.Value);
                break;
            case TLineKind::Box:
                value = line.Value ? QStringLiteral("X") : QString();
                break;
            case TLineKind::Text:
                value = line.Text;
                break;
            }
            cli.Out() << line.Label << '\t' << value << Qt::endl;
        }
    }
    for (const TFormProblem& p : figures.Problems)
        cli.Err() << CliMessageText(p.Message) << Qt::endl;
}

// Prints the pages to PDF unless the form has problems or may only be
// previewed; the exit status says which.
int WriteForm(TCli& cli, const QString& form, const QString& title, const TFormFigures& figures,
              std::vector<TFormPage> pages, const QString& pdf) {
    if (!figures.Valid()) return 1;
    if (!pdf.isEmpty()) WriteFormPdf(cli, form, title, std::move(pages), pdf);
    return 0;
}

int Form941Command(TCli& cli) {
    const TFormRequest request = TakeRequest(cli);
    const QString quarterText = cli.TakeOption(QStringLiteral("--quarter"));
    TFormPrintContext print;
    TakeCopyChoice(cli, print.Copy, true);
    cli.ExpectNoMore();
    int quarter = 0;
    if (!quarterText.isEmpty()) {
        bool ok = false;
        quarter = quarterText.toInt(&ok);
        if (!ok || quarter < 1 || quarter > 4) throw ECliUsage("--quarter takes 1, 2, 3 or 4");
    }
    if (!cli.OpenClient(request.File)) return 1;
    cli.RequireAvailable(TCommandId::Form941);
    TProgram& program = cli.Program();
    auto company = std::make_unique<TCompanyRec>(program.Data().CompanyRec);
    Form941::TContext context = Form941::Open(*company, program.Data());
    if (quarter != 0) {
        if (!Form941::QuarterSelectorEnabled(*company) && quarter != company->CurrentQuarter)
            throw ECliUsage("--quarter chooses the quarter of a return without wages; this "
                            "return is for the company's current quarter");
        context.SelectedQuarter = quarter;
    }
    print.Preparer = program.PreparerRec;
    print.NoPrintPrepInfo = program.NoPrintPrepInfo;
    const TFormFigures figures = Form941::Figures(*company, context);
    ShowFigures(cli, figures);
    return WriteForm(cli, QStringLiteral("941"), QStringLiteral("Form 941"), figures,
                     Form941Print::Pages(*company, context, print), request.Pdf);
}

int ScheduleBCommand(TCli& cli) {
    const TFormRequest request = TakeRequest(cli);
    TFormPrintContext print;
    TakeCopyChoice(cli, print.Copy, false);
    cli.ExpectNoMore();
    if (!cli.OpenClient(request.File)) return 1;
    cli.RequireAvailable(TCommandId::ScheduleB);
    TProgram& program = cli.Program();
    // Line 12, which the schedule must equal, is the return's as it opens.
    auto company = std::make_unique<TCompanyRec>(program.Data().CompanyRec);
    Form941::Open(*company, program.Data());
    ScheduleB::Total(*company);
    const TFormFigures figures = ScheduleB::Figures(*company);
    ShowFigures(cli, figures);
    return WriteForm(cli, QStringLiteral("ScheduleB"), QStringLiteral("Schedule B (Form 941)"),
                     figures, Form941Print::ScheduleBPages(*company, print), request.Pdf);
}

// The print context of an annual return: the copy, its date and the preparer.
TFormPrintContext TakeAnnualPrint(TCli& cli) {
    TFormPrintContext print;
    TakeCopyChoice(cli, print.Copy, true);
    cli.ExpectNoMore();
    return print;
}

void AddPreparer(TCli& cli, TFormPrintContext& print) {
    print.Preparer = cli.Program().PreparerRec;
    print.NoPrintPrepInfo = cli.Program().NoPrintPrepInfo;
}

int Form940Command(TCli& cli) {
    const TFormRequest request = TakeRequest(cli);
    TFormPrintContext print = TakeAnnualPrint(cli);
    if (!cli.OpenClient(request.File)) return 1;
    cli.RequireAvailable(TCommandId::Form940);
    auto company = std::make_unique<TCompanyRec>(cli.Program().Data().CompanyRec);
    Form940::Open(*company, cli.Program().Data());
    AddPreparer(cli, print);
    const TFormFigures figures = Form940::Figures(*company);
    ShowFigures(cli, figures);
    return WriteForm(cli, QStringLiteral("940"), QStringLiteral("Form 940"), figures,
                     Form940Print::Pages(*company, print), request.Pdf);
}

int Form944Command(TCli& cli) {
    const TFormRequest request = TakeRequest(cli);
    TFormPrintContext print = TakeAnnualPrint(cli);
    if (!cli.OpenClient(request.File)) return 1;
    cli.RequireAvailable(TCommandId::Form944);
    auto company = std::make_unique<TCompanyRec>(cli.Program().Data().CompanyRec);
    const Form944::TReturn form = Form944::Open(*company, cli.Program().Data());
    AddPreparer(cli, print);
    const TFormFigures figures = Form944::Figures(form, *company);
    ShowFigures(cli, figures);
    return WriteForm(cli, QStringLiteral("944"), QStringLiteral("Form 944"), figures,
                     Form944Print::Pages(form, *company, print), request.Pdf);
}

const TCliRegistration
    form941({{"form", "941"},
             "FILE",
             "Form 941 of the current quarter: its lines, problems and form",
             Form941Command,
             {{"--quarter", "N", "the quarter of a return without wages (1 to 4)"},
              kCopyOption,
              kDateOption,
              kPdfOption}});

const TCliRegistration form940({{"form", "940"},
                                "FILE",
                                "Form 940 and Schedule A of the year: FUTA wages and tax, lines "
                                "and problems",
                                Form940Command,
                                {kCopyOption, kDateOption, kPdfOption}});

const TCliRegistration form944({{"form", "944"},
                                "FILE",
                                "Form 944 of the year: wages, taxes, monthly liability, lines "
                                "and problems",
                                Form944Command,
                                {kCopyOption, kDateOption, kPdfOption}});

const TCliRegistration scheduleB({{"form", "schedule-b"},
                                  "FILE",
                                  "Schedule B (Form 941): the quarter's tax liability by day",
                                  ScheduleBCommand,
                                  {kCopyOption, kPdfOption}});

} // namespace
