#pragma once

#include <QWidget>

// The splash window shown for a second at start: product name, version and icon.
class TFrmWelcome : public QWidget {
    Q_OBJECT

public:
    explicit TFrmWelcome(QWidget* parent = nullptr);

    // Shows the window, paints it, waits `ms` milliseconds and closes it.
    static void ShowFor(int ms);
};
