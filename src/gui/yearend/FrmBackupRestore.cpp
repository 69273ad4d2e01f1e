#include "gui/yearend/FrmBackupRestore.h"

#include "core/storage/Settings.h"
#include "core/util/Exceptions.h"
#include "core/util/Files.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/widgets/DialogButtons.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmBackupRestore::TFrmBackupRestore(const BackupRestore::TDialogText& text,
                                     const QString& browseCaption, const QString& blankRefusal,
                                     const QString& clientFile, const QString& path,
                                     QWidget* parent)
    : QDialog(parent), FClientFile(clientFile), FBlankRefusal(blankRefusal),
      FBrowseCaption(browseCaption) {
    setWindowTitle(text.Caption);
    auto* layout = new QVBoxLayout(this);

    auto* client = new QGroupBox(QStringLiteral(" Current Client: "), this);
    auto* clientLayout = new QGridLayout(client);
    auto* message = new QLabel(text.Message, client);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    clientLayout->addWidget(message, 0, 0, 1, 2);
    const QFileInfo info(clientFile);
    // Plain text without a buddy: an "&" in the name shows as itself.
    FFileName = new QLabel(info.fileName(), client);
    FFileName->setObjectName(QStringLiteral("FileName"));
    FFileName->setTextFormat(Qt::PlainText);
    FLocation = new QLabel(QDir::toNativeSeparators(info.path()), client);
    FLocation->setObjectName(QStringLiteral("Location"));
    FLocation->setTextFormat(Qt::PlainText);
    clientLayout->addWidget(new QLabel(QStringLiteral("File name:"), client), 1, 0);
    clientLayout->addWidget(FFileName, 1, 1);
    clientLayout->addWidget(new QLabel(QStringLiteral("Location:"), client), 2, 0);
    clientLayout->addWidget(FLocation, 2, 1);
    clientLayout->setColumnStretch(1, 1);
    layout->addWidget(client);

    auto* folder = new QGroupBox(text.FolderGroup, this);
    auto* folderLayout = new QHBoxLayout(folder);
    FPath = new QLineEdit(path, folder);
    FPath->setObjectName(QStringLiteral("Path"));
    FBtnBrowse = NewFormButton(QStringLiteral("&Browse"), "BtnBrowse", folder);
    folderLayout->addWidget(FPath, 1);
    folderLayout->addWidget(FBtnBrowse);
    layout->addWidget(folder);

    const TOkCancelRow buttons = AddOkCancelRow(layout, this);
    FBtnOk = buttons.Ok;
    FBtnCancel = buttons.Cancel;
    setMinimumWidth(460);

    connect(FBtnBrowse, &QPushButton::clicked, this, [this] {
        QString chosen = FPath->text();
        if (SelectFolder(FBrowseCaption, chosen)) FPath->setText(chosen);
    });
    connect(FBtnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmBackupRestore::FolderRefusal(const QString& folder) const {
    if (IsBlank(folder)) return FBlankRefusal;
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder \"%1\" does not exist.~Connect the drive that holds it, "
                              "or choose another folder with Browse.")
            .arg(QDir::toNativeSeparators(folder));
    return {};
}

void TFrmBackupRestore::OkClick() {
    const QString refusal = FolderRefusal(FPath->text().trimmed());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    MsgBox(refusal, {}, mb::OK | mb::IconWarning);
    FPath->setFocus();
    FPath->selectAll();
}

bool TFrmBackupRestore::Confirmed() const {
    return result() == QDialog::Accepted && !IsBlank(FPath->text());
}

bool TFrmBackupRestore::Run(TDataModule& dm, TSettings& settings, const QString& noticeText,
                            bool (*copy)(TDataModule& dm, const QString& folder),
                            const TCopyNotice& notice) {
    if (exec() != QDialog::Accepted || !Confirmed()) return false;
    const QString folder = FPath->text().trimmed();
    BackupRestore::StorePath(settings, folder);
    bool done = false;
    try {
        const std::unique_ptr<QObject> shown = notice ? notice(noticeText + folder) : nullptr;
        done = copy(dm, folder);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
    return done;
}
