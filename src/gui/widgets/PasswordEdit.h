#pragma once

#include <QLineEdit>

// A masked entry of at most 15 password characters. Only the characters a
// password may hold, the editing keys and Ctrl+A get through; any other
// character is refused with a beep and a tip that says which are allowed.
// Nothing can be pasted, copied or dragged.
class TPasswordEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TPasswordEdit(QWidget* parent = nullptr);
    ~TPasswordEdit() override;

    // Empties the entry and Qt's undo history, which would keep the text.
    void Wipe();
    // The tip shown for the last refused character, empty after a good key.
    QString Refusal() const { return FRefusal; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString FRefusal;
};
