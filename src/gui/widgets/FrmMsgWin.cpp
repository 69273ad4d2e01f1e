#include "gui/widgets/FrmMsgWin.h"

#include "gui/widgets/WindowScaling.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

TFrmMsgWin::TFrmMsgWin(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      FText(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmMsgWin"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    FText->setTextFormat(Qt::PlainText);
    layout->addWidget(FText);
    setMinimumWidth(360);
}

void TFrmMsgWin::Show(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    setMinimumWidth(qMax(360, TitleWidth(caption)));
    FText->setText(text);
    adjustSize();
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != this)
        move(owner->geometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Paint now: the operation that follows does not return to the event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmMsgWin::Close() {
    hide();
}
