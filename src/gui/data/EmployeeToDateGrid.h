#pragma once

#include <QObject>
#include <array>

class QLabel;
class QWidget;
struct TCompanyRec;
class TDollarEdit;
class TEmployeeSections;

// The month-, quarter- and year-to-date columns of the 75 to-date items, one
// row per item, in the earnings, deductions, liabilities and other sections
// of the employee window. The edits are named after the item and the column
// ("Wages_iMtd") and bound like any other field.
class TEmployeeToDateGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int ItemCount = 75;

    explicit TEmployeeToDateGrid(TEmployeeSections& sections);

    // The user-item rows take the company's captions; a row without one
    // cannot be edited.
    void SetCaptions(const TCompanyRec& company);
    QLabel* Label(int item) const { return FLabels[std::size_t(item)]; }
    TDollarEdit* Edit(int item, int element) const;
    // The last field of the form.
    TDollarEdit* LastEdit() const { return Edit(ItemCount - 1, 3); }

private:
    std::array<QLabel*, ItemCount> FLabels{};
    std::array<std::array<TDollarEdit*, 3>, ItemCount> FEdits{};
};
