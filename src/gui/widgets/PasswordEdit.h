#pragma once

#include <QLineEdit>

// A masked entry of at most 15 password characters. Only the characters a
// password may hold, Backspace and Enter get through; every other key is
// swallowed, and nothing can be pasted, copied or dragged.
class TPasswordEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TPasswordEdit(QWidget* parent = nullptr);
    ~TPasswordEdit() override;

    // Empties the entry and Qt's undo history, which would keep the text.
    void Wipe();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
