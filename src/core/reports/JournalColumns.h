#pragma once

#include "core/data/CompanyRec.h"
#include "core/reports/ReportPage.h"

#include <QString>
#include <array>
#include <vector>

class TReportCanvas;
struct TReportData;

// The landscape column layout the journals and the payroll register share:
// four left-aligned heading lines with the legend of the user deductions,
// leading text columns, then the seventeen amount columns half an inch
// apart, and a totals line under a rule.
namespace JournalColumns {

struct TAmountColumn {
    const char* Line1;
    const char* Line2;
    int Item; // the to-date item shown
    // The captions of the journal reprinted for a posted pay period.
    const char* PriorLine1;
    const char* PriorLine2;
};
constexpr std::size_t AmountCount = 17;
const std::array<TAmountColumn, AmountCount>& Amounts();

// A text column before the amounts; X is its left edge, or its right edge
// when right-aligned.
struct TLeadColumn {
    QString Line1; // may be empty: one-line caption
    QString Line2;
    double X;
    TTextAlign Align;
};

struct TLayout {
    double Left = 0.3;
    bool PriorCaptions = false;
    double FirstAmount = 2.8; // right edge of the first amount column
    std::vector<TLeadColumn> Leads;

    double AmountX(std::size_t column) const { return FirstAmount + double(column) * 0.5; }
    // An amount right-aligned in its column, kept clear of the column before.
    void PrintAmount(TReportCanvas& canvas, std::size_t column, double y, double value) const;
    double Right() const { return AmountX(AmountCount - 1); }
};

constexpr double RowStep = 0.13;
constexpr double FirstRowY = 1.8;

// Heading lines, legend and column captions of one page.
void PrintHeader(TReportCanvas& canvas, const TLayout& layout, const TCompanyRec& company,
                 const std::array<QString, 4>& lines);
// The rule under the last row (whose baseline was lastRowY) and the bold
// "Totals" line with one sum per amount column.
void PrintTotals(TReportCanvas& canvas, const TLayout& layout, double lastRowY, double size,
                 const std::array<double, AmountCount>& totals);

// One line of a journal: the texts of the lead columns and the amounts.
struct TLine {
    std::vector<QString> Leads;
    std::array<double, AmountCount> Amounts{};
};
// The lines, 48 to a page under the header, then the totals.
void PrintLines(TReportCanvas& canvas, const TLayout& layout, const TCompanyRec& company,
                const std::array<QString, 4>& heading, const std::vector<TLine>& lines,
                double rowSize);

// A whole journal: one line per employee reported in the element, 48 to a
// page, then the totals.
struct TJournal {
    std::array<QString, 4> Lines; // the heading lines
    bool CheckNumbers = false;    // the check number column, else the SSN's last digits
    bool PriorCaptions = false;   // the captions of a posted pay period's journal
    int Element = 0;
    double RowSize = 7;
};
void PrintJournal(TReportCanvas& canvas, const TReportData& data, const TJournal& journal);

} // namespace JournalColumns
