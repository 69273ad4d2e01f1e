#pragma once

#include <QDialog>

class QTreeWidget;

// The designated codes of box 12 with their descriptions, to pick one from.
class TFrmIRSBox12Codes : public QDialog {
    Q_OBJECT

public:
    explicit TFrmIRSBox12Codes(QWidget* parent = nullptr);

    // The chosen line (0-based, in the codes' order), or -1.
    int Selected() const { return FSelected; }
    QTreeWidget* List() const { return FList; }

    // The code picked in a dialog, or an empty text when cancelled.
    static QString Choose(QWidget* parent);

    void OkClick();

private:
    QTreeWidget* FList;
    int FSelected = -1;
};
