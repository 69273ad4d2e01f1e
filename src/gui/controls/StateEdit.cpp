#include "gui/controls/StateEdit.h"

#include "core/util/States.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

TStateEdit::TStateEdit(QWidget* parent) : QComboBox(parent), FStateList(StateCodes()) {
    addItems(FStateList);
    setCurrentIndex(-1);
    resize(sizeHint());
}

QSize TStateEdit::sizeHint() const {
    // Wide enough for a code and the arrow in any style; 50 where that fits.
    return {std::max(50, QComboBox::minimumSizeHint().width()), QComboBox::sizeHint().height()};
}

bool TStateEdit::StepLetter(QChar letter) {
    const int current = currentIndex();
    int next = -1;
    if (current >= 0 && current + 1 < FStateList.size() && FStateList[current][0] == letter &&
        FStateList[current + 1][0] == letter)
        next = current + 1;
    else
        for (int i = 0; i < FStateList.size() && next < 0; ++i)
            if (FStateList[i][0] == letter) next = i;
    if (next >= 0) setCurrentIndex(next);
    return next >= 0;
}

void TStateEdit::TypeLetter(QChar letter) {
    const bool second = FTyped.size() == 1 && FTypedAt.isValid() &&
                        FTypedAt.elapsed() <= QApplication::keyboardInputInterval();
    if (second && letter != FTyped[0]) {
        const QString code = FTyped + letter;
        FTyped.clear();
        const int index = FStateList.indexOf(code);
        if (index < 0) {
            setCurrentIndex(FBeforeTyping);
            Refuse(code);
            return;
        }
        setCurrentIndex(index);
        FRefusal.clear();
        return;
    }
    if (!second) FBeforeTyping = currentIndex();
    FTyped = letter;
    FTypedAt.start();
    if (StepLetter(letter))
        FRefusal.clear();
    else
        Refuse(letter);
}

void TStateEdit::Refuse(const QString& typed) {
    FRefusal = (typed.size() == 1 ? QStringLiteral("No state code begins with %1.")
                                  : QStringLiteral("%1 is not a state code."))
                   .arg(typed);
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), FRefusal, this);
}

void TStateEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (FOkToDel) setCurrentIndex(-1);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Enter and Escape belong to the window (default and cancel buttons).
    if (typed.isEmpty() || key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QChar c = typed[0].toUpper();
    if (typed.size() == 1 && c >= u'A' && c <= u'Z') TypeLetter(c);
    event->accept();
}
