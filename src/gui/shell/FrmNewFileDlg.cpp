#include "gui/shell/FrmNewFileDlg.h"

#include "core/shell/ClientFileCommands.h"
#include "core/util/Text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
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
    // Only what a client file name may hold can be typed or pasted.
    FName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("[A-Za-z0-9%1]*")
                .arg(QRegularExpression::escape(ClientFileCommands::NewNameSymbols))),
        FName));
    layout->addWidget(FName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(420);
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
