#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Sees a form's keys before its fields do: Enter moves to the next field and,
// when asked, Escape closes the form. One per form; the last one set wins.
class TEnterAsTab : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool EnterAsTabKey READ EnterAsTabKey WRITE SetEnterAsTabKey)
    Q_PROPERTY(bool EscapeAsClose READ EscapeAsClose WRITE SetEscapeAsClose)
    Q_PROPERTY(QWidget* ParentForm READ ParentForm WRITE SetParentForm)

public:
    explicit TEnterAsTab(QObject* parent = nullptr);

    bool EnterAsTabKey() const { return FEnterAsTabKey; }
    void SetEnterAsTabKey(bool on) { FEnterAsTabKey = on; }
    bool EscapeAsClose() const { return FEscapeAsClose; }
    void SetEscapeAsClose(bool on) { FEscapeAsClose = on; }
    QWidget* ParentForm() const { return FParentForm; }
    void SetParentForm(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusNextField();

    bool FEnterAsTabKey = true;
    bool FEscapeAsClose = false;
    QPointer<QWidget> FParentForm;
};
