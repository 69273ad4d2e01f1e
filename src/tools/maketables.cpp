// Turns a shipped tax table from its text form into the binary table file
// the program reads: salvora-maketables federal|states|cities INPUT OUTPUT.

#include "core/data/FederalTable.h"
#include "core/data/TableText.h"

#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

template <typename Rec> void WriteRecords(const QString& path, const std::vector<Rec>& recs) {
    QSaveFile f(path);
    const qint64 size = qint64(sizeof(Rec) * recs.size());
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(recs.data()), size) != size || !f.commit())
        throw EInOutError(QStringLiteral("%1: cannot be written: %2").arg(path, f.errorString()));
}

int Usage() {
    std::fputs("usage: salvora-maketables federal|states|cities INPUT OUTPUT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString input = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    try {
        if (kind == "federal")
            FederalTable::Save(output, ReadFederalTableText(input));
        else if (kind == "states")
            WriteRecords(output, ReadStateTableText(input));
        else if (kind == "cities")
            WriteRecords(output, ReadCityTableText(input));
        else
            return Usage();
    } catch (const ECustomException& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
