#include "gui/widgets/DialogButtons.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

QPushButton* NewFormButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // F1 anywhere in the window asks for the same help as the button.
    if (qstrcmp(name, "BtnHelp") == 0) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), button);
        QObject::connect(f1, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled()) button->click();
        });
    }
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
    auto* ok = new QPushButton(QStringLiteral("&OK"), parent);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), parent);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    return {row, ok, cancel};
}
