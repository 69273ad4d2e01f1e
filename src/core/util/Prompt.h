#pragma once

#include <QString>
#include <QStringList>

// Buttons, icons and answers of a message box, with the values of the
// platform message box the program was designed on.
namespace mb {
enum Flags : unsigned {
    OK = 0x0,
    OKCancel = 0x1,
    AbortRetryIgnore = 0x2,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    RetryCancel = 0x5,
    ButtonMask = 0xF,

    IconError = 0x10,
    IconQuestion = 0x20,
    IconWarning = 0x30,
    IconInformation = 0x40,
    IconMask = 0xF0,

    DefButton1 = 0x000,
    DefButton2 = 0x100,
    DefButton3 = 0x200,
    DefButtonMask = 0xF00,
};
} // namespace mb

namespace id {
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

// The answer a box gives when nobody presses a button: its default button.
int DefaultAnswer(unsigned flags);

// What a file picker shows: an open dialog, or a save dialog that leaves the
// question about replacing a file to the command that asked.
struct TFileDialog {
    QString Caption;
    QString Folder;   // where it starts
    QString FileName; // the name it proposes
    QString Filter;   // "*.P25"
    bool Save = false;
};

// Every message box, question, picker and wait cursor of the program goes
// through one prompt. The desktop program installs one made of dialogs; the
// command line and the tests install scripted ones, so every command runs
// headless.
class TPrompt {
public:
    virtual ~TPrompt() = default;

    // Shows text (line breaks already applied) and returns the button pressed.
    virtual int ShowMessage(const QString& text, const QString& caption, unsigned flags) = 0;
    // Asks for a line of text; false when cancelled. Password entries are masked.
    virtual bool AskText(const QString& caption, const QString& prompt, QString& value,
                         bool password) = 0;
    // Picks an existing folder; false when cancelled.
    virtual bool SelectFolder(const QString& caption, QString& folder) = 0;
    // Picks a file to open or a name to save under; false when cancelled.
    virtual bool SelectFile(const TFileDialog& dialog, QString& fileName) = 0;
    virtual void BeginWait() {}
    virtual void EndWait() {}
    // A small window naming a long operation while it runs.
    virtual void ShowStatus(const QString& caption, const QString& text) {
        (void)caption;
        (void)text;
    }
    virtual void HideStatus() {}
};

// The prompt in force. Never null: without an installed prompt a scripted one
// that answers every box with its default button is used.
TPrompt& Prompt();
// Installs a prompt (not owned) and returns the previous one; nullptr restores the default.
TPrompt* SetPrompt(TPrompt* prompt);

// The program's name, used as the caption of boxes that have none.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Shows the wait cursor for the life of the object.
class TWaitCursor {
public:
    TWaitCursor() { Prompt().BeginWait(); }
    ~TWaitCursor() { Prompt().EndWait(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Shows the message window for the life of the object.
class TStatusWindow {
public:
    TStatusWindow(const QString& caption, const QString& text) {
        Prompt().ShowStatus(caption, text);
    }
    ~TStatusWindow() { Prompt().HideStatus(); }
    TStatusWindow(const TStatusWindow&) = delete;
    TStatusWindow& operator=(const TStatusWindow&) = delete;
};

// A prompt that answers from a queue (then with each box's default button, or
// with OK/Yes when AnswerYes is set) and records every box it was shown.
class TScriptedPrompt : public TPrompt {
public:
    struct TShownBox {
        QString Text;
        QString Caption;
        unsigned Flags;
    };

    int ShowMessage(const QString& text, const QString& caption, unsigned flags) override;
    bool AskText(const QString& caption, const QString& prompt, QString& value,
                 bool password) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
    bool SelectFile(const TFileDialog& dialog, QString& fileName) override;
    void BeginWait() override { ++WaitDepth; }
    void EndWait() override { --WaitDepth; }
    void ShowStatus(const QString& caption, const QString& text) override;
    void HideStatus() override { --StatusDepth; }

    QList<int> Answers;        // next box answers, front first
    QStringList TextAnswers;   // next AskText answers; an empty queue cancels
    QStringList FolderAnswers; // next SelectFolder answers; an empty queue cancels
    QStringList FileAnswers;   // next SelectFile answers; an empty queue cancels
    bool AnswerYes = false;    // with an empty queue: OK/Yes instead of the default button
    QList<TShownBox> Shown;
    QStringList Asked;              // prompts of AskText, in order
    QList<TFileDialog> FileDialogs; // pickers shown, in order
    QStringList Statuses;           // message window texts, in order
    int WaitDepth = 0;
    int StatusDepth = 0;
};

// Installs a prompt for the life of the object (tests, commands).
class TPromptScope {
public:
    explicit TPromptScope(TPrompt& prompt) : FPrevious(SetPrompt(&prompt)) {}
    ~TPromptScope() { SetPrompt(FPrevious); }
    TPromptScope(const TPromptScope&) = delete;
    TPromptScope& operator=(const TPromptScope&) = delete;

private:
    TPrompt* FPrevious;
};
