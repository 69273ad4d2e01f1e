#include "gui/shell/FrmNewFileDlg.h"

#include "core/shell/ClientFileCommands.h"
#include "core/util/MsgBox.h"
#include "core/util/Text.h"
#include "gui/widgets/WindowScaling.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFrmNewFileDlg::TFrmNewFileDlg(QWidget* parent) : QDialog(parent), FName(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmNewFileDlg"));
    setWindowTitle(QStringLiteral("New Company/Employer Payroll File"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(
        QStringLiteral("Enter the name of the Company/Employer file to be created"), this);
    label->setBuddy(FName);
    layout->addWidget(label);
    FName->setObjectName(QStringLiteral("Name"));
    FName->setMaxLength(ClientFileCommands::MaxNewNameLength);
    layout->addWidget(FName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(qMax(420, TitleWidth(windowTitle())));
}

void TFrmNewFileDlg::accept() {
    const QString typed = FName->text();
    const QString refusal = ClientFileCommands::NameRefusal(typed);
    if (IsBlank(typed) || refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    const QString kept = ClientFileCommands::WithoutRefusedChars(typed);
    if (!IsBlank(kept) && ClientFileCommands::IsValidNewName(kept) &&
        MsgBox(refusal + QStringLiteral("~~Create the client file \"%1\" instead?").arg(kept), {},
               mb::YesNo | mb::IconQuestion) == id::Yes) {
        FName->setText(kept);
        QDialog::accept();
        return;
    }
    if (IsBlank(kept)) MsgBox(refusal, {}, mb::OK | mb::IconError);
    FName->setFocus();
    FName->selectAll();
}

QString TFrmNewFileDlg::FileName() const {
    return result() == QDialog::Accepted && !IsBlank(FName->text()) ? FName->text() : QString();
}

bool TFrmNewFileDlg::Ask(QWidget* parent, QString& name) {
    TFrmNewFileDlg dialog(parent);
    dialog.exec();
    name = dialog.FileName();
    return !name.isEmpty();
}
