// Commands on client files: new, company show/set, password set/clear.
#include "cli/CliCommand.h"
#include "cli/RecordPrinter.h"

#include "core/data/CompanyRules.h"
#include "core/data/CompanyTextFields.h"
#include "core/shell/ClientFileCommands.h"
#include "core/storage/CompanyStore.h"
#include "core/storage/FilePassword.h"
#include "core/util/Exceptions.h"

#include <QJsonObject>
#include <cstring>
#include <memory>

namespace {

int New(TCli& cli) {
    const QString name = cli.TakeArgument(QStringLiteral("NAME"));
    cli.ExpectNoMore();
    if (name.trimmed().isEmpty()) throw ECliUsage("NAME must not be blank");
    TProgram& program = cli.Program();
    if (!ClientFileCommands::NewClientFile(program.Data(), program.Paths().DataFolder(), name))
        return 1;
    const QString file = program.Data().CurrentFileName;
    program.Data().CloseClientFile();
    if (cli.Options().Json)
        cli.PrintJson(QJsonObject{{QStringLiteral("file"), file}});
    else
        cli.Out() << file << Qt::endl;
    return 0;
}

int CompanyShow(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    // The password's salt and digest are nobody's business: only whether
    // there is one is shown.
    auto rec = std::make_unique<TCompanyRec>(cli.Data().CompanyRec);
    const bool password = !FilePassword::IsNone(rec->FilePassword);
    rec->FilePassword = password ? QStringLiteral("set") : QString();
    if (cli.Options().Json)
        cli.PrintJson(RecordJson(rec.get(), CompanyFieldTable()));
    else
        cli.Out() << RecordLines(rec.get(), CompanyFieldTable()).join(u'\n') << Qt::endl;
    return 0;
}

int CompanySet(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const QStringList assignments = cli.TakeRest();
    cli.ExpectNoMore();
    if (assignments.isEmpty()) throw ECliUsage("nothing to set: give FIELD=VALUE pairs");
    if (!cli.OpenClient(file)) return 1;
    TDataModule& dm = cli.Data();
    const TCompanyRec before = dm.CompanyRec;
    try {
        for (const QString& a : assignments) {
            const qsizetype eq = a.indexOf(u'=');
            if (eq <= 0)
                throw ECliUsage(QStringLiteral("\"%1\" is not FIELD=VALUE").arg(a).toStdString());
            const QString name = a.left(eq).trimmed();
            QString value = a.mid(eq + 1);
            int index = 0;
            QString error;
            const TFieldInfo* field = ResolveField(CompanyFieldTable(), name, &index, &error);
            if (field) {
                const QString setBy = CompanyRules::SetOnlyBy(QLatin1String(field->Name));
                if (!setBy.isEmpty())
                    throw EFieldException(
                        QStringLiteral("%1 is not a field of the company windows; it is set by %2.")
                            .arg(QLatin1String(field->Name), setBy),
                        name);
                // The windows' edits take no more than the field holds.
                if (field->Kind == TFieldKind::String && value.size() > field->MaxLength())
                    throw EFieldException(QStringLiteral("%1 takes at most %2 characters")
                                              .arg(name)
                                              .arg(field->MaxLength()),
                                          name);
                value = CompanyTextFields::AsTyped(QLatin1String(field->Name), value);
            }
            if (!field || !SetFieldText(&dm.CompanyRec, *field, index, value, &error))
                throw EFieldException(error, name);
        }
        CompanyRules::CheckEntries(dm.CompanyRec);
        StoreCompanyRecord(dm);
    } catch (...) {
        // The refused values must not reach the file when the set is closed.
        std::memcpy(static_cast<void*>(&dm.CompanyRec), &before, sizeof before);
        throw;
    }
    cli.Err() << QStringLiteral("Company record of %1 saved.").arg(dm.CurrentFileName) << Qt::endl;
    return 0;
}

int PasswordChange(TCli& cli, bool clear) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    cli.ExpectNoMore();
    if (!cli.OpenClient(file)) return 1;
    QString entry;
    if (!clear && !cli.ReadLine(entry))
        throw ECustomException(QStringLiteral("No password was given on standard input."));
    // An empty entry would remove the password while saying it was set.
    if (!clear && entry.isEmpty())
        throw ECustomException(QStringLiteral(
            "The password is empty. Use \"password clear\" to remove the file password."));
    const QString refusal = cli.Data().SetFilePassword(entry, entry);
    if (!refusal.isEmpty()) {
        cli.Err() << refusal << Qt::endl;
        return 1;
    }
    cli.Err() << (clear ? QStringLiteral("The file password was removed.")
                        : QStringLiteral("The file password was set."))
              << Qt::endl;
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration(
        {CliWordsOf(TCommandId::New), "NAME", "create a client file set in the data folder", New}),
    TCliRegistration(
        {{"company", "show"}, "FILE", "print the company record of a client", CompanyShow}),
    TCliRegistration({{"company", "set"},
                      "FILE FIELD=VALUE...",
                      "change company fields; checked as the company window checks them",
                      CompanySet}),
    TCliRegistration({{"password", "set"},
                      "FILE",
                      "set the file password to the next line of standard input",
                      [](TCli& cli) { return PasswordChange(cli, false); }}),
    TCliRegistration({{"password", "clear"},
                      "FILE",
                      "remove the file password",
                      [](TCli& cli) { return PasswordChange(cli, true); }}),
};

} // namespace
