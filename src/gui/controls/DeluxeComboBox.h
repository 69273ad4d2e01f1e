#pragma once

#include "gui/controls/FieldFocus.h"

#include <QComboBox>

// An editable combo box that completes typed text from its items, adds a new
// entry when left, and keeps its items in a text file, one a line.
class TDeluxeComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(bool AddText READ AddText WRITE SetAddText)

public:
    explicit TDeluxeComboBox(QWidget* parent = nullptr);

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    bool AddText() const { return FAddText; }
    void SetAddText(bool on) { FAddText = on; }

    // Replaces the items by the lines of FileName (none when it is missing);
    // nothing when FileName is blank.
    void LoadItems();
    // Writes the items to FileName when it is set and there is an item.
    // Raises EInOutError when the file cannot be written.
    void SaveItems();
    // A text that is not blank and not yet an item goes first in the list.
    void AddOrMoveItem(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Complete(const QString& text);

    QString FFileName;
    bool FAddText = true;
    bool FComboBoxDel = false;
    bool FCompleting = false;
    TFieldFocus FFocus;
};
