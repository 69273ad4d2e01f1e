#pragma once

#include "gui/widgets/RecordSetControl.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class QColor;
class QIcon;
class QKeyEvent;
class QToolButton;

enum TNavigationButtons { nbFirst, nbNext, nbPrior, nbLast, nbList, nbNew, nbDelete };
enum TButtonAction { baFirst, baNext, baPrior, baLast, baList, baNew, baDelete };

// A set of TNavigationButtons.
class TNavBtns {
public:
    constexpr TNavBtns() = default;
    constexpr TNavBtns(std::initializer_list<TNavigationButtons> buttons) {
        for (TNavigationButtons b : buttons)
            FBits |= Bit(b);
    }
    static constexpr TNavBtns All() {
        return {nbFirst, nbNext, nbPrior, nbLast, nbList, nbNew, nbDelete};
    }
    constexpr bool Contains(TNavigationButtons b) const { return (FBits & Bit(b)) != 0; }
    constexpr bool operator==(const TNavBtns&) const = default;

private:
    static constexpr unsigned Bit(TNavigationButtons b) { return 1u << unsigned(b); }
    unsigned FBits = 0;
};

// The strip of record buttons of a browsing window: first, next, prior,
// last, list, new and delete, enabled from the record set's position and
// capacity. The owner validates and stores its fields in OnBeforeAction and
// reloads them in OnAfterAction.
class TRSNavigator : public TRecordSetControl {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TRSNavigator& sender)>;

    static constexpr int ButtonCount = 7;
    static constexpr int ButtonSize = 22;

    explicit TRSNavigator(QWidget* parent = nullptr);

    TNavBtns VisibleButtons() const { return FNavBtns; }
    void SetVisibleButtons(TNavBtns buttons);
    // Next and Prior stay enabled at the ends, where the record set wraps
    // around (a walk that skips records cannot tell the last one it shows).
    bool WrapAround() const { return FWrapAround; }
    void SetWrapAround(bool on);
    // A new record is being entered that is not in the set yet: it comes
    // after every record, so First, Prior, Last and List lead back to them.
    void SetAppending(bool on);
    bool AutoPerform() const { return FPerform; }
    void SetAutoPerform(bool on);

    QString BtnHint(TNavigationButtons button) const { return FHints[button]; }
    void SetBtnHint(TNavigationButtons button, const QString& hint);
    QString BtnFirstHint() const { return FHints[nbFirst]; }
    void SetBtnFirstHint(const QString& hint) { SetBtnHint(nbFirst, hint); }
    QString BtnNextHint() const { return FHints[nbNext]; }
    void SetBtnNextHint(const QString& hint) { SetBtnHint(nbNext, hint); }
    QString BtnPriorHint() const { return FHints[nbPrior]; }
    void SetBtnPriorHint(const QString& hint) { SetBtnHint(nbPrior, hint); }
    QString BtnLastHint() const { return FHints[nbLast]; }
    void SetBtnLastHint(const QString& hint) { SetBtnHint(nbLast, hint); }
    QString BtnListHint() const { return FHints[nbList]; }
    void SetBtnListHint(const QString& hint) { SetBtnHint(nbList, hint); }
    QString BtnNewHint() const { return FHints[nbNew]; }
    void SetBtnNewHint(const QString& hint) { SetBtnHint(nbNew, hint); }
    QString BtnDeleteHint() const { return FHints[nbDelete]; }
    void SetBtnDeleteHint(const QString& hint) { SetBtnHint(nbDelete, hint); }

    // The usual hints of a window over records of one kind: "First State
    // (Alt+F)" ... "List States (Alt+I)", "New State (Alt+E)", "Delete State (Alt+D)".
    void SetHintsFor(const QString& noun, const QString& plural);

    QToolButton* Button(TNavigationButtons button) const { return FButtons[button]; }
    // The button's 16 x 16 glyph in the given colour, for buttons of the same
    // look elsewhere (a window's own first/prior/next/last).
    static QIcon ButtonGlyph(TNavigationButtons button, const QColor& ink);
    // The action in progress (or the last one); OnBeforeAction reads it.
    TButtonAction Action() const { return FAction; }

    TNotifyEvent OnBeforeAction, OnAfterAction, OnBtnListClick;

    // Owners call it after they opened or moved the record set themselves.
    void InitNavigator() { UpdateButtons(); }
    // Alt+D, E, F, I, L, N or P act as a click of that button when it is
    // visible and enabled. True when the key was taken.
    bool KeyDownHandler(int key, Qt::KeyboardModifiers shift);
    // Sees every key pressed in window first, so that the Alt keys work
    // whichever field has the focus.
    void WatchKeysOf(QWidget* window);
    // Vetoes the action from OnBeforeAction.
    void Cancel() { FCancel = true; }
    // A click on a button (nothing when it is not enabled).
    void Click(TNavigationButtons button);

protected:
    void RecordSetChanged() override { UpdateButtons(); }
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArrangeButtons();
    void UpdateButtons();
    void Perform(TNavigationButtons button);
    // The record set's delete question, after its refusal of the only record.
    static bool ConfirmDelete(const TRecordSet& rs);
    // The visible, enabled button of an Alt key, or -1.
    int AltKeyButton(int key, Qt::KeyboardModifiers shift) const;
    // The Alt key of a shown button, enabled or not.
    bool OwnsAltKey(int key, Qt::KeyboardModifiers shift) const;

    std::array<QToolButton*, ButtonCount> FButtons{};
    std::array<QString, ButtonCount> FHints;
    TNavBtns FNavBtns = TNavBtns::All();
    TButtonAction FAction = baFirst;
    bool FPerform = true;
    bool FWrapAround = false;
    bool FAppending = false;
    bool FCancel = false;
    QPointer<QWidget> FKeyWindow;
};
