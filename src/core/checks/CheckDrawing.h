#pragma once

#include "core/checks/CheckLayout.h"
#include "core/reports/StatementRows.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TReportCanvas;
class TReportProject;

// The pieces every printed check is made of, drawn from ready texts so that
// real checks and the sample checks of the setup windows come out alike.

// The variable texts of a check's face.
struct TCheckFace {
    QString Payee;    // upper case
    QString NameLine; // the name above the address, upper case
    QString Address;  // upper case
    QString CityLine; // upper case
    QString ZipCode;  // POSTNET bars under the address when a valid ZIP code
    QString Date;
    QString Amount;      // "***1,234.56***"
    QString AmountText;  // the amount in words
    bool Advice = false; // a direct deposit advice: voided, without a MICR line
    QString AdviceAccount;
    QString AdviceAmount;
};

// The stub: four header lines of two label/value pairs, the earnings and the
// deduction boxes with their lines, and the totals under them.
struct TCheckStub {
    struct TPair {
        QString Label, Value;
    };
    std::array<std::array<TPair, 2>, 4> Header;
    std::vector<Statement::TStatementRow> Earnings, Deductions;
    bool ShowTotals = true;
    std::array<double, 4> Totals{};
};

namespace CheckDrawing {

// The static artwork of a blank check (the report project's page for the
// position, the project being open), its number, the company block and the
// bank block.
struct TBlankStockHeader {
    int CheckPosition = 0;
    QString CheckNumber;
    QStringList CompanyLines; // name, trade name (may be empty), address, city line, phone
    QStringList BankLines;    // name, address, city line (upper case), fractional number
};
void DrawBlankStock(TReportCanvas& canvas, TReportProject& project, const TBlankStockHeader& h);

// The MICR line of a blank check: the on-us field with the check number
// ending at x 2.7 when the number goes before the routing number, then the
// transit field and the account's on-us field from x 2.8.
QString MicrCheckNumberField(int chkNumPos, const QString& checkNumber);
QString MicrMainField(int chkNumPos, const QString& routing, const QString& account,
                      const QString& checkNumber);
void DrawMicrLine(TReportCanvas& canvas, int checkPosition, int chkNumPos, const QString& routing,
                  const QString& account, const QString& checkNumber);

// The face texts at their positions; blank stock adds "***" after the amount.
void DrawFace(TReportCanvas& canvas, const TCheckPositions& at, const TCheckFace& face,
              int checkPosition, bool blankStock);

// The stub header lines from y; returns the baseline of the last one.
double DrawStubHeader(TReportCanvas& canvas, double y, const TCheckStub& stub);
// The boxes, lines and totals of a stub from the top y.
void DrawStubBoxes(TReportCanvas& canvas, double top, const TCheckStub& stub);
void DrawStub(TReportCanvas& canvas, double y, const TCheckStub& stub);

constexpr double StubLine = 0.12;
constexpr double StubGap = 0.0625;        // from the last header line to the boxes
constexpr double StubBoxesHeight = 2.815; // boxes and totals

} // namespace CheckDrawing
