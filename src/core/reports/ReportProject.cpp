#include "core/reports/ReportProject.h"

#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSnapshot.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace {

constexpr double kMaxCoordinate = 1000.0;
constexpr int kMaxRepeat = 100;
constexpr int kMaxItemsPerTemplate = 100000;
const QString kHeader = QStringLiteral("SALVORA-REPORT-PROJECT");

class TParser {
public:
    TParser(const QString& sourceName) : FSource(sourceName) {}

    [[noreturn]] void Fail(const QString& why) const {
        throw EReportFileError(QStringLiteral("The report project %1 is damaged: line %2: %3.")
                                   .arg(FSource)
                                   .arg(FLine)
                                   .arg(why));
    }

    // Splits a line into words; quoted texts keep their blanks.
    QStringList Words(const QString& line) {
        QStringList words;
        qsizetype i = 0;
        const qsizetype n = line.size();
        while (i < n) {
            while (i < n && line[i].isSpace())
                ++i;
            if (i >= n) break;
            QString word;
            if (line[i] == u'"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    if (line[i] == u'"') {
                        if (i + 1 < n && line[i + 1] == u'"') {
                            word += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    word += line[i++];
                }
                if (!closed) Fail(QStringLiteral("a text has no closing quote"));
                words << QStringLiteral("\"") + word; // marks a quoted word
            } else {
                while (i < n && !line[i].isSpace())
                    word += line[i++];
                words << word;
            }
        }
        return words;
    }

    QString Plain(const QString& word) const { return word.startsWith(u'"') ? word.mid(1) : word; }

