#include "gui/widgets/DialogPrompt.h"

#include "gui/widgets/FrmMsgWin.h"
#include "gui/widgets/WindowScaling.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct TButton {
    QMessageBox::StandardButton Button;
    int Answer;
};

QList<TButton> ButtonsOf(unsigned flags) {
    using B = QMessageBox;
    switch (flags & mb::ButtonMask) {
    case mb::OKCancel:
        return {{B::Ok, id::OK}, {B::Cancel, id::Cancel}};
    case mb::AbortRetryIgnore:
        return {{B::Abort, id::Abort}, {B::Retry, id::Retry}, {B::Ignore, id::Ignore}};
    case mb::YesNoCancel:
        return {{B::Yes, id::Yes}, {B::No, id::No}, {B::Cancel, id::Cancel}};
    case mb::YesNo:
        return {{B::Yes, id::Yes}, {B::No, id::No}};
    case mb::RetryCancel:
        return {{B::Retry, id::Retry}, {B::Cancel, id::Cancel}};
    default:
        return {{B::Ok, id::OK}};
    }
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & mb::IconMask) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconWarning:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

TDialogPrompt::TDialogPrompt() = default;
TDialogPrompt::~TDialogPrompt() = default;

int TDialogPrompt::ShowMessage(const QString& text, const QString& caption, unsigned flags) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(IconOf(flags), caption, shown, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // A message that breaks its own lines is shown as written: the box would
    // otherwise wrap at its own narrow width and break each line a second time.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label && grid && shown.contains(u'\n')) {
        int widest = 0;
        for (const QString& line : shown.split(u'\n'))
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
        constexpr int kIconAndMargins = 100, kWidest = 900;
        grid->addItem(new QSpacerItem(qMin(widest + kIconAndMargins, kWidest), 0), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    const QList<TButton> buttons = ButtonsOf(flags);
    for (const TButton& b : buttons)
        box.addButton(b.Button);
    const qsizetype defaultIndex = (flags & mb::DefButtonMask) >> 8;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].Button);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const TButton& b : buttons)
        if (b.Button == pressed) return b.Answer;
    return DefaultAnswer(flags);
}

bool TDialogPrompt::AskText(const QString& caption, const QString& prompt, QString& value,
                            bool password) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(value);
    // Wide enough for the whole caption: it names the client.
    dialog.setMinimumWidth(TitleWidth(caption));
    if (dialog.exec() != QDialog::Accepted) return false;
    value = dialog.textValue();
    return true;
}

bool TDialogPrompt::SelectFolder(const QString& caption, QString& folder) {
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    if (chosen.isEmpty()) return false;
    folder = chosen;
    return true;
}

bool TDialogPrompt::SelectFile(const TFileDialog& dialog, QString& fileName) {
    QFileDialog picker(QApplication::activeWindow(), dialog.Caption, dialog.Folder, dialog.Filter);
    picker.setAcceptMode(dialog.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    picker.setFileMode(dialog.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The commands ask about replacing a file themselves, in their own words.
    picker.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.FileName.isEmpty()) picker.selectFile(dialog.FileName);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) return false;
    fileName = picker.selectedFiles().constFirst();
    return true;
}

void TDialogPrompt::BeginWait() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TDialogPrompt::EndWait() {
    QApplication::restoreOverrideCursor();
}

void TDialogPrompt::ShowStatus(const QString& caption, const QString& text) {
    FMsgWin = std::make_unique<TFrmMsgWin>();
    FMsgWin->Show(caption, text);
}

void TDialogPrompt::HideStatus() {
    if (FMsgWin) FMsgWin->Close();
    FMsgWin.reset();
}
