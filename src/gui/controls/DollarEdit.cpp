#include "gui/controls/DollarEdit.h"

#include "core/util/MsgBox.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "gui/controls/Calculator.h"
#include "gui/controls/EditMenu.h"
#include "gui/controls/FieldColors.h"
#include "gui/controls/FieldWidth.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

const QString kMoneyChars = QStringLiteral("-.0123456789");

// Text typed into the field may still be no number ("-." or a pasted "1-2");
// such a text counts as 0 rather than escaping the control as an exception.
double SafeValue(const QString& text) {
    try {
        return StrToFloatSafe(text);
    } catch (const std::exception&) {
        return 0;
    }
}

QString WithThousands(const QString& fixed) {
    const bool negative = fixed.startsWith(u'-');
    const QString digits = negative ? fixed.mid(1) : fixed;
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    const QString rest = point < 0 ? QString() : digits.mid(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + rest;
}

} // namespace

TDollarEdit::TDollarEdit(QWidget* parent) : QLineEdit(parent) {
    FFontColor = palette().color(QPalette::Text);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    resize(121, 21);
}

void TDollarEdit::SetDollarDigits(int digits) {
    FDollarDigits = std::clamp(digits, 0, 12);
    FMaxLength = FDollarDigits + FCentDigits + 2;
}

void TDollarEdit::SetCentDigits(int digits) {
    FCentDigits = std::clamp(digits, 0, 6);
    FMaxLength = FDollarDigits + FCentDigits + 2;
}

void TDollarEdit::SetFontColor(const QColor& color) {
    FFontColor = color;
    if (Value() >= 0) SetTextColor(color);
}

void TDollarEdit::SetTextColor(const QColor& color) {
    // The disabled group keeps the style's grey, so a field that cannot be
    // changed still looks it.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, color);
    p.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(p);
}

double TDollarEdit::Value() const {
    return SafeValue(text());
}

void TDollarEdit::SetValue(double value) {
    if (!std::isfinite(value)) value = 0;
    value = std::min(value, kLargestValue);
    FFieldValue = RoundDec(value, FCentDigits);
    ToDisplayForm(FFieldValue);
}

QString TDollarEdit::DisplayText(double x) const {
    QString number = WithThousands(FormatFixed(RoundDec(x, FCentDigits), FCentDigits));
    // Rates and hours keep six decimals but show the ones they have (at least two).
    if (FCentDigits == 6)
        while (number.size() - number.indexOf(u'.') > 3 && number.endsWith(u'0'))
            number.chop(1);
    if (!FCurrency || (FCentDigits != 0 && FCentDigits != 2)) return number;
    return number.startsWith(u'-') ? QStringLiteral("-$") + number.mid(1) : u'$' + number;
}

int TDollarEdit::FullWidth() const {
    // The widest value the field takes: every dollar digit, a sign and the cents.
    const double largest = std::min(kLargestValue, std::pow(10.0, FDollarDigits) - 1);
    QString widest = WithThousands(FormatFixed(largest, FCentDigits));
    for (QChar& c : widest)
        if (c.isDigit()) c = u'0';
    if (FMinusKey) widest.prepend(u'-');
    if (FCurrency) widest.prepend(u'$');
    return FieldWidthFor(this, widest);
}

void TDollarEdit::ToDisplayForm(double value) {
    setText(DisplayText(value));
    SetTextColor(RoundDec(value, FCentDigits) < 0 ? QColor(Qt::red) : FFontColor);
}

void TDollarEdit::ToEditForm() {
    QString s = FilterChars(text(), kMoneyChars);
    if (s.isEmpty() || s == QLatin1String("-")) s = FormatFixed(0, FCentDigits);
    if (s != text()) setText(s);
    FFieldValue = RoundDec(SafeValue(s), FCentDigits);
}

