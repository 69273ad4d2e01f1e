#pragma once

class QPagedPaintDevice;
class QWidget;

// The Print button of the history windows: asks for a ready printer, then
// prints the window's statement (page) scaled to fit the paper. Without a
// device the default printer is used. False when nothing was printed.
bool PrintHistoryPage(QWidget* page, QPagedPaintDevice* device = nullptr);
