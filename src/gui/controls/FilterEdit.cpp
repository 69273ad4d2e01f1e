#include "gui/controls/FilterEdit.h"

#include "core/util/CharSet.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "core/util/Win1252.h"
#include "gui/controls/EditMenu.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool IsAsciiLower(QChar c) {
    return c >= u'a' && c <= u'z';
}
bool IsAsciiUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}

} // namespace

TFilterEdit::TFilterEdit(QWidget* parent) : QLineEdit(parent) {
    resize(121, 21);
    setAcceptDrops(false);
}

void TFilterEdit::SetValidChars(const QString& value) {
    if (const auto set = ParseCharSet(value)) {
        FCharSet = *set;
        FValidChars = value;
    } else {
        FValidChars = QStringLiteral("Invalid format ") + value;
    }
}

QChar TFilterEdit::FilterKey(QChar key) const {
    if (FCharCase == ecUpperCase && IsAsciiLower(key)) key = key.toUpper();
    if (FCharCase == ecLowerCase && IsAsciiUpper(key)) key = key.toLower();
    if (key == u'\b') return key;
    // A record text holds Windows-1252 characters only.
    if (!Win1252::CanEncode(key)) return QChar();
    if (FCharSet.none()) return key;
    if (key.unicode() > 255 || !FCharSet.test(key.unicode())) return QChar();
    return key;
}

void TFilterEdit::TypeText(const QString& text) {
    QString accepted;
    for (const QChar c : text) {
        const QChar key = FilterKey(c);
        if (!key.isNull() && key != u'\b') accepted += key;
    }
    if (accepted.size() != text.size() && FBeepOnInvalid) QApplication::beep();
    if (!accepted.isEmpty() && !isReadOnly()) insert(accepted);
}

void TFilterEdit::LowerThenCapitalize() {
    QString s = TrimText(text().toLower());
    for (qsizetype i = 0; i < s.size(); ++i)
        if ((i == 0 || s[i - 1] == u' ') && IsAsciiLower(s[i])) s[i] = s[i].toUpper();
    setText(s);
}

void TFilterEdit::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_L || event->key() == Qt::Key_U) {
            if (!isReadOnly()) {
                if (event->key() == Qt::Key_L)
                    LowerThenCapitalize();
                else
                    setText(text().toUpper());
            }
            event->accept();
            return;
        }
        if (IsPasteKey(event)) {
            PasteAsTyped([this](const QString& t) { TypeText(t); });
            event->accept();
            return;
        }
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed[0] < u' ') {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = FilterKey(typed[0]);
    if (key.isNull()) {
        if (FBeepOnInvalid) QApplication::beep();
        event->accept();
        return;
    }
    if (key == typed[0]) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(key),
                      event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

void TFilterEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (FFocus.FocusIn(this)) selectAll();
}

void TFilterEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!FFocus.FocusOut(this, event)) return;
    if (FRequiredField && IsBlank(text()))
        TFieldFocus::Refuse(
            this, QStringLiteral("This field is required!"), mb::OK | mb::IconWarning,
            QStringLiteral(
                "A non-fatal error has occurred in the\r\nprogram. Click on OK to continue."));
}

void TFilterEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowEditMenu(this, event, [this](const QString& t) { TypeText(t); });
}
