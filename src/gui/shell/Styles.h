#pragma once

#include <QPalette>
#include <QStringList>

// The program's visual styles: Qt's Fusion style with a named palette each.
namespace Styles {

// The style names in alphabetical order; "Cyan Dusk" is the default.
QStringList Names();
bool Exists(const QString& name);
// The palette of a style; the default style's for an unknown name.
QPalette PaletteOf(const QString& name);
// Makes the style active for the whole program. False (and the default style
// applied) when no style has that name.
bool Apply(const QString& name);
// The name in force after the last Apply.
QString Active();

} // namespace Styles
