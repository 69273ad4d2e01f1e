#include "gui/shell/ProductIcon.h"

#include <QPainter>
#include <QPainterPath>

QPixmap ProductPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.16, s * 0.16);
    p.fillPath(sheet, QColor(0x1d7f93));
    p.setPen(QPen(QColor(255, 255, 255, 70), qMax(1.0, s / 32)));
    for (int line = 1; line < 5; ++line) {
        const qreal y = s * (0.18 + 0.16 * line);
        p.drawLine(QPointF(s * 0.16, y), QPointF(s * 0.84, y));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(int(s * 0.66));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("S"));
    return pixmap;
}

QIcon ProductIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ProductPixmap(size));
    return icon;
}
