#pragma once

#include <QLabel>
#include <functional>

// One task of the main window's link panel: white text on black that turns
// yellow, bold and underlined under the mouse while its command is
// available, and runs the command when clicked. An unavailable link is grey,
// keeps the arrow cursor and says why in its tooltip. Tab reaches every link;
// the one with the focus shows as under the mouse, and Enter or Space runs it.
class TTaskLink : public QLabel {
    Q_OBJECT

public:
    TTaskLink(int tag, const QString& caption, QWidget* parent = nullptr);

    int Tag() const { return FTag; }
    std::function<void()> OnClick;

    // hint: why the command is not available; empty while it is.
    void SetAvailable(bool available, const QString& hint);
    // An alert link (something overdue) is red until the mouse is over it.
    void SetAlert(bool alert);
    bool Alert() const { return FAlert; }
    bool MayAct() const { return FAvailable; }
    bool Highlighted() const { return FHighlighted; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Paint(bool highlighted);
    void Activate();

    int FTag;
    bool FAvailable = true;
    bool FHighlighted = false;
    bool FAlert = false;
};