    double Number(const QString& word, double low = -kMaxCoordinate,
                  double high = kMaxCoordinate) const {
        bool ok = false;
        const double v = Plain(word).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < low || v > high)
            Fail(QStringLiteral("\"%1\" is not a number from %2 to %3")
                     .arg(word)
                     .arg(low)
                     .arg(high));
        return v;
    }

    QRgb Color(const QString& word) const {
        const QString w = Plain(word);
        bool ok = w.size() == 7 && w.startsWith(u'#');
        const uint v = ok ? w.mid(1).toUInt(&ok, 16) : 0;
        if (!ok) Fail(QStringLiteral("\"%1\" is not a colour #RRGGBB").arg(word));
        return 0xFF000000u | v;
    }

    TTextAlign Align(const QString& word) const {
        const QString w = Plain(word).toLower();
        if (w == u"left") return TTextAlign::Left;
        if (w == u"center" || w == u"centre") return TTextAlign::Center;
        if (w == u"right") return TTextAlign::Right;
        Fail(QStringLiteral("\"%1\" is not left, center or right").arg(word));
    }

    void Expect(const QStringList& w, qsizetype low, qsizetype high) const {
        if (w.size() < low || w.size() > high)
            Fail(QStringLiteral("\"%1\" takes %2 values")
                     .arg(w[0])
                     .arg(low == high ? QString::number(low - 1)
                                      : QStringLiteral("%1 to %2").arg(low - 1).arg(high - 1)));
    }

    // One statement inside a template, moved by (dx, dy), "%d" -> copy.
    void Statement(const QStringList& w, TReportTemplate& t, double dx, double dy, int copy) {
        auto subst = [&](const QString& s) {
            return copy > 0 ? QString(s).replace(QStringLiteral("%d"), QString::number(copy)) : s;
        };
        const QString op = w[0].toLower();
        auto shape = [&](TReportItemKind kind) {
            TReportItem item;
            item.Kind = kind;
            item.X1 = Number(w[1]) + dx;
            item.Y1 = Number(w[2]) + dy;
            item.X2 = Number(w[3]) + dx;
            item.Y2 = Number(w[4]) + dy;
            item.PenWidth = FPenWidth;
            item.PenColor = FPenColor;
            return item;
        };
        if (op == u"font") {
            Expect(w, 3, 6);
            FFont.Family = Plain(w[1]);
            if (FFont.Family.trimmed().isEmpty()) Fail(QStringLiteral("the font has no name"));
            FFont.Size = Number(w[2], 1, 200);
            FFont.Bold = FFont.Italic = FFont.Underline = false;
            for (qsizetype i = 3; i < w.size(); ++i) {
                const QString style = Plain(w[i]).toLower();
                if (style == u"bold")
                    FFont.Bold = true;
                else if (style == u"italic")
                    FFont.Italic = true;
                else if (style == u"underline")
                    FFont.Underline = true;
                else
                    Fail(QStringLiteral("\"%1\" is not a font style").arg(w[i]));
            }
        } else if (op == u"color") {
            Expect(w, 2, 2);
            FFont.Color = Color(w[1]);
        } else if (op == u"pen") {
            Expect(w, 2, 3);
            FPenWidth = Number(w[1], 0, 1);
            if (w.size() == 3) FPenColor = Color(w[2]);
        } else if (op == u"text") {
            Expect(w, 5, 5);
            TReportItem item;
            item.Kind = TReportItemKind::Text;
            item.X1 = Number(w[1]) + dx;
            item.Y1 = Number(w[2]) + dy;
            item.Align = Align(w[3]);
            item.Text = subst(Plain(w[4]));
            item.Font = FFont;
            Add(t, item);
        } else if (op == u"line") {
            Expect(w, 5, 5);
            Add(t, shape(TReportItemKind::Line));
        } else if (op == u"rect") {
            Expect(w, 5, 5);
            Add(t, shape(TReportItemKind::Rectangle));
        } else if (op == u"ellipse") {
            Expect(w, 5, 5);
            Add(t, shape(TReportItemKind::Ellipse));
        } else if (op == u"fill") {
            Expect(w, 6, 6);
            TReportItem item = shape(TReportItemKind::FillRect);
            item.FillColor = Color(w[5]);
            Add(t, item);
        } else if (op == u"param") {
            Expect(w, 5, 6);
            TTemplateParam p;
            p.Name = subst(Plain(w[1]));
            if (p.Name.isEmpty()) Fail(QStringLiteral("a parameter has no name"));
            if (t.ParamIndex.contains(p.Name))
                Fail(QStringLiteral("parameter \"%1\" is defined twice").arg(p.Name));
            p.X = Number(w[2]) + dx;
            p.Y = Number(w[3]) + dy;
            p.Align = Align(w[4]);
            p.Font = FFont;
            if (w.size() > 5) p.Room = Number(w[5], 0);
            t.ParamIndex.insert(p.Name, int(t.Params.size()));
            t.Params.push_back(p);
        } else {
            Fail(QStringLiteral("\"%1\" is not a statement").arg(w[0]));
        }
    }

    void Add(TReportTemplate& t, const TReportItem& item) {
        if (t.Artwork.size() >= std::size_t(kMaxItemsPerTemplate))
            Fail(QStringLiteral("the template has too many items"));
        t.Artwork.push_back(item);
    }

    void Parse(const QString& text, std::vector<TReportTemplate>& out, QHash<QString, int>& index) {
        const QStringList lines = text.split(u'\n');
        bool headerSeen = false;
        TReportTemplate* current = nullptr;
        struct TPending {
            QStringList Words;
            int Line;
        };
        std::vector<TPending> repeatBody;
        bool inRepeat = false;
        int repeatCount = 0;
        double repeatDx = 0, repeatDy = 0;
        for (FLine = 1; FLine <= lines.size(); ++FLine) {
            const QString line = lines[FLine - 1].trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList w = Words(line);
            const QString op = w[0].toLower();
            if (!headerSeen) {
                if (w.size() != 2 || w[0] != kHeader)
                    Fail(QStringLiteral("it does not start with \"%1 %2\"")
                             .arg(kHeader)
                             .arg(TReportProject::FormatVersion));
                if (Number(w[1], 1, 1e6) > TReportProject::FormatVersion)
                    Fail(QStringLiteral("format %1 is newer than this program reads").arg(w[1]));
                headerSeen = true;
                continue;
            }
            if (!current) {
                if (op != u"template" || w.size() != 2)
                    Fail(QStringLiteral("\"template NAME\" expected"));
                const QString name = Plain(w[1]);
                if (index.contains(name))
                    Fail(QStringLiteral("template \"%1\" is defined twice").arg(name));
                index.insert(name, int(out.size()));
                out.emplace_back();
                current = &out.back();
                current->Name = name;
                FFont = TReportFont();
                FPenWidth = 0.01;
                FPenColor = 0xFF000000;
                continue;
            }
            if (op == u"repeat") {
                if (inRepeat) Fail(QStringLiteral("repeats cannot be nested"));
                Expect(w, 4, 4);
                repeatCount = int(Number(w[1], 1, kMaxRepeat));
                repeatDx = Number(w[2]);
                repeatDy = Number(w[3]);
                inRepeat = true;
                repeatBody.clear();
            } else if (op == u"endrepeat") {
                if (!inRepeat) Fail(QStringLiteral("\"endrepeat\" without \"repeat\""));
                inRepeat = false;
                const int endLine = FLine;
                for (int k = 1; k <= repeatCount; ++k)
                    for (const TPending& p : repeatBody) {
                        FLine = p.Line;
                        Statement(p.Words, *current, (k - 1) * repeatDx, (k - 1) * repeatDy, k);
                    }
                FLine = endLine;
            } else if (op == u"end") {
                if (inRepeat) Fail(QStringLiteral("\"end\" inside a repeat"));
                current = nullptr;
            } else if (inRepeat) {
                repeatBody.push_back({w, FLine});
            } else {
                Statement(w, *current, 0, 0, 0);
            }
        }
        --FLine;
        if (!headerSeen) Fail(QStringLiteral("it is empty"));
        if (current) Fail(QStringLiteral("template \"%1\" has no \"end\"").arg(current->Name));
    }

