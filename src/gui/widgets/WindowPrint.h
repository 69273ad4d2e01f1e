#pragma once

class QPagedPaintDevice;
class QWidget;

// Prints what a window shows, scaled to fit one page and centred at its top.
// Without a device the default printer is used; when no printer is defined
// the user is told and nothing is printed. False when nothing was printed.
bool PrintWindowImage(QWidget* image, QPagedPaintDevice* device = nullptr);
