#pragma once

#include <QLineEdit>

// A one-character box that shows "X" when checked. Space or a click toggles
// it; no other key changes it.
class TCheckBoxEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit TCheckBoxEdit(QWidget* parent = nullptr);

    bool Checked() const { return text() == QLatin1String("X"); }
    void SetChecked(bool checked);

    QSize sizeHint() const override { return {21, 21}; }
    QSize minimumSizeHint() const override { return {21, 21}; }

Q_SIGNALS:
    void Clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};
