#include "core/shell/CommandLine.h"

namespace {

QString NameAndValue(const TOptionSpec& o) {
    QString name = o.Name.endsWith(u'-') ? o.Name + QStringLiteral("NAME") : o.Name;
    return o.Value.isEmpty() ? name : name + u' ' + o.Value;
}

ECommandLineError Error(const QString& text) {
    return ECommandLineError(text.toStdString());
}

} // namespace

TCommandLine::TCommandLine(const QStringList& args, const std::vector<TOptionSpec>& options,
                           TUnknown unknown)
    : FOptions(options) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            FPositional << arg;
            continue;
        }
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = eq < 0 ? arg : arg.left(eq);
        const TOptionSpec* option = Find(name);
        if (!option) {
            if (unknown == TUnknown::Keep) {
                FPositional << arg;
                continue;
            }
            throw Error(QStringLiteral("unknown option \"%1\"").arg(name));
        }
        if (Has(name)) throw Error(QStringLiteral("%1 is given twice").arg(name));
        QString value;
        if (option->Value.isEmpty()) {
            if (eq >= 0) throw Error(QStringLiteral("%1 takes no value").arg(name));
        } else if (eq >= 0) {
            value = arg.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw Error(QStringLiteral("%1 needs a value").arg(name));
        }
        FValues[name] = value;
        FGiven << name;
    }
    for (const TOptionSpec& o : FOptions)
        if (o.Required && !Has(o.Name)) throw Error(QStringLiteral("%1 is required").arg(o.Name));
}

const TOptionSpec* TCommandLine::Find(const QString& name) const {
    for (const TOptionSpec& o : FOptions)
        if (o.Name == name) return &o;
    for (const TOptionSpec& o : FOptions)
        if (o.Name.endsWith(u'-') && name.size() > o.Name.size() && name.startsWith(o.Name))
            return &o;
    return nullptr;
}

bool TCommandLine::Declares(const QString& name) const {
    return Find(name) != nullptr;
}

QString TCommandLine::Value(const QString& name) const {
    const auto found = FValues.find(name);
    return found == FValues.end() ? QString() : found->second;
}

QString TCommandLine::Synopsis(const std::vector<TOptionSpec>& options) {
    QStringList parts;
    for (const TOptionSpec& o : options)
        parts << (o.Required ? NameAndValue(o) : u'[' + NameAndValue(o) + u']');
    return parts.join(u' ');
}

QString TCommandLine::Help(const std::vector<TOptionSpec>& options) {
    constexpr int kWidth = 24;
    QString text;
    for (const TOptionSpec& o : options) {
        const QStringList lines = o.Help.split(u'\n');
        QString head = QStringLiteral("  ") + NameAndValue(o);
        head = head.size() < kWidth ? head.leftJustified(kWidth)
                                    : head + u'\n' + QString(kWidth, u' ');
        text += head + u' ' + lines.first() + u'\n';
        for (qsizetype i = 1; i < lines.size(); ++i)
            text += QString(kWidth + 1, u' ') + lines[i] + u'\n';
    }
    return text;
}

std::vector<TOptionSpec> ProgramOptionSpecs() {
    return {
        {QStringLiteral("--program-folder"), QStringLiteral("DIR"),
         QStringLiteral("folder of the tax tables, sample and help, only read (default: "
                        "the program's folder, or ../share/salvora beside it)")},
        {QStringLiteral("--documents"), QStringLiteral("DIR"),
         QStringLiteral("documents folder holding Salvora/2025/Data (and Salvora/2025/User "
                        "for the files otherwise kept in ~/.local/share/salvora)")},
        {QStringLiteral("--settings"), QStringLiteral("FILE"),
         QStringLiteral("settings file to use instead of the user's")},
    };
}

void ReadProgramOptions(const TCommandLine& line, TProgram::TOptions& options) {
    const struct {
        const char* Name;
        QString* Target;
    } values[] = {{"--program-folder", &options.Paths.ProgramFolder},
                  {"--documents", &options.Paths.DocumentsFolder},
                  {"--settings", &options.SettingsFile}};
    for (const auto& v : values)
        if (line.Has(QLatin1String(v.Name))) *v.Target = line.Value(QLatin1String(v.Name));
}
