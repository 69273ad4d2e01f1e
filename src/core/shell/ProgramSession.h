#pragma once

#include "core/shell/ProgramPaths.h"
#include "core/shell/RecentFiles.h"

#include <QString>

class TSettings;

// The program-wide settings between start and exit. Changes made while the
// program runs are kept here and written to the settings only at exit.
class TProgramSession {
public:
    TProgramSession(TSettings& settings, const TProgramPaths& paths);

    // Builds the folder tree, creates the missing settings keys with their
    // defaults and reads the settings and the recent-files list.
    void Start();

    // Writes the recent-files list, the payment addresses, the scaling and
    // the style back, and removes what a web update left in the program
    // folder. The client file set must be closed first, so that its file is
    // already in the list. False when the settings could not be written.
    bool Exit();

    const TProgramPaths& Paths() const { return FPaths; }
    TRecentFiles& RecentFiles() { return FRecentFiles; }
    const TRecentFiles& RecentFiles() const { return FRecentFiles; }

    QString FederalPaymentURL;
    QString StatePaymentURL;
    int ScalingPct = 0;
    QString StyleName;
    bool ShowSplash = false;
    // A client file to reopen once the main window is shown again.
    QString PendingFileName;

private:
    TSettings& FSettings;
    TProgramPaths FPaths;
    TRecentFiles FRecentFiles;
};