private:
    QString FSource;
    int FLine = 0;
    TReportFont FFont;
    double FPenWidth = 0.01;
    QRgb FPenColor = 0xFF000000;
};

} // namespace

TReportProject::TReportProject(const QString& projectFile) : FProjectFile(projectFile) {}

void TReportProject::SetProjectFile(const QString& fileName) {
    if (fileName == FProjectFile) return;
    FProjectFile = fileName;
    FLoaded = false;
}

void TReportProject::LoadFromText(const QByteArray& text, const QString& sourceName) {
    FTemplates.clear();
    FTemplateIndex.clear();
    FSelected = nullptr;
    FValues.clear();
    FLoaded = false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(text);
    if (decoder.hasError())
        throw EReportFileError(
            QStringLiteral("The report project %1 is damaged: it is not UTF-8 text.")
                .arg(sourceName));
    std::vector<TReportTemplate> templates;
    QHash<QString, int> index;
    TParser(sourceName).Parse(decoded, templates, index);
    FTemplates = std::move(templates);
    FTemplateIndex = std::move(index);
    FLoaded = true;
}

void TReportProject::Open() {
    if (!FLoaded) {
        QFile file(FProjectFile);
        if (!file.open(QIODevice::ReadOnly))
            throw EPrintException(QStringLiteral("Unable to open the report project %1: %2")
                                      .arg(FProjectFile, file.errorString()));
        const QByteArray text = file.read(MaxFileBytes + 1);
        if (text.size() > MaxFileBytes)
            throw EReportFileError(
                QStringLiteral("The report project %1 is too large.").arg(FProjectFile));
        LoadFromText(text, QFileInfo(FProjectFile).fileName());
    }
    FOpen = true;
    FSelected = nullptr;
    FValues.clear();
}

void TReportProject::Close() {
    FOpen = false;
    FSelected = nullptr;
    FValues.clear();
}

QStringList TReportProject::TemplateNames() const {
    QStringList names;
    for (const TReportTemplate& t : FTemplates)
        names << t.Name;
    return names;
}

const TReportTemplate* TReportProject::FindTemplate(const QString& name) const {
    const auto it = FTemplateIndex.constFind(name);
    return it == FTemplateIndex.constEnd() ? nullptr : &FTemplates[std::size_t(*it)];
}

void TReportProject::CheckOpen(const char* operation) const {
    if (!FOpen)
        throw EPrintException(
            QStringLiteral("The report project is not open (%1).").arg(QLatin1String(operation)));
}

void TReportProject::SelectReport(const QString& name) {
    CheckOpen("select");
    const TReportTemplate* t = FindTemplate(name);
    if (!t)
        throw EPrintException(QStringLiteral("The report template \"%1\" is not in the report "
                                             "project %2.")
                                  .arg(name, QFileInfo(FProjectFile).fileName()));
    FSelected = t;
    FValues.clear();
}

void TReportProject::SetParam(const QString& name, const QString& text) {
    CheckOpen("set parameter");
    if (!FSelected) throw EPrintException(QStringLiteral("No report template is selected."));
    if (!FSelected->ParamIndex.contains(name))
        throw EPrintException(QStringLiteral("The report template \"%1\" has no parameter \"%2\".")
                                  .arg(FSelected->Name, name));
    FValues.insert(name, text);
}

void TReportProject::Execute() {
    CheckOpen("execute");
    if (!FSelected) throw EPrintException(QStringLiteral("No report template is selected."));
    if (!FEngine) throw EPrintException(QStringLiteral("The report project has no engine."));
    std::vector<TReportItem> items = FSelected->Artwork;
    for (const TTemplateParam& p : FSelected->Params) {
        const QString text = FValues.value(p.Name);
        if (text.isEmpty()) continue;
        TReportItem item;
        item.Kind = TReportItemKind::Text;
        item.X1 = p.X;
        item.Y1 = p.Y;
        item.Align = p.Align;
        item.Font = p.Font;
        if (p.Room > 0) item.Font.Size = FittedSize(p.Font, text, p.Room);
        item.Text = text;
        items.push_back(std::move(item));
    }
    FEngine->AddItemsBelow(items);
}

void TReportProject::ExecuteReport(const QString& name) {
    SelectReport(name);
    Execute();
}
