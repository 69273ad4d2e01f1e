#pragma once

#include <QStringList>

class QWidget;

// The Print button of the history windows: the window's statement (page)
// in the report preview, which prints it and saves it as PDF, HTML or a
// snapshot. inputs are the client's files, which a saved copy may not replace.
void PrintHistoryPage(QWidget* page, const QStringList& inputs);
