#pragma once

class QLineEdit;
class QString;

// The width a line edit needs to show sample whole: text, margins and frame.
int FieldWidthFor(const QLineEdit* edit, const QString& sample);
// The width for chars characters of a field. Each takes the room of a digit
// at least (wider than the font's average), so that a full number, right-
// aligned or not, never loses its first digit.
int FieldWidthForChars(const QLineEdit* edit, int chars);
