#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// The state-code box: two letters typed in quick succession choose the code
// they spell; a letter on its own (or typed again) steps through the codes
// that begin with it. A code that does not exist is refused with a beep and
// a tip at the box. Backspace or Delete clears the choice when OkToDel is set.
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
    // The last refusal shown ("NQ is not a state code."), empty after a good choice.
    QString Refusal() const { return FRefusal; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TypeLetter(QChar letter);
    // False when no code begins with the letter.
    bool StepLetter(QChar letter);
    void Refuse(const QString& typed);

    QStringList FStateList;
    QString FTyped;
    QElapsedTimer FTypedAt;
    int FBeforeTyping = -1;
    QString FRefusal;
    bool FOkToDel = true;
};
