#pragma once

#include <QDialog>

class QLineEdit;

// "New Company/Employer Payroll File": asks for the name of a new client. A
// name with characters a file name cannot hold is not taken as typed: the
// user is told which and may take the name without them or edit it.
class TFrmNewFileDlg : public QDialog {
    Q_OBJECT

public Q_SLOTS:
    void accept() override;

public:
    explicit TFrmNewFileDlg(QWidget* parent = nullptr);

    QLineEdit* NameEdit() const { return FName; }
    // The name entered; empty after Cancel or a blank entry.
    QString FileName() const;

    // Runs the dialog; false when cancelled or left blank.
    static bool Ask(QWidget* parent, QString& name);

private:
    QLineEdit* FName;
};
