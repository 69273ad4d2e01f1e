#pragma once

#include "core/util/Prompt.h"

#include <memory>

class TFrmMsgWin;

// Boxes, questions and pickers as Qt dialogs.
class TDialogPrompt : public TPrompt {
public:
    TDialogPrompt();
    ~TDialogPrompt() override;

    int ShowMessage(const QString& text, const QString& caption, unsigned flags) override;
    bool AskText(const QString& caption, const QString& prompt, QString& value,
                 bool password) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
    bool SelectFile(const TFileDialog& dialog, QString& fileName) override;
    void BeginWait() override;
    void EndWait() override;
    void ShowStatus(const QString& caption, const QString& text) override;
    void HideStatus() override;

private:
    std::unique_ptr<TFrmMsgWin> FMsgWin;
};
