#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the HTML pages in the program folder's "help" folder,
// one page per topic number ("help/2.html"), topic 1 being the contents.
class TFrmHelp : public QDialog {
    Q_OBJECT

public:
    TFrmHelp(const QString& programFolder, QWidget* parent = nullptr);

    static QString PageOf(const QString& programFolder, int topic);
    static bool HasTopic(const QString& programFolder, int topic);

    // Shows a topic; false (and the contents shown) when it has no page.
    bool ShowTopic(int topic);
    // Shows a page of the help folder by file name; false (and the contents
    // shown) when there is none.
    bool ShowPage(const QString& fileName);
    QTextBrowser* Browser() const { return FBrowser; }
    int Topic() const { return FTopic; }

private:
    QString FProgramFolder;
    QTextBrowser* FBrowser;
    int FTopic = 0;
};
