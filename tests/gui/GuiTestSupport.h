#pragma once

#include "core/util/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

// A shown, active window holding the field under test and a plain edit to
// move the focus to. Boxes are answered and recorded by a scripted prompt.
template <class TField> struct TFieldForm {
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    QWidget Window;
    TField* Field;
    QLineEdit* Other;

    TFieldForm() {
        auto* layout = new QVBoxLayout(&Window);
        // First in the focus chain, so that the field starts unfocused.
        Other = new QLineEdit(&Window);
        Field = new TField(&Window);
        layout->addWidget(Field);
        layout->addWidget(Other);
        Window.show();
        Window.activateWindow();
        Active = QTest::qWaitForWindowActive(&Window) && Other->hasFocus();
    }

    bool Active = false;

    void Enter() { Field->setFocus(Qt::TabFocusReason); }
    void Leave() { Other->setFocus(Qt::TabFocusReason); }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

// With SALVORA_SHOTS naming a folder, saves a picture of the window there as
// name + ".png", to look at a window of a headless run.
inline void SaveShot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("SALVORA_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs action on the modal dialog the next statement opens (a calculator,
// a calendar), then lets that statement return. False when none opened.
template <class TDialog> class TInModal {
public:
    explicit TInModal(std::function<void(TDialog*)> action) : FAction(std::move(action)) {
        Poll(1000); // ten seconds: a slow disk may hold up the window a while
    }
    bool Ran() const { return FRan; }

private:
    void Poll(int triesLeft) {
        QTimer::singleShot(10, &FContext, [this, triesLeft] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (triesLeft > 0) Poll(triesLeft - 1);
                return;
            }
            FRan = true;
            FAction(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
    }

    QObject FContext; // cancels the polling when this goes away
    std::function<void(TDialog*)> FAction;
    bool FRan = false;
};

#ifdef SALVORA_CLI
// Runs salvora-cli; empty when it succeeded, else its command line and error.
inline QString RunCli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(SALVORA_CLI), args);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               ? QString()
               : args.join(u' ') + QStringLiteral(": ") +
                     QString::fromUtf8(p.readAllStandardError());
}
#endif
