#include "gui/yearend/HistoryPrint.h"

#include "gui/reports/WindowPage.h"

void PrintHistoryPage(QWidget* page, const QStringList& inputs) {
    PreviewWindowPage(page, inputs);
}
