// Commands on a client's employees: list, import, export.
#include "cli/CliCommand.h"

#include "core/storage/EmployeeImport.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/Validators.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const char* const kFrequencies[] = {"", "weekly", "biweekly", "semimonthly", "monthly"};

QString FrequencyName(int frequency) {
    return QString::fromLatin1(frequency >= 1 && frequency <= 4 ? kFrequencies[frequency] : "");
}

QString StatusName(const TEmployeeRec& e) {
    return e.Married  ? QStringLiteral("married")
           : e.HOH    ? QStringLiteral("hoh")
           : e.Single ? QStringLiteral("single")
                      : "";
}

int List(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    const TDataModule& dm = cli.Data();
    QJsonArray rows;
    QStringList lines;
    lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(QStringLiteral("Rec"), 4)
                 .arg(QStringLiteral("Number"), 7)
                 .arg(QStringLiteral("Name"), -30)
                 .arg(QStringLiteral("SSN"), -11)
                 .arg(QStringLiteral("Frequency"), -12)
                 .arg(QStringLiteral("Status"));
    ForEachEmployee(dm, [&](const TEmployeeRec& e, int record) {
        // Social security numbers are shown masked; export gives them whole.
        const QString ssn = MaskSSN(e.SocSecNum);
        rows.append(QJsonObject{{"record", record},
                                {"employeeNum", e.EmployeeNum},
                                {"fullName", e.FullName.Str()},
                                {"socSecNum", ssn},
                                {"frequency", FrequencyName(e.Frequency)},
                                {"status", StatusName(e)},
                                {"workState", e.WorkState.Str()}});
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(record, 4)
                     .arg(e.EmployeeNum, 7)
                     .arg(e.FullName.Str(), -30)
                     .arg(ssn, -11)
                     .arg(FrequencyName(e.Frequency), -12)
                     .arg(StatusName(e));
    });
    if (cli.Options().Json)
        cli.PrintJson(rows);
    else
        cli.Out() << lines.join(u'\n') << Qt::endl;
    return 0;
}

int Import(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QString csv = cli.TakeArgument(QStringLiteral("CSV"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    const int added = ImportEmployees(cli.Data(), csv);
    if (cli.Options().Json)
        cli.PrintJson(QJsonObject{{"added", added}, {"employees", cli.Data().EmployeeCount}});
    else
        cli.Out() << QStringLiteral("%1 employees added; the file holds %2.")
                         .arg(added)
                         .arg(cli.Data().EmployeeCount)
                  << Qt::endl;
    return 0;
}

int Export(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    cli.Out() << ExportEmployees(cli.Data());
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration({{"employees", "list"}, "FILE", "list the employees of a client", List}),
    TCliRegistration({{"employees", "import"},
                      "FILE CSV",
                      "add employees from a CSV file (header row of field names); all or none",
                      Import}),
    TCliRegistration({{"employees", "export"},
                      "FILE",
                      "print the employees as CSV, in the form import reads",
                      Export}),
};

} // namespace
