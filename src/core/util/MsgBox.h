#pragma once

#include "core/util/Prompt.h"

#include <QString>

// Each "~" of the system's texts is a line break (a carriage return).
QString TildeToLineBreak(const QString& text);

// The program's message box: "~" become line breaks; an empty caption is the
// application title. Returns the button pressed (id::OK, id::Cancel, ...).
int MsgBox(const QString& text, const QString& caption = {}, unsigned flags = mb::OK);
