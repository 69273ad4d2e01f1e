#include "gui/controls/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

int FieldWidthFor(const QLineEdit* edit, const QString& sample) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 pixels each side of the text, and 1 for the caret.
    const int text = edit->fontMetrics().horizontalAdvance(sample) + 2 * 2 + 1 + margins.left() +
                     margins.right();
    const QSize contents(text, edit->fontMetrics().height());
    return std::max(
        text,
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width());
}

int FieldWidthForChars(const QLineEdit* edit, int chars) {
    const QFontMetrics metrics = edit->fontMetrics();
    const int each =
        std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    return FieldWidthFor(edit, QString()) + each * chars;
}
