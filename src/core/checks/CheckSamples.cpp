#include "core/checks/CheckSamples.h"

#include "core/checks/CheckDrawing.h"
#include "core/checks/MicrFont.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/util/Text.h"

const QString CheckSamples::GridPage = QStringLiteral("PrinterGrid");

namespace {

const QString kSampleWords = QStringLiteral("***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100");
const QString kSampleAmount = QStringLiteral("***1,234.56");
const QString kSampleDate = QStringLiteral("01/01/2025");
const QString kSampleNumber = QStringLiteral("1234");

// Opens the project on the canvas for the run of draw, and closes it however it ends.
template <class TDraw>
void WithProject(TReportCanvas& canvas, TReportProject& project, TDraw draw) {
    project.SetEngine(&canvas);
    project.Open();
    try {
        draw();
    } catch (...) {
        project.Close();
        throw;
    }
    project.Close();
}

TCheckStub SampleStub(const char* statusLabel) {
    TCheckStub s;
    const auto row = [&](int n, const char* l1, const char* v1, const char* l2, const char* v2) {
        s.Header[std::size_t(n)] = {
            TCheckStub::TPair{QString::fromLatin1(l1), QString::fromLatin1(v1)},
            TCheckStub::TPair{QString::fromLatin1(l2), QString::fromLatin1(v2)}};
    };
    row(0, "Company Name:", "Company Name", "Pay Period:", "99/99/9999 to 99/99/9999");
    row(1, "Employee Name:", "Employee Name", "Pay Date:", "99/99/9999");
    row(2, "Social Sec. #:", "***-**-9999", "Check #:", "1234");
    row(3, "Employee #:", "999", statusLabel, "Status/Deps.");
    s.ShowTotals = false;
    return s;
}

} // namespace

namespace CheckSamples {

void PrintGrid(TReportCanvas& canvas, TReportProject& project) {
    WithProject(canvas, project, [&] { project.ExecuteReport(GridPage); });
}

void PrintLayoutTest(TReportCanvas& canvas, TReportProject& project, const TCompanyRec& c) {
    WithProject(canvas, project, [&] {
        project.ExecuteReport(GridPage);
        TCheckFace face;
        face.Payee = face.NameLine = QStringLiteral("JOHN SMITH");
        face.Address = QStringLiteral("100 JONES ST");
        face.CityLine = QStringLiteral("CITY, STATE, ZIP");
        face.Date = kSampleDate;
        face.Amount = kSampleAmount + QStringLiteral("***");
        face.AmountText = kSampleWords + QStringLiteral("***");
        const TCheckPositions at = CheckLayout::StoredPositions(c);
        // The samples stand out in bold over the grid.
        TReportCanvas bold;
        CheckDrawing::DrawFace(bold, at, face, 0, false);
        for (TReportItem item : bold.Document().Pages.front().Items) {
            item.Font.Bold = true;
            canvas.AddItem(item);
        }
        if (c.PrintStub && at.Stub.IsSet()) {
            const double last =
                CheckDrawing::DrawStubHeader(canvas, at.Stub.Y, SampleStub("Marital Status:"));
            const double top = last + CheckDrawing::StubGap;
            canvas.Rectangle(0.5, top, 8.0, top + CheckDrawing::StubBoxesHeight);
        }
    });
}

void PrintGeneratorTest(TReportCanvas& canvas, TReportProject& project, const TCompanyRec& c,
                        const QString& companyCityLine) {
    WithProject(canvas, project, [&] {
        CheckDrawing::TBlankStockHeader h;
        h.CheckPosition = c.CheckPosition;
        h.CheckNumber = kSampleNumber;
        QString address = TrimText(c.Address).toUpper();
        if (!IsBlank(c.SuiteNum))
            address += QStringLiteral(" STE ") + TrimText(c.SuiteNum).toUpper();
        h.CompanyLines = {TrimText(c.Name).toUpper(), TrimText(c.TradeName).toUpper(), address,
                          companyCityLine.toUpper(), TrimText(c.PhoneNumber)};
        h.BankLines = {TrimText(c.BankName).toUpper(), TrimText(c.BankAddress1).toUpper(),
                       TrimText(c.BankAddress2).toUpper(), TrimText(c.BankFraction)};
        CheckDrawing::DrawBlankStock(canvas, project, h);
        CheckDrawing::DrawMicrLine(canvas, c.CheckPosition, c.ChkNumPos, TrimText(c.BankRtn),
                                   TrimText(c.AccountNum), kSampleNumber);
        TCheckFace face;
        face.Payee = face.NameLine = QStringLiteral("JAMES SMITH");
        face.Address = QStringLiteral("123 ANY ST");
        face.CityLine = QStringLiteral("ANY CITY, ANY STATE 12345");
        face.Date = kSampleDate;
        face.Amount = kSampleAmount;
        face.AmountText = kSampleWords + QStringLiteral(" DOLLARS***");
        const TCheckPositions at = CheckLayout::BlankStockPositions(c.CheckPosition, c.PrintStub);
        CheckDrawing::DrawFace(canvas, at, face, c.CheckPosition, true);
        if (c.PrintStub)
            CheckDrawing::DrawStub(canvas, at.Stub.Y, SampleStub("Withholding Tax Status:"));
    });
}

} // namespace CheckSamples
