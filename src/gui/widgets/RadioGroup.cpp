#include "gui/widgets/RadioGroup.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

QList<QRadioButton*> AddRadioGroup(QBoxLayout* layout, QWidget* parent, const QString& title,
                                   const QStringList& captions) {
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    QList<QRadioButton*> buttons;
    for (const QString& caption : captions) {
        buttons << new QRadioButton(caption, group);
        column->addWidget(buttons.back());
    }
    // The choices stay together at the top when a neighbouring group is taller.
    column->addStretch();
    if (!buttons.isEmpty()) buttons.front()->setChecked(true);
    layout->addWidget(group);
    return buttons;
}
