#pragma once

#include <QLabel>
#include <functional>

// One task of the main window's link panel: white text on black that turns
// yellow, bold and underlined under the mouse while it may act, and runs its
// command when clicked.
class TTaskLink : public QLabel {
    Q_OBJECT

public:
    TTaskLink(int tag, const QString& caption, QWidget* parent = nullptr);

    int Tag() const { return FTag; }
    // Whether the link may act now (its guard) and what a click does.
    std::function<bool()> CanAct;
    std::function<void()> OnClick;

    // Links of commands that do not exist yet are greyed with a hint.
    void SetAvailable(bool available, const QString& hint);
    bool Highlighted() const { return FHighlighted; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool MayAct() const;
    void Paint(bool highlighted);

    int FTag;
    bool FAvailable = true;
    bool FHighlighted = false;
};
