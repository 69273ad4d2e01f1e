#include "gui/controls/Calculator.h"

#include "core/util/MsgBox.h"
#include "core/util/Numbers.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kDisplayWidth = 17;
int gRoundingDecimals = 2;

// Shortest general form with 15 significant digits, exponents written "1E15".
QString GeneralForm(double x) {
    QString s = QString::number(x, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e < 0) return s;
    QString exponent = s.mid(e + 1);
    const bool negative = exponent.startsWith(u'-');
    exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return s.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
}

} // namespace

int TCalculator::RoundingDecimals() {
    return gRoundingDecimals;
}

void TCalculator::SetRoundingDecimals(int decimals) {
    gRoundingDecimals = decimals;
}

TCalculator::TCalculator(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("CALCULATOR"));
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    FDisplay = new QLabel(QStringLiteral("0"), this);
    FDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FDisplay->setFrameShape(QFrame::Panel);
    FDisplay->setFrameShadow(QFrame::Sunken);
    FDisplay->setAutoFillBackground(true);
    FDisplay->setBackgroundRole(QPalette::Base);
    QFont displayFont = FDisplay->font();
    displayFont.setPointSizeF(displayFont.pointSizeF() * 1.5);
    displayFont.setBold(true);
    FDisplay->setFont(displayFont);
    FDisplay->setMinimumWidth(QFontMetrics(displayFont).horizontalAdvance(QString(19, u'8')));
    FDisplay->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(FDisplay);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    const QString digitHint = QStringLiteral("Puts this number in the calculator display");
    AddButton(grid, QStringLiteral("Backspace"),
              QStringLiteral("Deletes the last digit of the displayed number"), 0, 0, 2);
    AddButton(grid, QStringLiteral("C"), QStringLiteral("Clears the displayed number"), 0, 2);
    AddButton(grid, QStringLiteral("AC"), QStringLiteral("Clears the current calculation"), 0, 3);
    AddButton(grid, QStringLiteral("Get"), QStringLiteral("Get number from field"), 0, 4);
    AddButton(grid, QStringLiteral("Put"), QStringLiteral("Put number into field"), 0, 5);
    AddButton(grid, QStringLiteral("Sto"), QStringLiteral("Adds the displayed number to memory"), 1,
              0);
    AddButton(grid, QStringLiteral("suM"),
              QStringLiteral("Adds the displayed number to any number already in memory"), 2, 0);
    AddButton(grid, QStringLiteral("rcL"), QString(), 3, 0);
    for (int d = 1; d <= 9; ++d)
        AddButton(grid, QString::number(d), digitHint, 3 - (d - 1) / 3, 1 + (d - 1) % 3);
    AddButton(grid, QStringLiteral("0"), digitHint, 4, 1, 2);
    AddButton(grid, QStringLiteral("."), QStringLiteral("Inserts a decimal point"), 4, 3);
    AddButton(grid, QStringLiteral("/"), QStringLiteral("Division"), 1, 4);
    AddButton(grid, QStringLiteral("*"), QStringLiteral("Multiplication"), 2, 4);
    AddButton(grid, QStringLiteral("-"), QStringLiteral("Subtraction"), 3, 4);
    AddButton(grid, QStringLiteral("+"), QStringLiteral("Addition"), 4, 4);
    AddButton(grid, QStringLiteral("Rnd"), QStringLiteral("Rounds to whole number"), 1, 5);
    AddButton(grid, QStringLiteral("%"),
              QStringLiteral("Displays the result of multiplication as a percentage."), 2, 5);
    AddButton(grid, QStringLiteral("+/-"),
              QStringLiteral("Changes the sign of the displayed number"), 3, 5);
    AddButton(grid, QStringLiteral("="),
              QStringLiteral("Performs any operation on the previous two numbers"), 4, 5);
    layout->addLayout(grid);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Reset();
}

void TCalculator::AddButton(QGridLayout* grid, const QString& caption, const QString& hint, int row,
                            int column, int columnSpan) {
    auto* button = new QPushButton(caption, this);
    // The window takes every key itself, so no button may take the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setToolTip(hint);
    button->setMinimumSize(40, 28);
    connect(button, &QPushButton::clicked, this, [this, caption] { Press(caption); });
    grid->addWidget(button, row, column, 1, columnSpan);
    FButtons.insert(caption, button);
}

QString TCalculator::Display() const {
    return FDisplay->text();
}

void TCalculator::SetDisplay(const QString& text) {
    FDisplay->setText(text);
}

double TCalculator::DisplayedValue() const {
    bool ok = false;
    const double value = Display().toDouble(&ok);
    if (ok) return value;
    try {
        return StrToFloatSafe(Display());
    } catch (const std::exception&) {
        return 0;
    }
}

void TCalculator::Reset() {
    SetDisplay(QStringLiteral("0"));
    FOper1 = FOper2 = FStored = 0;
    FNumOper = 0;
    FLastInput = liNone;
    FOperFlag = u' ';
    FDecFlag = false;
    FPutKey = false;
    FButtons.value(QStringLiteral("rcL"))->setEnabled(false);
}

void TCalculator::showEvent(QShowEvent* event) {
    Reset();
    QDialog::showEvent(event);
}

void TCalculator::Digit(QChar digit) {
    if (FLastInput != liDigit) {
        SetDisplay(QString());
        FDecFlag = false;
    }
    if (Display().size() < kDisplayWidth) SetDisplay(Display() + digit);
    FLastInput = liDigit;
}

