#pragma once

#include <QComboBox>

// The state-code box: a letter steps through the codes that begin with it;
// Backspace or Delete clears the choice when OkToDel is set.
class TStateEdit : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool OkToDel READ OkToDel WRITE SetOkToDel)

public:
    explicit TStateEdit(QWidget* parent = nullptr);

    bool OkToDel() const { return FOkToDel; }
    void SetOkToDel(bool on) { FOkToDel = on; }
    // 0-based position in the state table (the state number - 1); -1 for none.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StepLetter(QChar letter);

    QStringList FStateList;
    bool FOkToDel = true;
};
