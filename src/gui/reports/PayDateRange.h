#pragma once

#include <QGroupBox>

class QComboBox;
struct TCompanyRec;

// The "From" and "To" lists of the posted pay periods ("pay date (n)") of
// the history report windows.
class TPayDateRange : public QGroupBox {
    Q_OBJECT

public:
    TPayDateRange(const QString& caption, const TCompanyRec& company, QWidget* parent = nullptr);

    // Pay period numbers, 1-based.
    int From() const;
    int To() const;
    // Selects without raising Changed.
    void Select(int from, int to);

    QComboBox* FromList() const { return FFrom; }
    QComboBox* ToList() const { return FTo; }

Q_SIGNALS:
    // The user picked another pay period in either list.
    void Changed();

private:
    QComboBox* FFrom;
    QComboBox* FTo;
};
