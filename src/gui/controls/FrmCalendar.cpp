#include "gui/controls/FrmCalendar.h"

#include "core/util/Dates.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

TFrmCalendar::TFrmCalendar(const QDate& start, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("CALENDAR"));

    auto* prior = new QToolButton(this);
    prior->setArrowType(Qt::LeftArrow);
    prior->setAutoRaise(true);
    prior->setToolTip(QStringLiteral("Prior Month (Alt+P)"));
    auto* next = new QToolButton(this);
    next->setArrowType(Qt::RightArrow);
    next->setAutoRaise(true);
    next->setToolTip(QStringLiteral("Next Month (Alt+N)"));
    FCaption = new QLabel(this);
    FCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = FCaption->font();
    captionFont.setBold(true);
    FCaption->setFont(captionFont);
    FCaption->setFrameShape(QFrame::Panel);
    FCaption->setFrameShadow(QFrame::Raised);
    auto* panel = new QHBoxLayout;
    panel->addWidget(prior);
    panel->addWidget(FCaption, 1);
    panel->addWidget(next);

    FCalendar = new QCalendarWidget(this);
    FCalendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FCalendar->setFirstDayOfWeek(Qt::Sunday);
    FCalendar->setNavigationBarVisible(false);
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // Weekends in the text colour: the grid only marks the chosen day.
    QTextCharFormat plain;
    plain.setForeground(palette().color(QPalette::Text));
    FCalendar->setWeekdayTextFormat(Qt::Saturday, plain);
    FCalendar->setWeekdayTextFormat(Qt::Sunday, plain);
    FCalendar->setSelectedDate(start.isValid() ? start : QDate::currentDate());
    for (QWidget* child : FCalendar->findChildren<QWidget*>())
        child->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* paste =
        buttons->addButton(QStringLiteral("Paste &Date"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    paste->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(FCalendar);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(prior, &QToolButton::clicked, this, [this] { MoveMonths(-1); });
    connect(next, &QToolButton::clicked, this, [this] { MoveMonths(1); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FCalendar, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(FCalendar, &QCalendarWidget::selectionChanged, this, &TFrmCalendar::UpdateCaption);
    connect(FCalendar, &QCalendarWidget::currentPageChanged, this, &TFrmCalendar::UpdateCaption);
    UpdateCaption();
    FCalendar->setFocus();
}

QDate TFrmCalendar::Date() const {
    return FCalendar->selectedDate();
}

QString TFrmCalendar::Caption() const {
    return FCaption->text();
}

void TFrmCalendar::MoveMonths(int months) {
    const QDate moved = ParseMDY(AddMonths(FormatMDY(Date()), months));
    if (!moved.isValid()) return;
    FCalendar->setSelectedDate(moved);
    FCalendar->setCurrentPage(moved.year(), moved.month());
}

void TFrmCalendar::UpdateCaption() {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    FCaption->setText(english.standaloneMonthName(FCalendar->monthShown()) + QStringLiteral(", ") +
                      QString::number(FCalendar->yearShown()));
}

bool TFrmCalendar::MoveKey(const QKeyEvent* key) {
    const bool alt = key->modifiers() & Qt::AltModifier;
    int months = 0;
    if (key->key() == Qt::Key_PageDown) months = alt ? 12 : 1;
    if (key->key() == Qt::Key_PageUp) months = alt ? -12 : -1;
    if (alt && key->key() == Qt::Key_N) months = 1;
    if (alt && key->key() == Qt::Key_P) months = -1;
    if (months != 0) MoveMonths(months);
    return months != 0;
}

bool TFrmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && MoveKey(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

void TFrmCalendar::keyPressEvent(QKeyEvent* event) {
    if (!MoveKey(event)) QDialog::keyPressEvent(event);
}
