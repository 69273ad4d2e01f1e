#include "cli/CliPrompt.h"

#include <QRegularExpression>
#include <cstdio>

QString CliMessageText(const QString& message) {
    static const QRegularExpression hint(QStringLiteral("[\\r~]?Press F1 for help[^\\r~]*"));
    QString text = message;
    text.remove(hint);
    return text.replace(u'\r', u'\n').replace(u'~', u'\n');
}

int TCliPrompt::ShowMessage(const QString& text, const QString&, unsigned flags) {
    std::fprintf(stderr, "%s\n", qPrintable(CliMessageText(text)));
    std::fflush(stderr);
    if (!FAnswerYes) return DefaultAnswer(flags);
    switch (flags & mb::ButtonMask) {
    case mb::YesNo:
    case mb::YesNoCancel:
        return id::Yes;
    case mb::RetryCancel:
    case mb::AbortRetryIgnore:
        return id::Retry;
    default:
        return id::OK;
    }
}

bool TCliPrompt::AskText(const QString& caption, const QString&, QString& value, bool password) {
    if (password && FReadPassword && FReadPassword(value)) return true;
    if (password)
        std::fprintf(stderr,
                     "%s has a file password: give it on standard input with "
                     "--password-stdin.\n",
                     qPrintable(caption));
    return false;
}

bool TCliPrompt::SelectFolder(const QString&, QString&) {
    return false;
}

// Files are named by the command's arguments; there is nothing to pick.
bool TCliPrompt::SelectFile(const TFileDialog&, QString&) {
    return false;
}
