#include "core/util/MsgBox.h"

QString TildeToLineBreak(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('~'), QLatin1Char('\r'));
    return result;
}

int MsgBox(const QString& text, const QString& caption, unsigned flags) {
    const QString shown = text.contains(QLatin1Char('~')) ? TildeToLineBreak(text) : text;
    return Prompt().ShowMessage(shown, caption.isEmpty() ? ApplicationTitle() : caption, flags);
}