void TCalculator::DecimalPoint() {
    if (FLastInput != liDigit)
        SetDisplay(QStringLiteral("0."));
    else if (!FDecFlag && Display().size() < kDisplayWidth)
        SetDisplay(Display() + u'.');
    FDecFlag = true;
    FLastInput = liDigit;
}

void TCalculator::OperatorStep(QChar op) {
    if (FLastInput == liDigit || FLastInput == liGetRecall) ++FNumOper;
    if (FNumOper == 1) {
        FOper1 = DisplayedValue();
    } else if (FNumOper == 2) {
        FOper2 = DisplayedValue();
        if (op == u'%') {
            if (FOperFlag == u'*' || FOperFlag == u'/')
                FOper2 = FOper2 / 100;
            else if (FOperFlag == u'+' || FOperFlag == u'-')
                FOper2 = FOper2 * FOper1 / 100;
            op = u'=';
        }
        switch (FOperFlag.unicode()) {
        case u'*':
            FOper1 = FOper1 * FOper2;
            break;
        case u'+':
            FOper1 = FOper1 + FOper2;
            break;
        case u'-':
            FOper1 = FOper1 - FOper2;
            break;
        case u'/':
            if (FOper2 == 0)
                MsgBox(QStringLiteral("You cannot divide by zero"), {}, mb::OK | mb::IconError);
            else
                FOper1 = FOper1 / FOper2;
            break;
        case u'=':
            FOper1 = FOper2;
            break;
        default:
            break;
        }
        FOper1 = RoundDec(FOper1, gRoundingDecimals);
        SetDisplay(GeneralForm(FOper1));
        FNumOper = 1;
        if (Display().size() > kDisplayWidth) {
            MsgBox(
                QStringLiteral("The calculated result will not fit~into the calculator display!"),
                {}, mb::OK | mb::IconError);
            Reset();
        }
    }
    FLastInput = liOperator;
    FOperFlag = op;
}

void TCalculator::ClearAll() {
    SetDisplay(QStringLiteral("0"));
    FOper1 = FOper2 = 0;
    FNumOper = 0;
    FLastInput = liNone;
    FDecFlag = false;
    FOperFlag = u' ';
}

void TCalculator::Backspace() {
    const QString display = Display();
    if (display.size() <= 1) {
        SetDisplay(QStringLiteral("0"));
        FLastInput = liClear;
        FDecFlag = false;
        return;
    }
    const QString shorter = display.left(display.size() - 1);
    if (shorter == QLatin1String("-")) {
        SetDisplay(QStringLiteral("0"));
        FLastInput = liClear;
        FDecFlag = false;
        return;
    }
    SetDisplay(shorter);
    FLastInput = liDigit;
    FDecFlag = shorter.contains(u'.');
}

void TCalculator::Press(const QString& caption) {
    QPushButton* button = FButtons.value(caption);
    if (!button || !button->isEnabled()) return;
    if (caption.size() == 1 && caption[0].isDigit()) {
        Digit(caption[0]);
    } else if (caption == QLatin1String(".")) {
        DecimalPoint();
    } else if (caption.size() == 1 && QStringLiteral("+-*/=%").contains(caption)) {
        OperatorStep(caption[0]);
    } else if (caption == QLatin1String("AC")) {
        ClearAll();
    } else if (caption == QLatin1String("C")) {
        SetDisplay(QStringLiteral("0"));
        FLastInput = liClear;
        FDecFlag = false;
    } else if (caption == QLatin1String("+/-")) {
        const QString display = Display();
        SetDisplay(display.startsWith(u'-') ? display.mid(1) : u'-' + display);
    } else if (caption == QLatin1String("Backspace")) {
        Backspace();
    } else if (caption == QLatin1String("Rnd")) {
        SetDisplay(GeneralForm(RoundDec(DisplayedValue(), 0)));
        FDecFlag = false;
    } else if (caption == QLatin1String("Sto")) {
        FStored = DisplayedValue();
    } else if (caption == QLatin1String("suM")) {
        FStored = FStored + DisplayedValue();
    } else if (caption == QLatin1String("rcL")) {
        SetDisplay(GeneralForm(FStored));
        FLastInput = liGetRecall;
    } else if (caption == QLatin1String("Get")) {
        const QString field = FFieldText.trimmed();
        SetDisplay(field.isEmpty() ? QStringLiteral("0") : field);
        FLastInput = liGetRecall;
        FDecFlag = Display().contains(u'.');
    } else if (caption == QLatin1String("Put")) {
        FPutKey = true;
        accept();
    }
    FButtons.value(QStringLiteral("rcL"))->setEnabled(FStored != 0);
}

void TCalculator::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Home:
        if (const QScreen* s = screen()) move(s->availableGeometry().topLeft());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Press(QStringLiteral("="));
        return;
    case Qt::Key_Backspace:
        Press(QStringLiteral("Backspace"));
        return;
    default:
        break;
    }
    const QString typed = event->text().toUpper();
    if (typed.size() != 1) return;
    static const QHash<QChar, QString> letters = {
        {u'A', QStringLiteral("AC")},  {u'C', QStringLiteral("C")},   {u'_', QStringLiteral("+/-")},
        {u'R', QStringLiteral("Rnd")}, {u'S', QStringLiteral("Sto")}, {u'M', QStringLiteral("suM")},
        {u'L', QStringLiteral("rcL")}, {u'G', QStringLiteral("Get")}, {u'P', QStringLiteral("Put")},
    };
    const QChar key = typed[0];
    if (letters.contains(key))
        Press(letters.value(key));
    else if (key.isDigit() || QStringLiteral(".+-*/=%").contains(key))
        Press(QString(key));
}
