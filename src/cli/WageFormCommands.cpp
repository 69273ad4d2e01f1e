// salvora-cli w2 and w3: the year's wage statements and their transmittal as
// the form windows compute and print them.
#include "cli/CliCommand.h"
#include "cli/FormOutput.h"
#include "cli/ReportOutputs.h"

#include "core/forms/FormW2.h"
#include "core/forms/FormW2Print.h"
#include "core/forms/FormW3.h"
#include "core/forms/FormW3Print.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Exceptions.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <memory>

namespace {

QJsonArray ProblemsJson(const std::vector<TFormProblem>& problems, int employee = 0) {
    QJsonArray list;
    for (const TFormProblem& p : problems) {
        QJsonObject o{{QStringLiteral("field"), p.Field}, {QStringLiteral("message"), p.Message}};
        if (employee) o.insert(QStringLiteral("employee"), employee);
        list.append(o);
    }
    return list;
}

QString ValueText(const QJsonValue& v) {
    if (v.isDouble()) return QString::number(v.toDouble(), 'f', 2);
    if (v.isBool()) return v.toBool() ? QStringLiteral("X") : QString();
    if (v.isString()) return v.toString();
    const QJsonDocument doc =
        v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

void PrintBoxes(TCli& cli, const QString& head, const QJsonObject& boxes) {
    cli.Out() << head << Qt::endl;
    // Box 2 before box 10, as on the form.
    QStringList keys = boxes.keys();
    QCollator order;
    order.setNumericMode(true);
    std::sort(keys.begin(), keys.end(), order);
    for (const QString& key : keys)
        cli.Out() << "  " << key << '\t' << ValueText(boxes[key]) << Qt::endl;
}

// The copies of "Print All" by their command-line words.
struct TW2Copy {
    const char* Word;
    FormW2Print::TCopy Copy;
    const char* Title;
};

const TW2Copy kW2Copies[] = {
    {"employee", FormW2Print::TCopy::Employee, "Form W-2"},
    {"employer", FormW2Print::TCopy::Employer, "Employer Form W-2"},
    {"state", FormW2Print::TCopy::State, "State Form W-2"},
    {"ssa", FormW2Print::TCopy::Ssa, "SSA Form W-2"},
};

const TW2Copy& TakeW2Copy(TCli& cli) {
    const QString word = cli.TakeOption(QStringLiteral("--copy"));
    if (word.isEmpty()) return kW2Copies[0];
    for (const TW2Copy& c : kW2Copies)
        if (word == QLatin1String(c.Word)) return c;
    throw ECliUsage("--copy takes employee, employer, state or ssa");
}

// As the copy choice's box starts: masked unless asked otherwise.
bool TakeMaskSsn(TCli& cli) {
    const bool mask = cli.TakeFlag(QStringLiteral("--mask-ssn"));
    const bool noMask = cli.TakeFlag(QStringLiteral("--no-mask-ssn"));
    if (mask && noMask) throw ECliUsage("give --mask-ssn or --no-mask-ssn, not both");
    return !noMask;
}

// The forms of the chosen copy: the SSA's in the order of the employee name
// list, the others in record order; only employee `only` when not 0.
std::vector<FormW2::TForm> PrintedForms(const TDataModule& dm, const TW2Copy& copy, int only) {
    std::vector<FormW2::TForm> forms =
        FormW2::Forms(dm, /*byName=*/copy.Copy == FormW2Print::TCopy::Ssa);
    if (only)
        std::erase_if(forms, [only](const FormW2::TForm& f) { return f.EmployeeNum != only; });
    if (forms.empty())
        throw EPrintException(
            only ? QStringLiteral("Employee %1 gets no Form W-2: none of the wage and tax boxes "
                                  "is above zero.")
                       .arg(only)
                 : QStringLiteral("No employee gets a Form W-2: none has a wage or tax box "
                                  "above zero."));
    return forms;
}

int W2Command(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString numberText = cli.TakeOption(QStringLiteral("--employee"));
    const QString pdf = cli.TakeOption(QStringLiteral("--pdf"));
    const TW2Copy& copy = TakeW2Copy(cli);
    const FormW2Print::TOptions print{copy.Copy, TakeMaskSsn(cli)};
    cli.ExpectNoMore();
    int only = 0;
    if (!numberText.isEmpty()) {
        bool ok = false;
        only = numberText.toInt(&ok);
        if (!ok || only < 1) throw ECliUsage("--employee needs an employee number");
    }
    if (!cli.OpenClient(file)) return 1;
    const TDataModule& dm = cli.Data();
    QJsonArray forms, problems;
    bool found = false;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (only && e.EmployeeNum != only) return;
        found = true;
        for (const QJsonValue& p : ProblemsJson(FormW2::Validate(e), e.EmployeeNum))
            problems.append(p);
        const FormW2::TForm form = FormW2::Of(e, dm.CompanyRec);
        if (form.Issued()) forms.append(form.ToJson());
    });
    if (only && !found)
        throw ECliUsage(QStringLiteral("No employee number %1").arg(only).toStdString());
    if (cli.Options().Json) {
        cli.PrintJson(
            QJsonObject{{QStringLiteral("forms"), forms}, {QStringLiteral("problems"), problems}});
    } else {
        for (const QJsonValue& f : forms) {
            const QJsonObject o = f.toObject();
            PrintBoxes(cli,
                       QStringLiteral("Employee %1 %2")
                           .arg(o["employee"].toInt())
                           .arg(o["name"].toString()),
                       o["boxes"].toObject());
        }
    }
    for (const QJsonValue& p : problems)
        cli.Err() << QStringLiteral("Employee %1: %2")
                         .arg(p.toObject()["employee"].toInt())
                         .arg(p.toObject()["message"].toString())
                  << Qt::endl;
    if (!problems.isEmpty()) return 1;
    if (!pdf.isEmpty())
        WriteFormPdf(cli, QStringLiteral("W2"), QLatin1String(copy.Title),
                     FormW2Print::Pages(PrintedForms(dm, copy, only), dm.CompanyRec, print), pdf);
    return 0;
}