bool TDollarEdit::AcceptKey(QChar key) {
    const bool digit = key >= u'0' && key <= u'9';
    if (FFirstTime && (digit || key == u'.' || (key == u'-' && FMinusKey))) clear();
    const QString t = text();
    if (!digit && key != u'\b' && key != u'\r' && key != u'-' && key != u'.' && key != u'C' &&
        key != u'c')
        return false;
    if ((key == u'-' || key == u'.') && t.contains(key)) return false;
    if (key == u'-' && (!FMinusKey || !t.isEmpty())) return false;
    if (key == u'C' || key == u'c') {
        OpenCalculator();
        return false;
    }
    if (t.size() == FDollarDigits && !t.contains(u'.') && key != u'\b' && key != u'.') return false;
    const qsizetype point = t.indexOf(u'.');
    if (point >= 0 && t.size() - point - 1 >= FCentDigits && key != u'\b') return false;
    const double next = SafeValue(t + key);
    if (FMaxValue > 0 && next > FMaxValue) {
        MsgBox(QStringLiteral("This field does not accept amounts greater than ") +
                   DisplayText(FMaxValue).trimmed(),
               {}, mb::OK | mb::IconError);
        clear();
        return false;
    }
    if (FMinValue != 0 && next < FMinValue) {
        MsgBox(QStringLiteral("This field does not accept amounts less than ") +
                   DisplayText(FMinValue),
               {}, mb::OK | mb::IconError);
        clear();
        return false;
    }
    if (digit || key == u'\b' || key == u'-' || key == u'.') FFirstTime = false;
    return key == u'\b' || key == u'\r' || t.size() - selectedText().size() < FMaxLength;
}

void TDollarEdit::TypeText(const QString& text) {
    if (isReadOnly()) return;
    for (const QChar c : FilterChars(text, kMoneyChars))
        if (AcceptKey(c)) insert(QString(c));
}

void TDollarEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (IsPasteKey(event)) {
        PasteAsTyped([this](const QString& t) { TypeText(t); });
        event->accept();
        return;
    }
    QChar key;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = u'\r';
    else if (event->key() == Qt::Key_Backspace)
        key = u'\b';
    else if (event->text().size() == 1 && event->text()[0] >= u' ')
        key = event->text()[0];
    if (key.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (AcceptKey(key))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void TDollarEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!FFocus.FocusIn(this)) return;
    ToEditForm();
    TCalculator::SetRoundingDecimals(FCentDigits);
    FDefaultColor = FieldColor(this);
    FFirstTime = true;
    selectAll();
}

void TDollarEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!FFocus.FocusOut(this, event)) return;
    ToEditForm();
    if (FRequiredField && FFieldValue == 0) {
        TFieldFocus::Refuse(
            this, QStringLiteral("This field is required!"), mb::OK | mb::IconWarning,
            QStringLiteral(
                "A non fatal error has occurred in the program.~Click on OK to continue."));
        return;
    }
    ToDisplayForm(FFieldValue);
}

void TDollarEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isReadOnly()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    AcceptKey(u'C');
}

void TDollarEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowEditMenu(this, event, [this](const QString& t) { TypeText(t); });
}

void TDollarEdit::OpenCalculator() {
    if (FCalculatorOpen) return;
    FCalculatorOpen = true;
    const QColor before = FieldColor(this);
    SetFieldColor(this, PopupOpenColor());
    QPointer<TDollarEdit> self(this);
    TCalculator calculator(this);
    calculator.SetFieldText(text());
    calculator.exec();
    if (!self) return;
    FCalculatorOpen = false;
    SetFieldColor(this, before);
    if (calculator.PutKey()) {
        const int capacity = FDollarDigits + FCentDigits + 1 + (text().contains(u'-') ? 1 : 0);
        const QString display = calculator.Display();
        if (display.size() > capacity)
            MsgBox(QStringLiteral("The calculator display will not~fit into the data entry field!"),
                   {}, mb::OK | mb::IconError);
        else {
            qsizetype first = 0;
            while (first < display.size() && display[first] == u' ')
                ++first;
            setText(display.mid(first));
        }
    }
    if (!FMinusKey && text().contains(u'-')) {
        setText(QStringLiteral("0.00"));
        MsgBox(QStringLiteral("This field does not accept negative amounts!"), {},
               mb::OK | mb::IconError);
    }
}
