#pragma once

#include <QWidget>

class QLabel;

// The small window that names a long operation (Save As, a transfer) while
// it runs. It is painted at once, since the operation keeps the event loop
// busy until it ends.
class TFrmMsgWin : public QWidget {
    Q_OBJECT

public:
    explicit TFrmMsgWin(QWidget* parent = nullptr);

    void Show(const QString& caption, const QString& text);
    void Close();

private:
    QLabel* FText;
};
