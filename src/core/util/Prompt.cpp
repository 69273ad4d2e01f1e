#include "core/util/Prompt.h"

namespace {
TScriptedPrompt& DefaultPrompt() {
    static TScriptedPrompt prompt;
    return prompt;
}
TPrompt* gPrompt = nullptr;
QString gApplicationTitle = QStringLiteral("Salvora 2025");

int YesAnswer(unsigned flags) {
    switch (flags & mb::ButtonMask) {
    case mb::YesNoCancel:
    case mb::YesNo:
        return id::Yes;
    case mb::AbortRetryIgnore:
    case mb::RetryCancel:
        return id::Retry;
    default:
        return id::OK;
    }
}
} // namespace

int DefaultAnswer(unsigned flags) {
    static const int buttons[][3] = {
        {id::OK, id::OK, id::OK},            // OK
        {id::OK, id::Cancel, id::Cancel},    // OKCancel
        {id::Abort, id::Retry, id::Ignore},  // AbortRetryIgnore
        {id::Yes, id::No, id::Cancel},       // YesNoCancel
        {id::Yes, id::No, id::No},           // YesNo
        {id::Retry, id::Cancel, id::Cancel}, // RetryCancel
    };
    unsigned kind = flags & mb::ButtonMask;
    if (kind > 5) kind = 0;
    unsigned def = (flags & mb::DefButtonMask) >> 8;
    if (def > 2) def = 0;
    return buttons[kind][def];
}

TPrompt& Prompt() {
    return gPrompt ? *gPrompt : DefaultPrompt();
}

TPrompt* SetPrompt(TPrompt* prompt) {
    TPrompt* previous = gPrompt;
    gPrompt = prompt;
    return previous;
}

QString ApplicationTitle() {
    return gApplicationTitle;
}
void SetApplicationTitle(const QString& title) {
    gApplicationTitle = title;
}

int TScriptedPrompt::ShowMessage(const QString& text, const QString& caption, unsigned flags) {
    Shown.append({text, caption, flags});
    if (!Answers.isEmpty()) return Answers.takeFirst();
    return AnswerYes ? YesAnswer(flags) : DefaultAnswer(flags);
}

bool TScriptedPrompt::AskText(const QString&, const QString& prompt, QString& value, bool) {
    Asked.append(prompt);
    if (TextAnswers.isEmpty()) return false;
    value = TextAnswers.takeFirst();
    return true;
}

bool TScriptedPrompt::SelectFolder(const QString&, QString& folder) {
    if (FolderAnswers.isEmpty()) return false;
    folder = FolderAnswers.takeFirst();
    return true;
}

bool TScriptedPrompt::SelectFile(const TFileDialog& dialog, QString& fileName) {
    FileDialogs.append(dialog);
    if (FileAnswers.isEmpty()) return false;
    fileName = FileAnswers.takeFirst();
    return true;
}

void TScriptedPrompt::ShowStatus(const QString&, const QString& text) {
    Statuses.append(text);
    ++StatusDepth;
}
