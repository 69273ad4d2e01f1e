#pragma once

#include <QString>

// The main window's caption and file panel for the open client file, or for
// none.

extern const QString ProgramVersion; // "2025.01"

struct TMainCaption {
    QString Caption;
    QString FilePanel;
};

TMainCaption NoClientFileCaption();
// companyName is the open company's name; the file path keeps its "&"
// visible in the panel.
TMainCaption ClientFileCaption(const QString& companyName, const QString& currentFileName);
