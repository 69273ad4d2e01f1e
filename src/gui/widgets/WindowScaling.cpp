#include "gui/widgets/WindowScaling.h"

#include "core/shell/StartupRules.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

void ApplyWindowScaling(QWidget* window, int scalingPct) {
    const double factor = ScalingFactor(scalingPct);
    if (factor >= 1.0) return;
    QFont font = window->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
    window->setFont(font);
    window->resize(window->size() * factor);
}

int TitleWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    return qMin(QFontMetrics(font).horizontalAdvance(title) + 220, 1000);
}
