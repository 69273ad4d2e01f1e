#pragma once

#include <QWidget>

class TRecordSet;

// A control that serves one record set (not owned).
class TRecordSetControl : public QWidget {
    Q_OBJECT

public:
    explicit TRecordSetControl(QWidget* parent = nullptr);

    TRecordSet* RecordSet() const { return FRecordSet; }
    void SetRecordSet(TRecordSet* recordSet);

protected:
    // The record set was replaced.
    virtual void RecordSetChanged() {}

private:
    TRecordSet* FRecordSet = nullptr;
};
