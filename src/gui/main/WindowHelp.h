#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>

class QWidget;

// The help page of each window without a Help button of its own, by the
// window's object name: F1 there opens it, as F1 opens the page of a window
// that has the button.
struct TWindowHelp {
    const char* Window;
    const char* Page; // a file of the help folder
};
std::span<const TWindowHelp> WindowHelpPages();
// The page of window (or of the dialog holding it); empty when it has none.
QString WindowHelpPage(const QWidget* window);

// Watches the application's key presses: F1 that no window's own shortcut
// took opens the page of the active window.
class TWindowHelpKeys : public QObject {
public:
    TWindowHelpKeys(std::function<void(const QString& page)> show, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& page)> FShow;
};
