#include "gui/widgets/WindowPrint.h"

#include "core/util/MsgBox.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {

bool Paint(const QPixmap& pixmap, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect page = painter.viewport();
    const QSize size = pixmap.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(
        QRect(QPoint(page.left() + (page.width() - size.width()) / 2, page.top()), size), pixmap);
    return painter.end();
}

} // namespace

bool PrintWindowImage(QWidget* image, QPagedPaintDevice* device) {
    const QPixmap pixmap = image->grab();
    if (device) return Paint(pixmap, *device);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        MsgBox(QStringLiteral("No printers are defined, aborting print job."), {},
               mb::OK | mb::IconError);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(image->window()->windowTitle());
    return Paint(pixmap, printer);
}
