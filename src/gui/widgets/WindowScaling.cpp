#include "gui/widgets/WindowScaling.h"

#include "core/shell/StartupRules.h"

#include <QFont>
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