int W3Command(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString pdf = cli.TakeOption(QStringLiteral("--pdf"));
    TFormPrintContext print;
    TakeCopyChoice(cli, print.Copy, true);
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    auto company = std::make_unique<TCompanyRec>(cli.Data().CompanyRec);
    const FormW3::TTotals totals = FormW3::Open(*company, cli.Data());
    const TFormFigures figures = FormW3::Figures(*company, totals);
    const QJsonObject json = figures.ToJson();
    if (cli.Options().Json)
        cli.PrintJson(QJsonObject{{QStringLiteral("boxes"), json["lines"]},
                                  {QStringLiteral("problems"), json["problems"]}});
    else
        PrintBoxes(cli, QStringLiteral("Form W-3"), json["lines"].toObject());
    for (const TFormProblem& p : figures.Problems)
        cli.Err() << p.Message << Qt::endl;
    if (!figures.Valid()) return 1;
    if (!pdf.isEmpty())
        WriteFormPdf(cli, QStringLiteral("W3"), QStringLiteral("Form W-3"),
                     FormW3Print::Pages(*company, totals, print), pdf);
    return 0;
}

const TCliRegistration
    w2({{"w2"},
        "FILE",
        "the year's Forms W-2: every box of each employee who gets one, and its copies",
        W2Command,
        {{"--employee", "N", "only employee number N"},
         {"--copy", "employee|employer|state|ssa",
          "the copy --pdf writes: the employee's (default), the employer's "
          "or the state's (four a page) or the SSA's (two a page, in name "
          "order)"},
         {"--mask-ssn", "",
          "show only the last four digits of the social security number on "
          "the employee's and the employer's copies (default)"},
         {"--no-mask-ssn", "", "show the whole number on every copy"},
         kPdfOption}});

const TCliRegistration w3({{"w3"},
                           "FILE",
                           "Form W-3: the totals of the W-2s and the transmittal's entries",
                           W3Command,
                           {kCopyOption, kDateOption, kPdfOption}});

} // namespace
