#include "gui/shell/FrmAbout.h"

#include "core/shell/Captions.h"
#include "gui/shell/ProductIcon.h"
#include "gui/widgets/ShellOpen.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The product name in large bold type over a grey shadow extruded 4 pixels.
class TExtrudedTitle : public QWidget {
public:
    TExtrudedTitle(const QString& text, QWidget* parent) : QWidget(parent), FText(text) {
        QFont f = font();
        f.setPointSize(28);
        f.setBold(true);
        setFont(f);
        const QFontMetrics m(f);
        setMinimumSize(m.horizontalAdvance(FText) + 12, m.height() + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect r = rect().adjusted(0, 0, -6, -6);
        p.setPen(QColor(0x9a9a9a));
        for (int depth = 4; depth >= 1; --depth)
            p.drawText(r.translated(depth, depth), Qt::AlignLeft | Qt::AlignVCenter, FText);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, FText);
    }

private:
    QString FText;
};

// A value of /proc/meminfo in kilobytes; -1 when absent.
qint64 MemInfoKB(const QString& name) {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+)").arg(name),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

QString TFrmAbout::BuildNumber() {
    return QStringLiteral(SALVORA_FILE_VERSION);
}

qint64 TFrmAbout::PhysicalMemoryKB() {
    return MemInfoKB(QStringLiteral("MemTotal"));
}

int TFrmAbout::MemoryLoadPct() {
    const qint64 total = PhysicalMemoryKB();
    const qint64 available = MemInfoKB(QStringLiteral("MemAvailable"));
    if (total <= 0 || available < 0) return -1;
    return int((total - available) * 100 / total);
}

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("About Salvora (Salvora)"));
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(20);
    auto* icon = new QLabel(this);
    icon->setPixmap(ProductPixmap(64));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon, 0, 0, 6, 1);
    layout->addWidget(new TExtrudedTitle(QStringLiteral("Salvora 2025"), this), 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Version %1 (64-bit)").arg(ProgramVersion), this),
                      1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Build ") + BuildNumber(), this), 2, 1, 1, 2);

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const qint64 memory = PhysicalMemoryKB();
    const int load = MemoryLoadPct();
    layout->addWidget(new QLabel(QStringLiteral("Physical Memory Available to the System:"), this),
                      3, 1);
    layout->addWidget(new QLabel(memory < 0 ? QStringLiteral("unknown")
                                            : english.toString(memory) + QStringLiteral(" KB"),
                                 this),
                      3, 2, Qt::AlignRight);
    layout->addWidget(new QLabel(QStringLiteral("Memory in Use:"), this), 4, 1);
    layout->addWidget(
        new QLabel(load < 0 ? QStringLiteral("unknown") : QString::asprintf("%d%%", load), this), 4,
        2, Qt::AlignRight);

    if (!MakerWebSite.isEmpty()) {
        auto* site = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebSite), this);
        site->setObjectName(QStringLiteral("WebSite"));
        site->setTextFormat(Qt::RichText);
        site->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(site, &QLabel::linkActivated, this, [this](const QString& link) {
            OpenWebAddress(link);
            accept();
        });
        layout->addWidget(site, 5, 1, 1, 2);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 6, 0, 1, 3);
}
