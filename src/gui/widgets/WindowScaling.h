#pragma once

class QWidget;

// Shows a window at the user's scaling percentage: below 100 its font and its
// designed size shrink by the same factor, so the layouts keep their shape.
// Call at the end of the window's constructor, once its designed size is set.
void ApplyWindowScaling(QWidget* window, int scalingPct);
