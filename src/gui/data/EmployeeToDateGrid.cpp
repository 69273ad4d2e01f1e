#include "gui/data/EmployeeToDateGrid.h"

#include "gui/controls/DollarEdit.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "gui/data/EmployeeSections.h"
#include "core/util/Text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Item labels in record order; the user items' defaults stand where the
// company has no caption.
const char* const kItemLabels[TEmployeeToDateGrid::ItemCount] = {
    "Wages",
    "Over-Time Pay",
    "Holiday Pay",
    "Vacation Pay",
    "Sick Pay",
    "Other Wages",
    "Bonuses",
    "Tips",
    "Dependent Care Benefits",
    "Fringe Benefits",
    "Life Insurance over 50K",
    "User Earnings 1",
    "User Earnings 2",
    "User Earnings 3",
    "User Earnings 4",
    "User Earnings 5",
    "Total Gross Earnings",
    "Social Security Tax",
    "Social Security Tax on Sick Pay",
    "Federal Income Tax",
    "Medicare Tax",
    "Additional Medicare Wages",
    "Additional Medicare Tax",
    "Medicare Tax on Sick Pay",
    "State Income Tax",
    "City Income Tax",
    "State Unemployment Tax",
    "State Disability Tax",
    "Health Insurance",
    "Pension Plans",
    "User Deduction 1",
    "User Deduction 2",
    "User Deduction 3",
    "User Deduction 4",
    "User Deduction 5",
    "Total Deductions",
    "Net Pay",
    "Social Security Tax",
    "Medicare Tax",
    "FUTA Tax",
    "State Unemployment Tax",
    "State Disability Tax",
    "User Liability 1",
    "User Liability 2",
    "User Liability 3",
    "User Liability 4",
    "User Liability 5",
    "Total Employer Liabilities",
    "Allocated Tips",
    "Regular Hours Paid",
    "Regular Days Paid",
    "Over-Time Hours Paid",
    "Holiday Time Paid",
    "Vacation Time Paid",
    "Sick Time Paid",
    "Other Time Paid",
    "401(k) Plan",
    "403(b) Plan",
    "408(k)(6) Plan",
    "457(b) Plan",
    "SIMPLE IRA Plan",
    "Non-Qualified Plan",
    "Section 125/127 Plans",
    "Federal Taxable Earnings",
    "State Taxable Earnings",
    "City Taxable Earnings",
    "Social Security Earnings",
    "Medicare Earnings",
    "FUTA Earnings",
    "Third-Party Sick Pay",
    "Taxable Third-Party Sick Pay",
    "State Unemployment Earnings",
    "State Disability Earnings",
    "Employer Unemployment Earnings",
    "Employer Disability Earnings",
};

// The first item of each section after the processing information.
struct TItemRange {
    TEmployeeSections::TSection Section;
    int First;
    int Last;
};
constexpr TItemRange kRanges[] = {
    {TEmployeeSections::scEarnings, tdWages, tdGrossWages},
    {TEmployeeSections::scDeductions, tdFICATax, tdNetPay},
    {TEmployeeSections::scLiabilities, tdFICALib, tdTotalLib},
    {TEmployeeSections::scOther, tdAllocatedTip, tdDICompWages},
};

const char* const kColumnSuffixes[3] = {"_iMtd", "_iQtd", "_iYtd"};
const char* const kColumnTitles[3] = {"Month to Date", "Quarter to Date", "Year to Date"};

bool IsTime(int item) {
    return item >= tdHoursPaid && item <= tdOtherTimePaid;
}

} // namespace

TEmployeeToDateGrid::TEmployeeToDateGrid(TEmployeeSections& sections) : QObject(&sections) {
    for (const TItemRange& range : kRanges) {
        QGroupBox* box = sections.Section(range.Section);
        auto* grid = new QGridLayout;
        grid->setColumnStretch(4, 1);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(new QLabel(QLatin1String(kColumnTitles[c]), box), 0, c + 1,
                            Qt::AlignHCenter);
        for (int item = range.First; item <= range.Last; ++item) {
            const int row = item - range.First + 1;
            auto* label = new QLabel(QLatin1String(kItemLabels[item]), box);
            label->setMinimumWidth(220);
            FLabels[std::size_t(item)] = label;
            grid->addWidget(label, row, 0);
            for (int c = 0; c < 3; ++c) {
                auto* edit = new TDollarEdit(box);
                edit->setObjectName(QLatin1String(ToDateItemName(item)) +
                                    QLatin1String(kColumnSuffixes[c]));
                edit->SetDollarDigits(IsTime(item) ? 4 : 9);
                edit->SetCentDigits(IsTime(item) ? 6 : 2);
                edit->SetMinusKey(true);
                edit->setMinimumWidth(140);
                sections.Binding().Bind(edit, ToDateItemName(item), iMtd + c);
                sections.AddControl(edit);
                grid->addWidget(edit, row, c + 1);
                FEdits[std::size_t(item)][std::size_t(c)] = edit;
            }
        }
        static_cast<QVBoxLayout*>(box->layout())->addLayout(grid);
    }
}

TDollarEdit* TEmployeeToDateGrid::Edit(int item, int element) const {
    return FEdits[std::size_t(item)][std::size_t(element - iMtd)];
}

void TEmployeeToDateGrid::SetCaptions(const TCompanyRec& company) {
    for (int i = 1; i <= 5; ++i) {
        const std::pair<int, QString> captions[] = {
            {tdUserPay1 + i - 1, TrimText(company.UserEarnings[i])},
            {tdUserDeduct1 + i - 1, TrimText(company.UserDeduct[i])},
            {tdUserLib1 + i - 1, TrimText(company.UserLib[i])},
        };
        for (const auto& [item, caption] : captions) {
            FLabels[std::size_t(item)]->setText(caption.isEmpty() ? QLatin1String(kItemLabels[item])
                                                                  : caption);
            for (TDollarEdit* edit : FEdits[std::size_t(item)])
                edit->setEnabled(!caption.isEmpty());
        }
    }
}
