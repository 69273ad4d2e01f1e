#pragma once

#include <QDialog>
#include <QPointer>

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
    // Shows the window in front and usable: while a modal window runs, the
    // help window is lent to it (a window outside it could not be used until
    // it closed) and comes back to its own parent when that window closes.
    void Present();
    int Topic() const { return FTopic; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(QWidget* parent);

    QPointer<QWidget> FHome;
    QPointer<QWidget> FHost;
    QString FProgramFolder;
    QTextBrowser* FBrowser;
    int FTopic = 0;
};
