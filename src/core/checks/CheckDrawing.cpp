#include "core/checks/CheckDrawing.h"

#include "core/checks/MicrFont.h"
#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/util/Validators.h"

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRuleGrey = 0xFF808080;
constexpr QRgb kBandGrey = 0xFFE8E8E8;

// Blank stock: where the blocks above the payee line stand.
constexpr double kCompanyCentre = 2.25;
constexpr double kBankCentre = 4.75;
constexpr double kNumberCentre = 7.5;
constexpr double kAdviceCentre = 6.75;
constexpr double kMicrNumberEnd = 2.7;
constexpr double kMicrStart = 2.8;
constexpr double kMicrBaseline = 3.25;

// The stub's frame and columns.
constexpr double kStubLeft = 0.5, kStubRight = 8.0, kStubDivider = 5.0;
constexpr double kTitleBand = 0.2, kTotalsBand = 0.45, kRow = 0.125;

} // namespace

namespace CheckDrawing {

void DrawBlankStock(TReportCanvas& canvas, TReportProject& project, const TBlankStockHeader& h) {
    const double o = CheckLayout::PageOffset(h.CheckPosition);
    project.ExecuteReport(CheckLayout::ArtworkPage(h.CheckPosition));
    canvas.PenColor = kBlack;

    canvas.SetFont(kArial, 10);
    canvas.SetFontStyle(false);
    canvas.PrintCenter(kNumberCentre, o + 0.75, h.CheckNumber);

    // Name and trade name in bold, then address, city line and phone.
    double y = o + 0.63;
    canvas.SetFont(kArial, 11);
    canvas.SetFontStyle(true);
    for (qsizetype i = 0; i < h.CompanyLines.size(); ++i) {
        if (i == 1) {
            if (h.CompanyLines[1].isEmpty()) continue;
            y += 0.17;
        } else if (i > 1) {
            if (i == 2) {
                canvas.SetFont(kArial, 9);
                canvas.SetFontStyle(false);
            }
            y += 0.15;
        }
        canvas.PrintCenter(kCompanyCentre, y, h.CompanyLines[i]);
    }

    canvas.SetFont(kArial, 7);
    canvas.SetFontStyle(false);
    const double bankY[] = {0.63, 0.76, 0.89, 1.17};
    for (int i = 0; i < h.BankLines.size() && i < 4; ++i)
        canvas.PrintCenter(kBankCentre, o + bankY[i], h.BankLines[i]);
}

QString MicrCheckNumberField(int chkNumPos, const QString& checkNumber) {
    if (chkNumPos != 1 || checkNumber.isEmpty()) return {};
    return Micr::OnUs + checkNumber + Micr::OnUs;
}

QString MicrMainField(int chkNumPos, const QString& routing, const QString& account,
                      const QString& checkNumber) {
    QString line = Micr::Transit + routing + Micr::Transit + u' ' + account;
    if (chkNumPos != 1 && !checkNumber.isEmpty()) line += u' ' + checkNumber;
    return line + Micr::OnUs;
}

void DrawMicrLine(TReportCanvas& canvas, int checkPosition, int chkNumPos, const QString& routing,
                  const QString& account, const QString& checkNumber) {
    const double y = CheckLayout::PageOffset(checkPosition) + kMicrBaseline;
    const QString number = MicrCheckNumberField(chkNumPos, checkNumber);
    if (!number.isEmpty()) Micr::DrawText(canvas, kMicrNumberEnd, y, number, TTextAlign::Right);
    Micr::DrawText(canvas, kMicrStart, y, MicrMainField(chkNumPos, routing, account, checkNumber),
                   TTextAlign::Left);
}

void DrawFace(TReportCanvas& canvas, const TCheckPositions& at, const TCheckFace& face,
              int checkPosition, bool blankStock) {
    canvas.PenColor = kBlack;
    const double o = CheckLayout::PageOffset(checkPosition);
    if (blankStock && face.Advice) {
        canvas.SetFont(kArial, 10);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(kAdviceCentre, o + 2.63,
                           QStringLiteral("FOR DIRECT DEPOSIT ADVICE ONLY"));
        canvas.PrintCenter(kAdviceCentre, o + 2.8, QStringLiteral("NOT NEGOTIABLE"));
        canvas.SetFont(kArial, 7.5);
        canvas.SetFontStyle(false);
        canvas.PrintXY(2, o + kMicrBaseline,
                       QStringLiteral("DEPOSIT ACCOUNT: ") + face.AdviceAccount);
        canvas.PrintXY(4.5, o + kMicrBaseline,
                       QStringLiteral("DEPOSIT AMOUNT: ") + face.AdviceAmount);
    }

    canvas.SetFont(kArial, 10);
    canvas.SetFontStyle(false);
    if (at.Payee.IsSet()) canvas.PrintXY(at.Payee.X, at.Payee.Y, face.Payee);
    if (at.NameLine.IsSet()) canvas.PrintXY(at.NameLine.X, at.NameLine.Y, face.NameLine);
    if (at.Address.IsSet()) {
        canvas.PrintXY(at.Address.X, at.Address.Y, face.Address);
        canvas.PrintXY(at.Address.X, at.Address.Y + 0.1667, face.CityLine);
        if (IsValidZip(face.ZipCode))
            canvas.PostnetBars(at.Address.X, at.Address.Y + 0.4167, face.ZipCode);
    }
    if (at.Date.IsSet()) canvas.PrintXY(at.Date.X, at.Date.Y, face.Date);
    if (face.Advice) {
        canvas.PrintXY(at.Amount.X, at.Amount.Y, QStringLiteral("***VOID***"));
        canvas.PrintXY(
            at.AmountText.X, at.AmountText.Y,
            QStringLiteral("***VOID***THIS IS NOT A CHECK***VOID***THIS IS NOT A CHECK***"));
    } else {
        canvas.PrintXY(at.Amount.X, at.Amount.Y,
                       face.Amount + (blankStock ? QStringLiteral("***") : QString()));
        canvas.PrintXY(at.AmountText.X, at.AmountText.Y, face.AmountText);
    }
}

double DrawStubHeader(TReportCanvas& canvas, double y, const TCheckStub& stub) {
    const double labelEnd[2] = {1.4, 6.65};
    double line = y;
    for (std::size_t row = 0; row < stub.Header.size(); ++row) {
        line = y + double(row) * StubLine;
        for (std::size_t side = 0; side < 2; ++side) {
            const TCheckStub::TPair& pair = stub.Header[row][side];
            canvas.SetFont(kArial, 8);
            canvas.SetFontStyle(true);
            canvas.PrintRight(labelEnd[side], line, pair.Label);
            canvas.SetFontStyle(false);
            canvas.PrintXY(labelEnd[side] + 0.05, line, pair.Value);
        }
    }
    return line;
}

void DrawStubBoxes(TReportCanvas& canvas, double top, const TCheckStub& stub) {
    const double bottom = top + StubBoxesHeight - kTotalsBand;
    canvas.PenColor = kBlack;
    canvas.PenWidth = 0.01;
    canvas.FillRect(kStubLeft, top, kStubRight, top + kTitleBand, kBandGrey);
    canvas.Rectangle(kStubLeft, top, kStubDivider, bottom);
    canvas.Rectangle(kStubDivider, top, kStubRight, bottom);
    canvas.Line(kStubLeft, top + kTitleBand, kStubRight, top + kTitleBand);
    canvas.SetFont(kArial, 8);
    canvas.SetFontStyle(true);
    canvas.PrintCenter((kStubLeft + kStubDivider) / 2, top + 0.14,
                       QStringLiteral("Rates, Hours and Earnings"));
    canvas.PrintCenter((kStubDivider + kStubRight) / 2, top + 0.14,
                       QStringLiteral("Taxes and Deductions"));

    canvas.SetFont(kArial, 7.5);
    canvas.SetFontStyle(true);
    const double head = top + 0.335;
    canvas.PrintXY(0.6, head, QStringLiteral("Description"));
    canvas.PrintRight(2.7, head, QStringLiteral("Rate"));
    canvas.PrintRight(3.35, head, QStringLiteral("Hours"));
    canvas.PrintRight(4.1, head, QStringLiteral("This Period"));
    canvas.PrintRight(4.92, head, QStringLiteral("Year-To-Date"));
    canvas.PrintXY(5.1, head, QStringLiteral("Description"));
    canvas.PrintRight(7.05, head, QStringLiteral("This Period"));
    canvas.PrintRight(7.92, head, QStringLiteral("Year-To-Date"));
    canvas.PenColor = kRuleGrey;
    canvas.Line(0.6, head + 0.04, 4.92, head + 0.04);
    canvas.Line(5.1, head + 0.04, 7.92, head + 0.04);
    canvas.PenColor = kBlack;

    canvas.SetFont(kArial, 7.5);
    canvas.SetFontStyle(false);
    double y = head + 0.16;
    for (const Statement::TStatementRow& r : stub.Earnings) {
        if (!r.Printed()) continue;
        canvas.PrintXY(0.6, y, r.Caption);
        if (r.ShowRate) canvas.PrintRight(2.7, y, FormatRateHours(r.Rate));
        if (r.ShowHours) canvas.PrintRight(3.35, y, FormatRateHours(r.Hours));
        if (r.Current != 0) canvas.PrintRight(4.1, y, FormatAmount(r.Current));
        canvas.PrintRight(4.92, y, FormatAmount(r.YearToDate));
        y += kRow;
    }
    y = head + 0.16;
    for (const Statement::TStatementRow& r : stub.Deductions) {
        if (!r.Printed()) continue;
        canvas.PrintXY(5.1, y, r.Caption);
        if (r.Current != 0) canvas.PrintRight(7.05, y, FormatAmount(r.Current));
        canvas.PrintRight(7.92, y, FormatAmount(r.YearToDate));
        y += kRow;
    }

    const double end = bottom + kTotalsBand;
    canvas.Rectangle(kStubLeft, bottom, kStubRight, end);
    const QString captions[4] = {
        QStringLiteral("Gross Pay Year-to-Date"), QStringLiteral("Gross Pay This Period"),
        QStringLiteral("Total Deductions This Period"), QStringLiteral("Net Pay This Period")};
    const double width = (kStubRight - kStubLeft) / 4;
    for (int q = 0; q < 4; ++q) {
        const double x0 = kStubLeft + q * width;
        if (q > 0) canvas.Line(x0, bottom, x0, end);
        canvas.SetFont(kArial, 7.5);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(x0 + width / 2, bottom + 0.15, captions[q]);
        if (!stub.ShowTotals) continue;
        canvas.SetFont(kArial, 10);
        canvas.SetFontStyle(false);
        canvas.PrintCenter(x0 + width / 2, bottom + 0.35,
                           FormatAmount(stub.Totals[std::size_t(q)]));
    }
}

void DrawStub(TReportCanvas& canvas, double y, const TCheckStub& stub) {
    const double last = DrawStubHeader(canvas, y, stub);
    DrawStubBoxes(canvas, last + StubGap, stub);
}

} // namespace CheckDrawing
