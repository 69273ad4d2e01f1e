#pragma once

#include "core/util/Prompt.h"

#include <functional>

// A message as the command line prints it: line breaks for "~" and "\r",
// without the window's "Press F1" hint (there is no F1 here).
QString CliMessageText(const QString& message);

// Boxes of the command line: every message goes to standard error; questions
// take their default button, or OK/Yes with --yes; a password is the next
// line of standard input with --password-stdin, else the entry is cancelled.
class TCliPrompt : public TPrompt {
public:
    TCliPrompt(bool answerYes, std::function<bool(QString&)> readPassword)
        : FAnswerYes(answerYes), FReadPassword(std::move(readPassword)) {}

    int ShowMessage(const QString& text, const QString& caption, unsigned flags) override;
    bool AskText(const QString& caption, const QString& prompt, QString& value,
                 bool password) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
    bool SelectFile(const TFileDialog& dialog, QString& fileName) override;

private:
    bool FAnswerYes;
    std::function<bool(QString&)> FReadPassword;
};
