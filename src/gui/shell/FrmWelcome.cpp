#include "gui/shell/FrmWelcome.h"

#include "core/shell/Captions.h"
#include "gui/shell/ProductIcon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

TFrmWelcome::TFrmWelcome(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmWelcome"));
    setStyleSheet(QStringLiteral("TFrmWelcome { background: #12262c; border: 1px solid #1d7f93; }"
                                 "QLabel { color: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(32, 28, 40, 28);
    layout->setSpacing(24);
    auto* icon = new QLabel(this);
    icon->setPixmap(ProductPixmap(96));
    layout->addWidget(icon);
    auto* text = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Salvora 2025"), this);
    QFont big = name->font();
    big.setPointSize(26);
    big.setBold(true);
    name->setFont(big);
    text->addWidget(name);
    text->addWidget(new QLabel(QStringLiteral("Version ") + ProgramVersion, this));
    layout->addLayout(text);
}

void TFrmWelcome::ShowFor(int ms) {
    TFrmWelcome splash;
    splash.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    splash.show();
    splash.repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QElapsedTimer waited;
    waited.start();
    // The start waits on purpose; the window keeps painting meanwhile.
    while (waited.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        QThread::msleep(20);
    }
    splash.close();
}
