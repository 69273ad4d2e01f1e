#pragma once

#include <QDialog>

class QListWidget;

// "Window Scaling Utility": the percentage the listed windows are shown at.
class TFrmScaling : public QDialog {
    Q_OBJECT

public:
    TFrmScaling(int scalingPct, QWidget* parent = nullptr);

    QListWidget* Choices() const { return FChoices; }
    int ScalingPct() const;

    // Runs the window; true with the new percentage after OK.
    static bool Ask(QWidget* parent, int& scalingPct);

private:
    QListWidget* FChoices;
};
