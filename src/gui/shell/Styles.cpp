#include "gui/shell/Styles.h"

#include "core/storage/Settings.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace Styles {

namespace {

// A style's colours: window and its text, entry fields, buttons, selection,
// links. Disabled text is derived from the window colours.
struct TStyleColors {
    const char* Name;
    QRgb Window, WindowText, Base, AlternateBase, Text, Button, ButtonText, Highlight,
        HighlightedText, Link;
};

const TStyleColors kStyles[] = {
    {"Amber Ledger", 0xf3ead8, 0x2b2116, 0xfffdf7, 0xf6efe0, 0x2b2116, 0xe8dcc2, 0x2b2116, 0xb86e12,
     0xffffff, 0x8a4b00},
    {"Classic Grey", 0xefefef, 0x000000, 0xffffff, 0xf7f7f7, 0x000000, 0xe3e3e3, 0x000000, 0x3071c4,
     0xffffff, 0x0b57b0},
    {"Cyan Dusk", 0xdde9ec, 0x12262c, 0xffffff, 0xeef5f7, 0x12262c, 0xc9dde2, 0x12262c, 0x1d7f93,
     0xffffff, 0x0b6477},
    {"Evergreen", 0xe1ebe1, 0x15261a, 0xffffff, 0xeff5ef, 0x15261a, 0xcbdccb, 0x15261a, 0x2e7d46,
     0xffffff, 0x1f6a36},
    {"Midnight Slate", 0x2d3238, 0xe6e9ec, 0x1f2327, 0x2a2f34, 0xe6e9ec, 0x3a4047, 0xe6e9ec,
     0x3f8fb0, 0xffffff, 0x7cc4e0},
};

const TStyleColors& Find(const QString& name) {
    for (const TStyleColors& s : kStyles)
        if (name.compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) return s;
    for (const TStyleColors& s : kStyles)
        if (TSettings::DefaultStyleName == QLatin1String(s.Name)) return s;
    return kStyles[0];
}

QColor Mix(QRgb a, QRgb b) {
    const QColor x(a), y(b);
    return QColor((x.red() + y.red()) / 2, (x.green() + y.green()) / 2, (x.blue() + y.blue()) / 2);
}

QString gActive;

} // namespace

QStringList Names() {
    QStringList names;
    for (const TStyleColors& s : kStyles)
        names << QString::fromLatin1(s.Name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool Exists(const QString& name) {
    for (const TStyleColors& s : kStyles)
        if (name.compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QPalette PaletteOf(const QString& name) {
    const TStyleColors& s = Find(name);
    QPalette p;
    p.setColor(QPalette::Window, QColor(s.Window));
    p.setColor(QPalette::WindowText, QColor(s.WindowText));
    p.setColor(QPalette::Base, QColor(s.Base));
    p.setColor(QPalette::AlternateBase, QColor(s.AlternateBase));
    p.setColor(QPalette::Text, QColor(s.Text));
    p.setColor(QPalette::Button, QColor(s.Button));
    p.setColor(QPalette::ButtonText, QColor(s.ButtonText));
    p.setColor(QPalette::Highlight, QColor(s.Highlight));
    p.setColor(QPalette::HighlightedText, QColor(s.HighlightedText));
    p.setColor(QPalette::Link, QColor(s.Link));
    p.setColor(QPalette::ToolTipBase, QColor(s.Base));
    p.setColor(QPalette::ToolTipText, QColor(s.Text));
    p.setColor(QPalette::PlaceholderText, Mix(s.Text, s.Base));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, Mix(s.WindowText, s.Window));
    // A field that cannot be typed into does not look like one.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(s.Window));
    return p;
}

bool Apply(const QString& name) {
    const bool known = Exists(name);
    const TStyleColors& s = Find(name);
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(PaletteOf(QString::fromLatin1(s.Name)));
    gActive = QString::fromLatin1(s.Name);
    return known;
}

QString Active() {
    return gActive;
}

} // namespace Styles
