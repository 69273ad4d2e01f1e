#include "gui/widgets/DialogButtons.h"

#include <QBoxLayout>
#include <QPushButton>

QPushButton* NewFormButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QList<QPushButton*> AddFormButtonRow(QBoxLayout* layout, QWidget* parent,
                                     std::initializer_list<TFormButton> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QList<QPushButton*> made;
    for (const TFormButton& b : buttons) {
        made << NewFormButton(QString::fromUtf8(b.Caption), b.Name, parent);
        row->addWidget(made.back());
    }
    layout->addLayout(row);
    return made;
}

TOkCancelRow AddOkCancelRow(QBoxLayout* layout, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&Ok"), parent);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), parent);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return {row, ok, cancel};
}
