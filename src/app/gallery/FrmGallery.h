#pragma once

#include <QList>
#include <QWidget>

class TDeluxeComboBox;
class QLabel;

// Every data-entry control on one form, with the form colours: the focused
// field light cyan, a field left invalid light red.
class TFrmGallery : public QWidget {
    Q_OBJECT

public:
    explicit TFrmGallery(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddField(QWidget* field, const QString& label, const QString& note);
    static bool IsInvalid(const QWidget* field);

    class QFormLayout* FForm = nullptr;
    QList<QWidget*> FFields;
    TDeluxeComboBox* FDepartments = nullptr;
};
