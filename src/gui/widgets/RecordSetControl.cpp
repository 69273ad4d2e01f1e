#include "gui/widgets/RecordSetControl.h"

TRecordSetControl::TRecordSetControl(QWidget* parent) : QWidget(parent) {}

void TRecordSetControl::SetRecordSet(TRecordSet* recordSet) {
    if (recordSet == FRecordSet) return;
    FRecordSet = recordSet;
    RecordSetChanged();
}
