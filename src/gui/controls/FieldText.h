#pragma once

#include <QString>

// What the user entered in an edit: trimmed, and empty when a masked edit
// left empty holds only its separators ("  /  /    ", "   -  -    ").
QString EntryText(const QString& text);
