#pragma once

#include <QDialog>

class QLineEdit;

// "New Company/Employer Payroll File": asks for the name of a new client.
class TFrmNewFileDlg : public QDialog {
    Q_OBJECT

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
