#pragma once

#include <QStringList>

class QLabel;
class QVBoxLayout;
class QWidget;

// The centred heading lines of the summary windows, the first one bold and
// larger; each label is named as given.
QList<QLabel*> AddHistoryHeading(QVBoxLayout* layout, QWidget* parent,
                                 const QStringList& objectNames);
