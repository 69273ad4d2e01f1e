#include "gui/widgets/RSNavigator.h"

#include "core/storage/RecordSet.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QToolButton>

namespace {

const char* const kButtonNames[TRSNavigator::ButtonCount] = {
    "NavBtnFirst", "NavBtnNext", "NavBtnPrior", "NavBtnLast",
    "NavBtnList",  "NavBtnNew",  "NavBtnDelete"};

const char* const kDefaultHints[TRSNavigator::ButtonCount] = {
    "First Record", "Next Record", "Prior Record", "Last Record",
    "List Records", "New Record",  "Delete Record"};

// The Alt key of each button, in button order.
const int kAltKeys[TRSNavigator::ButtonCount] = {Qt::Key_F, Qt::Key_N, Qt::Key_P, Qt::Key_L,
                                                 Qt::Key_I, Qt::Key_E, Qt::Key_D};

QPainterPath Triangle(qreal tipX, qreal baseX) {
    QPainterPath path;
    path.moveTo(tipX, 8);
    path.lineTo(baseX, 4);
    path.lineTo(baseX, 12);
    path.closeSubpath();
    return path;
}

// A 16 x 16 glyph drawn in the button's text colour, so that it shows on
// every style (the disabled state greys it like any icon).
QIcon Glyph(TNavigationButtons button, const QColor& ink) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (button) {
    case nbFirst:
        p.drawRect(QRectF(3, 4, 2, 8));
        p.drawPath(Triangle(5, 12));
        break;
    case nbNext:
        p.drawPath(Triangle(11, 5));
        break;
    case nbPrior:
        p.drawPath(Triangle(5, 11));
        break;
    case nbLast:
        p.drawPath(Triangle(11, 4));
        p.drawRect(QRectF(11, 4, 2, 8));
        break;
    case nbList:
        for (int y : {3, 7, 11}) {
            p.drawRect(QRectF(2, y, 2, 2));
            p.drawRect(QRectF(5, y, 9, 2));
        }
        break;
    case nbNew:
        p.drawRect(QRectF(7, 3, 2, 10));
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case nbDelete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

QIcon TRSNavigator::ButtonGlyph(TNavigationButtons button, const QColor& ink) {
    return Glyph(button, ink);
}

TRSNavigator::TRSNavigator(QWidget* parent) : TRecordSetControl(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    for (int i = 0; i < ButtonCount; ++i) {
        const auto button = TNavigationButtons(i);
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kButtonNames[i]));
        b->setIcon(Glyph(button, b->palette().color(QPalette::ButtonText)));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(i * ButtonSize, 0, ButtonSize, ButtonSize);
        FHints[i] = QString::fromLatin1(kDefaultHints[i]);
        b->setToolTip(FHints[i]);
        connect(b, &QToolButton::clicked, this, [this, button] { Click(button); });
        FButtons[i] = b;
    }
    setFixedSize(ButtonCount * ButtonSize, ButtonSize);
    UpdateButtons();
}

void TRSNavigator::SetVisibleButtons(TNavBtns buttons) {
    if (buttons == FNavBtns) return;
    FNavBtns = buttons;
    ArrangeButtons();
}

void TRSNavigator::SetAutoPerform(bool on) {
    FPerform = on;
    UpdateButtons();
}

void TRSNavigator::SetBtnHint(TNavigationButtons button, const QString& hint) {
    if (hint == FHints[button]) return;
    FHints[button] = hint;
    FButtons[button]->setToolTip(hint);
}

void TRSNavigator::SetHintsFor(const QString& noun, const QString& plural) {
    static const char* const kFormats[ButtonCount] = {
        "First %1 (Alt+F)", "Next %1 (Alt+N)", "Prior %1 (Alt+P)", "Last %1 (Alt+L)",
        "List %2 (Alt+I)",  "New %1 (Alt+E)",  "Delete %1 (Alt+D)"};
    for (int b = 0; b < ButtonCount; ++b)
        SetBtnHint(TNavigationButtons(b), QString::fromLatin1(kFormats[b])
                                              .replace(QLatin1String("%1"), noun)
                                              .replace(QLatin1String("%2"), plural));
}

void TRSNavigator::resizeEvent(QResizeEvent* event) {
    TRecordSetControl::resizeEvent(event);
    ArrangeButtons();
}

void TRSNavigator::ArrangeButtons() {
    int visible = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        const bool shown = FNavBtns.Contains(TNavigationButtons(i));
        FButtons[i]->setVisible(shown);
        if (shown) ++visible;
    }
    if (visible == 0) return;
    const int w = ButtonSize * visible;
    if (width() != w) setFixedWidth(w); // comes back here through resizeEvent
    const int each = w / visible;
    int left = 0;
    for (int i = 0; i < ButtonCount; ++i) {
        if (!FNavBtns.Contains(TNavigationButtons(i))) continue;
        FButtons[i]->setGeometry(left, 0, each, height());
        left += each;
    }
}

