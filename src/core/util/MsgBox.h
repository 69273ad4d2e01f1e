#pragma once

#include "core/util/Prompt.h"
#include "core/util/Text.h"

#include <QString>

// The program's message box: "~" become line breaks; an empty caption is the
// application title. Returns the button pressed (id::OK, id::Cancel, ...).
int MsgBox(const QString& text, const QString& caption = {}, unsigned flags = mb::OK);
