#pragma once

#include <QList>
#include <QStringList>

class QBoxLayout;
class QRadioButton;
class QWidget;

// A titled box of radio buttons, one under the other, the first checked;
// the box is added to layout and the buttons are returned in caption order.
QList<QRadioButton*> AddRadioGroup(QBoxLayout* layout, QWidget* parent, const QString& title,
                                   const QStringList& captions);
