#include "core/forms/FormFigures.h"

#include <QJsonArray>

void TFormFigures::AddAmount(const QString& label, TCents cents) {
    FLines.push_back({label, TLineKind::Amount, cents, {}});
}

void TFormFigures::AddCount(const QString& label, qint64 count) {
    FLines.push_back({label, TLineKind::Count, count, {}});
}

void TFormFigures::AddBox(const QString& label, bool checked) {
    FLines.push_back({label, TLineKind::Box, checked ? 1 : 0, {}});
}

void TFormFigures::AddText(const QString& label, const QString& text) {
    FLines.push_back({label, TLineKind::Text, 0, text});
}

void TFormFigures::AddDays(const QString& label, const std::vector<TCents>& byDay) {
    QJsonObject days;
    for (std::size_t d = 1; d < byDay.size(); ++d)
        if (byDay[d] != 0) days.insert(QString::number(d), ToDollars(byDay[d]));
    AddTable(label, days);
}

void TFormFigures::AddTable(const QString& label, const QJsonObject& table) {
    FTables.insert(label, table);
}

const TFormLine* TFormFigures::Line(const QString& label) const {
    for (const TFormLine& line : FLines)
        if (line.Label == label) return &line;
    return nullptr;
}

TCents TFormFigures::Amount(const QString& label) const {
    const TFormLine* line = Line(label);
    return line ? line->Value : 0;
}

QJsonObject TFormFigures::ToJson() const {
    QJsonObject lines = FTables;
    for (const TFormLine& line : FLines) {
        switch (line.Kind) {
        case TLineKind::Amount:
            lines.insert(line.Label, ToDollars(line.Value));
            break;
        case TLineKind::Count:
            lines.insert(line.Label, static_cast<qint64>(line.Value));
            break;
        case TLineKind::Box:
            lines.insert(line.Label, line.Value != 0);
            break;
        case TLineKind::Text:
            lines.insert(line.Label, line.Text);
            break;
        }
    }
    QJsonArray problems;
    for (const TFormProblem& p : Problems)
        problems.append(QJsonObject{{QStringLiteral("field"), p.Field},
                                    {QStringLiteral("message"), p.Message}});
    return QJsonObject{{QStringLiteral("lines"), lines}, {QStringLiteral("problems"), problems}};
}
