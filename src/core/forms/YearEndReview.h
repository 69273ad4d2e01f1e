#pragma once

#include <vector>

class TDataModule;

// The review of the year-end forms before they are printed or filed: the
// W-2s are printed all at once only after each employee's was looked at, and
// the wage files are made only after both the W-2s and the W-3 were.
namespace YearEndReview {

// The counter kept with the open client: closing the W-2 window with every
// form seen, or closing the W-3 window, takes it from 0 to 1 and from any
// other value to 2.
void Raise(int& counter);
constexpr int Complete = 2;

// The forms can be printed: the payroll is posted (no computed period waits)
// and some employee has year-to-date gross wages.
bool CanPrint(const TDataModule& dm);

// Which employees' W-2s were shown since the window opened, by record.
class TSeen {
public:
    explicit TSeen(int records) : FSeen(records > 0 ? records : 0, false) {}
    void Mark(int record);
    bool All() const;

private:
    std::vector<bool> FSeen;
};

} // namespace YearEndReview
