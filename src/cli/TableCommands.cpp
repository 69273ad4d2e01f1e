// Commands on the shared tax tables: state show, federal show.
#include "cli/CliCommand.h"
#include "cli/RecordPrinter.h"

#include "core/data/StateRec.h"
#include "core/util/Exceptions.h"
#include "core/util/States.h"

#include <cstring>

namespace {

void Print(TCli& cli, const void* rec, TFieldTable table) {
    if (cli.Options().Json)
        cli.PrintJson(RecordJson(rec, table));
    else
        cli.Out() << RecordLines(rec, table).join(u'\n') << Qt::endl;
}

int StateShow(TCli& cli) {
    const QString code = cli.TakeArgument(QStringLiteral("CODE"));
    cli.ExpectNoMore();
    const int index = StateIndex(code);
    if (index >= kStateCount)
        throw ECustomException(QStringLiteral("\"%1\" is not a state code.").arg(code));
    TProgram& program = cli.Program();
    TRecordSet rs;
    rs.SetRecSize(sizeof(TStateRec));
    rs.SetFileName(program.Paths().StateTableFile());
    rs.SetFileOpenMode(omOpenRead);
    rs.SetAutoCreate(false);
    rs.OpenRecSet();
    if (rs.RecordCount() <= index)
        throw ECustomException(QStringLiteral("%1 holds no record for %2.")
                                   .arg(program.Paths().StateTableFile(), code.toUpper()));
    rs.SetCurrentRecord(index + 1);
    rs.GetRec();
    TStateRec rec;
    std::memcpy(static_cast<void*>(&rec), rs.RecordBuffer(), sizeof rec);
    Print(cli, &rec, StateFieldTable());
    return 0;
}

int FederalShow(TCli& cli) {
    cli.ExpectNoMore();
    Print(cli, &cli.Program().Data().FederalRec, FederalFieldTable());
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration(
        {{"state", "show"}, "CODE", "print the state tax record of a state code", StateShow}),
    TCliRegistration({{"federal", "show"}, "", "print the federal tax table of 2025", FederalShow}),
};

} // namespace
