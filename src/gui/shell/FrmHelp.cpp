#include "gui/shell/FrmHelp.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

TFrmHelp::TFrmHelp(const QString& programFolder, QWidget* parent)
    : QDialog(parent), FHome(parent), FProgramFolder(programFolder),
      FBrowser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Salvora 2025 Help"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addStretch();
    layout->addLayout(bar);
    FBrowser->setObjectName(QStringLiteral("Browser"));
    FBrowser->setOpenExternalLinks(true);
    FBrowser->setSearchPaths({programFolder + QStringLiteral("help")});
    layout->addWidget(FBrowser);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(1); });
    connect(back, &QPushButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, FBrowser, &QTextBrowser::forward);
    connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    resize(720, 600);
}

QString TFrmHelp::PageOf(const QString& programFolder, int topic) {
    return programFolder + QStringLiteral("help/%1.html").arg(topic);
}

bool TFrmHelp::HasTopic(const QString& programFolder, int topic) {
    return QFileInfo::exists(PageOf(programFolder, topic));
}

bool TFrmHelp::ShowTopic(int topic) {
    const bool found = HasTopic(FProgramFolder, topic);
    FTopic = found ? topic : 1;
    FBrowser->setSource(QUrl::fromLocalFile(PageOf(FProgramFolder, FTopic)));
    return found;
}

bool TFrmHelp::ShowPage(const QString& fileName) {
    const QString page = FProgramFolder + QStringLiteral("help/") + QFileInfo(fileName).fileName();
    if (!QFileInfo::exists(page)) {
        ShowTopic(1);
        return false;
    }
    FTopic = 0;
    FBrowser->setSource(QUrl::fromLocalFile(page));
    return true;
}

void TFrmHelp::Present() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* host = modal && modal != this ? modal : FHome.data();
    if (host && host != parentWidget()) {
        if (FHost) FHost->removeEventFilter(this);
        FHost = host != FHome ? host : nullptr;
        if (FHost) FHost->installEventFilter(this);
        MoveTo(host);
    }
    show();
    raise();
    activateWindow();
}

void TFrmHelp::MoveTo(QWidget* parent) {
    const QRect frame = geometry();
    setParent(parent, windowFlags());
    setGeometry(frame);
}

bool TFrmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FHost && event->type() == QEvent::Hide) {
        // The window it was lent to closes; it would take the help with it.
        FHost->removeEventFilter(this);
        FHost = nullptr;
        const bool shown = isVisible();
        MoveTo(FHome);
        if (shown) QTimer::singleShot(0, this, [this] { Present(); });
    }
    return QDialog::eventFilter(watched, event);
}