void TRSNavigator::UpdateButtons() {
    const TRecordSet* rs = RecordSet();
    std::array<bool, ButtonCount> on{};
    if (rs && rs->Active() && FPerform) {
        const int count = rs->RecordCount();
        on[nbFirst] = on[nbPrior] = !rs->IsFirstRecord();
        on[nbNext] = on[nbLast] = !rs->IsLastRecord();
        if (FWrapAround) on[nbNext] = on[nbPrior] = count > 1;
        on[nbList] = count > 1;
        if (FAppending) {
            on[nbFirst] = on[nbPrior] = on[nbLast] = on[nbList] = count >= 1;
            on[nbNext] = false;
        }
        on[nbNew] = count < rs->MaxRec() && !rs->BrowseOnly();
        // Delete stays clickable on the only record, so that the record set
        // can say why it keeps it.
        on[nbDelete] = count >= 1 && !rs->BrowseOnly();
    }
    for (int i = 0; i < ButtonCount; ++i)
        FButtons[i]->setEnabled(on[i]);
}

void TRSNavigator::SetAppending(bool on) {
    FAppending = on;
    UpdateButtons();
}

void TRSNavigator::SetWrapAround(bool on) {
    FWrapAround = on;
    UpdateButtons();
}

void TRSNavigator::Click(TNavigationButtons button) {
    if (!FButtons[button]->isEnabled()) return;
    try {
        Perform(button);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    } catch (const std::exception& e) {
        MsgBox(QString::fromLocal8Bit(e.what()), {}, mb::OK | mb::IconError);
    }
}

bool TRSNavigator::ConfirmDelete(const TRecordSet& rs) {
    rs.CheckCanDelete();
    return MsgBox(rs.DelMsgText, rs.DelMsgCaption,
                  mb::OKCancel | mb::IconQuestion | mb::DefButton2) == id::OK;
}

void TRSNavigator::Perform(TNavigationButtons button) {
    TRecordSet* rs = RecordSet();
    if (!rs || !rs->Active() || !FPerform) return;
    FAction = TButtonAction(button);
    if (OnBeforeAction) OnBeforeAction(*this);
    if (FCancel) {
        FCancel = false;
        return;
    }
    switch (button) {
    case nbFirst:
        rs->FirstRec();
        break;
    case nbNext:
        rs->NextRec();
        break;
    case nbPrior:
        rs->PriorRec();
        break;
    case nbLast:
        rs->LastRec();
        break;
    case nbList:
        if (OnBtnListClick) OnBtnListClick(*this);
        break;
    case nbNew:
        rs->NewRec();
        break;
    case nbDelete:
        if (ConfirmDelete(*rs)) {
            TWaitCursor wait;
            rs->DeleteRec();
        }
        break;
    }
    if (OnAfterAction) OnAfterAction(*this);
    UpdateButtons();
}

int TRSNavigator::AltKeyButton(int key, Qt::KeyboardModifiers shift) const {
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::AltModifier)
        return -1;
    for (int i = 0; i < ButtonCount; ++i)
        if (kAltKeys[i] == key)
            return FNavBtns.Contains(TNavigationButtons(i)) && FButtons[i]->isEnabled() ? i : -1;
    return -1;
}

bool TRSNavigator::OwnsAltKey(int key, Qt::KeyboardModifiers shift) const {
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::AltModifier)
        return false;
    for (int i = 0; i < ButtonCount; ++i)
        if (kAltKeys[i] == key) return FNavBtns.Contains(TNavigationButtons(i));
    return false;
}

bool TRSNavigator::KeyDownHandler(int key, Qt::KeyboardModifiers shift) {
    const int button = AltKeyButton(key, shift);
    if (button < 0) return false;
    Click(TNavigationButtons(button));
    return true;
}

void TRSNavigator::WatchKeysOf(QWidget* window) {
    if (FKeyWindow == window) return;
    if (!FKeyWindow) qApp->installEventFilter(this);
    FKeyWindow = window;
    if (!FKeyWindow) qApp->removeEventFilter(this);
}

bool TRSNavigator::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (FKeyWindow && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == FKeyWindow) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // The navigator's keys win over a button's mnemonic: they come back as key presses.
            if (AltKeyButton(key->key(), key->modifiers()) >= 0) event->accept();
        } else if (KeyDownHandler(key->key(), key->modifiers()) ||
                   OwnsAltKey(key->key(), key->modifiers())) {
            // A disabled button's key does nothing; it must not type its letter either.
            return true;
        }
    }
    return TRecordSetControl::eventFilter(watched, event);
}
