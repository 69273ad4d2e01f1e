#pragma once

#include "core/reports/ReportPage.h"

#include <QList>
#include <QPolygonF>
#include <QString>

class TReportCanvas;

// E-13B, the magnetic character set of the line at the foot of a check: the
// digits and the transit, amount, on-us and dash symbols. No font package
// ships it, so every character is drawn here as filled outlines, designed on
// the set's own matrix of 0.013-inch squares (seven wide, nine high) and
// placed one character every 0.125 inch, as reader-sorters expect.
//
// A MICR text holds digits, spaces and the symbol codes below; the dash of an
// account number ("-") is the dash symbol.
namespace Micr {

constexpr double Pitch = 0.125; // one character, spaces included
constexpr double Unit = 0.013;  // a square of the design matrix
constexpr int MatrixWidth = 7;
constexpr int MatrixHeight = 9;
constexpr double CharacterHeight = MatrixHeight * Unit; // digits, transit, amount

constexpr QChar Transit = u't';
constexpr QChar OnUs = u'o';
constexpr QChar Amount = u'a';
constexpr QChar Dash = u'-';

bool IsMicrCharacter(QChar c);

// A character's outlines in inches: its cell begins at x = 0 and its foot
// stands on y = 0, with y growing down the page (the outlines lie at negative
// y). Empty for a space; EPrintException for anything not in the set.
QList<QPolygonF> GlyphOutlines(QChar c);

// The width of a text in cells.
inline double TextWidth(const QString& text) {
    return double(text.size()) * Pitch;
}

// Draws a MICR text with the characters' feet on the line y: starting at x,
// or ending at x when align is Right. One polygon item per character.
void DrawText(TReportCanvas& canvas, double x, double y, const QString& text, TTextAlign align);

} // namespace Micr
