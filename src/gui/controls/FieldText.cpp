#include "gui/controls/FieldText.h"

QString EntryText(const QString& text) {
    for (QChar c : text)
        if (c.isLetterOrNumber()) return text.trimmed();
    return {};
}
