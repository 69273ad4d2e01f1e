#pragma once

#include "core/reports/ReportPage.h"

#include <QStringList>

class QWidget;

// A window's page of figures (the history windows' statement or summary)
// as a report page: every visible label and group box of page drawn where
// the window shows it, scaled to fit the paper (landscape for a wide page),
// so that it prints and saves through the report preview as a report does.
TReportDocument WindowPageDocument(QWidget* page, const QString& title);

// Shows that document modally in the report preview, titled as the window;
// inputs are the files a saved copy may not replace.
void PreviewWindowPage(QWidget* page, const QStringList& inputs);
