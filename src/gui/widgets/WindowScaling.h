#pragma once

class QString;
class QWidget;

// Shows a window at the user's scaling percentage: below 100 its font and its
// designed size shrink by the same factor, so the layouts keep their shape.
// Call at the end of the window's constructor, once its designed size is set.
void ApplyWindowScaling(QWidget* window, int scalingPct);

// The width a window needs for its whole title and the title bar's buttons,
// as window managers draw titles: bold and larger than the application's font.
int TitleWidth(const QString& title);
