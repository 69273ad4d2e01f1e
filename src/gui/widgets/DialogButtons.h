#pragma once

#include <QList>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

// A push button of a form whose Enter key moves between fields: it never
// takes Enter for itself. Found by its object name; a "BtnHelp" is also
// clicked by F1 while its window is active.
QPushButton* NewFormButton(const QString& caption, const char* name, QWidget* parent);

// A row of form buttons at the bottom right of a window, in the given order.
struct TFormButton {
    const char* Name;
    const char* Caption;
};
QList<QPushButton*> AddFormButtonRow(QBoxLayout* layout, QWidget* parent,
                                     std::initializer_list<TFormButton> buttons);

// The "&OK" (default) and "&Cancel" buttons at the bottom right of a dialog;
// further buttons may be appended to Row.
struct TOkCancelRow {
    QHBoxLayout* Row;
    QPushButton* Ok;
    QPushButton* Cancel;
};
TOkCancelRow AddOkCancelRow(QBoxLayout* layout, QWidget* parent);
