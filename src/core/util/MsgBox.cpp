#include "core/util/MsgBox.h"

int MsgBox(const QString& text, const QString& caption, unsigned flags) {
    const QString shown = text.contains(QLatin1Char('~')) ? TildeToLineBreak(text) : text;
    return Prompt().ShowMessage(shown, caption.isEmpty() ? ApplicationTitle() : caption, flags);
}
