#pragma once

#include "util/Prompt.h"

// Boxes, questions and pickers as Qt dialogs.
class TDialogPrompt : public TPrompt {
public:
    int ShowMessage(const QString& text, const QString& caption, unsigned flags) override;
    bool AskText(const QString& caption, const QString& prompt, QString& value,
                 bool password) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
    void BeginWait() override;
    void EndWait() override;
};
