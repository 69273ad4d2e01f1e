#include "gui/yearend/HistoryHeading.h"

#include <QLabel>
#include <QVBoxLayout>

QList<QLabel*> AddHistoryHeading(QVBoxLayout* layout, QWidget* parent,
                                 const QStringList& objectNames) {
    QList<QLabel*> labels;
    for (const QString& name : objectNames) {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignHCenter);
        if (labels.isEmpty()) {
            QFont font = label->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.3);
            label->setFont(font);
        }
        layout->addWidget(label);
        labels << label;
    }
    return labels;
}
