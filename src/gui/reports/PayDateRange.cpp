#include "gui/reports/PayDateRange.h"

#include "core/data/CompanyRec.h"
#include "core/yearend/HistorySums.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

#include <algorithm>

TPayDateRange::TPayDateRange(const QString& caption, const TCompanyRec& company, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* form = new QFormLayout(this);
    FFrom = new QComboBox(this);
    FFrom->setObjectName(QStringLiteral("PayDateFrom"));
    FTo = new QComboBox(this);
    FTo->setObjectName(QStringLiteral("PayDateTo"));
    for (int k = 1; k <= company.PayPeriodCount; ++k) {
        const QString entry = HistorySums::PeriodEntry(company, k);
        FFrom->addItem(entry);
        FTo->addItem(entry);
    }
    form->addRow(QStringLiteral("From"), FFrom);
    form->addRow(QStringLiteral("To"), FTo);
    Select(1, company.PayPeriodCount);
    for (QComboBox* list : {FFrom, FTo})
        connect(list, &QComboBox::currentIndexChanged, this, &TPayDateRange::Changed);
}

int TPayDateRange::From() const {
    return FFrom->currentIndex() + 1;
}

int TPayDateRange::To() const {
    return FTo->currentIndex() + 1;
}

void TPayDateRange::Select(int from, int to) {
    const QSignalBlocker quietFrom(FFrom), quietTo(FTo);
    FFrom->setCurrentIndex(std::clamp(from, 1, std::max(1, FFrom->count())) - 1);
    FTo->setCurrentIndex(std::clamp(to, 1, std::max(1, FTo->count())) - 1);
}
