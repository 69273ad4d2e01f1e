#pragma once

#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/forms/FormFigures.h"

#include <QJsonObject>
#include <QStringList>
#include <array>
#include <vector>

class TDataModule;

// Form W-2, the employee's wage and tax statement: the wage and tax boxes
// from the year-to-date totals, the entries only the W-2 needs (control
// number, boxes 12, 13 and 14, a second state and local line) kept with the
// employee.
namespace FormW2 {

// The 30 codes box 12 accepts, in the IRS's order.
const QStringList& Box12Codes();
// Each code's description, in the same order.
const QStringList& Box12Descriptions();
bool IsBox12Code(const QString& code);
// The codes of elective deferrals and designated Roth contributions, which
// the W-3 totals in its box 12a.
bool IsDeferralCode(const QString& code);

struct TCodeLine {
    QString Code; // or a box 14 description
    TCents Amount = 0;
};
struct TStateLine {
    QString State, StateId;
    TCents Wages = 0, Tax = 0;
};
struct TLocalLine {
    QString Name;
    TCents Wages = 0, Tax = 0;
};

struct TForm {
    int EmployeeNum = 0;
    QString Ssn;                         // box a
    QString FirstName, LastName, Suffix; // box e ("Pat Q", "Smith", "Jr")
    QString Address, CityLine;           // box f
    QString Control;                     // box d
    std::array<TCents, 12> Box{};        // boxes 1..11 by number (9 stays 0)
    std::array<TCodeLine, 4> Box12;      // a..d
    bool Statutory = false, Retirement = false, SickPay = false; // box 13
    std::array<TCodeLine, 3> Box14;
    std::array<TStateLine, 2> States; // boxes 15-17, two lines
    std::array<TLocalLine, 2> Locals; // boxes 18-20, two lines

    // Every employee with a wage or tax box above zero gets a form, and the
    // same set makes the W-3 and the wage file.
    bool Issued() const;
    QJsonObject ToJson() const;
};

TForm Of(const TEmployeeRec& employee, const TCompanyRec& company);

// The W-2 entries' problems in the window's order (box 12 codes and
// amounts, box 14 descriptions and amounts); field names as the window's.
std::vector<TFormProblem> Validate(const TEmployeeRec& employee);

// The forms of every employee who gets one: in record order, or in the
// order of the employee name list (the SSA's copy).
std::vector<TForm> Forms(const TDataModule& dm, bool byName = false);

} // namespace FormW2
