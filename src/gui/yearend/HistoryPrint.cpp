#include "gui/yearend/HistoryPrint.h"

#include "core/util/MsgBox.h"
#include "gui/widgets/WindowPrint.h"

bool PrintHistoryPage(QWidget* page, QPagedPaintDevice* device) {
    if (MsgBox(QStringLiteral("Make sure your printer is on line and loaded with paper."), {},
               mb::OKCancel | mb::IconInformation) != id::OK)
        return false;
    return PrintWindowImage(page, device);
}
