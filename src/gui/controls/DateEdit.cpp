#include "gui/controls/DateEdit.h"

#include "core/util/Dates.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FrmCalendar.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

const QString kDigits = QStringLiteral("0123456789");

QString NotValidText(const QString& text) {
    return text + QStringLiteral(" is not a valid date.");
}

} // namespace

TDateEdit::TDateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999; "));
    setText(QString::fromLatin1(kBlankDate));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAcceptDrops(false);
    resize(75, 21);
    connect(this, &QLineEdit::textChanged, this, &TDateEdit::CheckComplete);
}

bool TDateEdit::IsBlankDate() const {
    return FilterChars(Text(), kDigits).isEmpty();
}

void TDateEdit::CheckComplete() {
    // A box here would take the keys still being typed (overtyping 06/30
    // with 0215 passes through 02/30); the colour tells, the box waits for
    // the field to be left.
    const QString t = Text();
    const bool invalid = t.size() == 10 && !t.contains(u' ') && !IsValidDate(t);
    if (invalid == FShownInvalid) return;
    FShownInvalid = invalid;
    if (invalid) {
        FColorBeforeInvalid = FieldColor(this);
        SetFieldColor(this, InvalidFieldColor());
    } else {
        SetFieldColor(this, FColorBeforeInvalid);
    }
}

bool TDateEdit::DateKey(QChar key) {
    key = key.toUpper();
    if (!QStringLiteral("+-HKMRWYTC").contains(key)) return false;
    if (key == u'C') {
        OpenCalendar();
        return true;
    }
    if (key == u'T') {
        SetText(FormatMDY(QDate::currentDate()));
        return true;
    }
    if (IsBlankDate()) SetText(FormatMDY(QDate::currentDate()));
    const QString current = Text();
    const QDate date = ParseMDY(current);
    if (!IsValidDate(current) || !date.isValid()) return true;
    const int day = date.day();
    const int sunday0 = date.dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    QDate next;
    switch (key.unicode()) {
    case u'+':
        next = date.addDays(1);
        break;
    case u'-':
        next = date.addDays(-1);
        break;
    case u'M':
        next = day == 1 ? date.addMonths(-1) : QDate(date.year(), date.month(), 1);
        break;
    case u'H': {
        const QDate month = day == date.daysInMonth() ? date.addDays(1) : date;
        next = QDate(month.year(), month.month(), month.daysInMonth());
        break;
    }
    case u'Y':
        next = QDate(day == 1 && date.month() == 1 ? date.year() - 1 : date.year(), 1, 1);
        break;
    case u'R':
        next = QDate(day == 31 && date.month() == 12 ? date.year() + 1 : date.year(), 12, 31);
        break;
    case u'W':
        next = date.addDays(-(sunday0 == 0 ? 7 : sunday0));
        break;
    case u'K':
        next = date.addDays(sunday0 == 6 ? 7 : 6 - sunday0);
        break;
    default:
        break;
    }
    const QString text = FormatMDY(next);
    if (!text.isEmpty()) SetText(text);
    return true;
}

void TDateEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && DateKey(typed[0])) {
        event->accept();
        return;
    }
    // The mask would refuse the character but first wipe the selection.
    if (typed.size() == 1 && typed[0].isPrint() && !typed[0].isDigit() && typed[0] != u'/') {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDateEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!FFocus.FocusIn(this)) return;
    FDefaultColor = FieldColor(this);
    selectAll();
}

void TDateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!FFocus.FocusOut(this, event)) return;
    if (!IsBlankDate() && !IsValidDate(Text())) {
        if (!FShownInvalid) {
            FShownInvalid = true;
            FColorBeforeInvalid = FieldColor(this);
            SetFieldColor(this, InvalidFieldColor());
        }
        TFieldFocus::Refuse(
            this, NotValidText(Text()), mb::OK | mb::IconError,
            QStringLiteral(
                "A non fatal error has occurred in the program.~Click on OK to continue."));
    }
}

void TDateEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isReadOnly()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    OpenCalendar();
}

void TDateEdit::OpenCalendar() {
    if (FCalendarOpen) return;
    FCalendarOpen = true;
    const QColor before = FieldColor(this);
    SetFieldColor(this, PopupOpenColor());
    QPointer<TDateEdit> self(this);
    TFrmCalendar calendar(ParseMDY(Text()), this);
    const bool pasted = calendar.exec() == QDialog::Accepted;
    if (!self) return;
    FCalendarOpen = false;
    SetFieldColor(this, before);
    if (pasted) SetText(FormatMDY(calendar.Date()));
}
