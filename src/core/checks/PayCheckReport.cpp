#include "core/checks/PayCheckReport.h"

#include "core/checks/CheckGenerator.h"
#include "core/checks/MicrFont.h"
#include "core/payroll/Cycle.h"
#include "core/reports/CurPayrollReport.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"
#include "core/storage/EmployeeWalk.h"
#include "core/util/AmountToWords.h"
#include "core/util/Exceptions.h"
#include "core/util/Text.h"
#include "core/util/Validators.h"

using namespace Statement;

namespace {

QString Upper(const QString& s) {
    return TrimText(s).toUpper();
}

QString CheckNumberText(int number) {
    return number > 0 ? QString::number(number) : QString();
}

} // namespace

TPayCheckReport::TPayCheckReport(const TDataModule& dm) : FDm(dm) {}

void TPayCheckReport::Configure(TReportSystem& rs) {
    rs.PrinterTitle = QStringLiteral("Payroll Check Report");
    rs.TitlePreview = QStringLiteral("Payroll Check Preview");
    rs.Landscape = false;
    rs.ApplySharedPrinterSetup(Settings);
    rs.OnPrint = [this](TReportCanvas& canvas) { Print(canvas); };
}

QString TPayCheckReport::StarredAmount(double amount) {
    return QStringLiteral("***") + FormatAmount(amount);
}

QString TPayCheckReport::WrittenAmount(double netPay, bool generateChk) {
    QString text = QStringLiteral("***") + AmountToWords(netPay).trimmed();
    if (generateChk) text += QStringLiteral(" DOLLARS");
    return (text + QStringLiteral("***")).toUpper();
}

QString TPayCheckReport::MaskedAccount(const QString& account) {
    QString s = TrimText(account);
    int keep = 4;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        if (!s[i].isDigit()) continue;
        if (keep > 0)
            --keep;
        else
            s[i] = u'X';
    }
    return s;
}

std::vector<TEmployeeRec> TPayCheckReport::EmployeesToPrint() const {
    std::vector<TEmployeeRec> all = EmployeeSnapshot(FDm);
    std::vector<TEmployeeRec> paid;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (Record > 0 && int(i) + 1 != Record) continue;
        if (IsProcessedEmployee(all[i])) paid.push_back(all[i]);
    }
    return paid;
}

TCheckFace TPayCheckReport::FaceOf(const TEmployeeRec& e) const {
    const TCompanyRec& c = FDm.CompanyRec;
    TCheckFace f;
    f.Payee = Upper(e.FullName);
    f.NameLine = Upper(e.FullName);
    f.Address = Upper(e.Address);
    f.CityLine = Upper(e.CityStateZip);
    f.ZipCode = TrimText(e.ZipCode);
    f.Date = TrimText(c.PayDate);
    const double net = Cur(e, tdNetPay);
    f.Amount = StarredAmount(net);
    f.AmountText = WrittenAmount(net, c.GenerateChk);
    f.Advice = c.GenerateChk && DirectDepositAdvice && e.DirDeposit;
    f.AdviceAccount = MaskedAccount(e.BankAcctNum);
    f.AdviceAmount = StarredAmount(net);
    return f;
}

TCheckStub TPayCheckReport::StubOf(const TEmployeeRec& e) const {
    const TCompanyRec& c = FDm.CompanyRec;
    const QString status = e.Married ? QStringLiteral("Married")
                           : e.HOH   ? QStringLiteral("HOH")
                                     : QStringLiteral("Single");
    TCheckStub s;
    const auto row = [&](int n, const char* left, const QString& leftValue, const char* right,
                         const QString& rightValue) {
        s.Header[std::size_t(n)] = {TCheckStub::TPair{QString::fromLatin1(left), leftValue},
                                    TCheckStub::TPair{QString::fromLatin1(right), rightValue}};
    };
    row(0, "Company Name:", TrimText(c.Name) + u' ' + TrimText(c.TradeName),
        "Pay Period:", TrimText(c.PayDateFrom) + QStringLiteral(" to ") + TrimText(c.PayDateTo));
    row(1, "Employee Name:", TrimText(e.FullName), "Pay Date:", TrimText(c.PayDate));
    row(2, "Social Sec. #:", MaskSSN(e.SocSecNum), "Check #:", CheckNumberText(e.CheckNumber));
    row(3, "Employee #:", QString::asprintf("%.3d", int(e.EmployeeNum)), "Tax Withholding Status:",
        QStringLiteral("%1/Deps. = %2").arg(status).arg(int(e.FedWithAllow)));
    s.Earnings = EarningsRows(e, c);
    s.Deductions = DeductionRows(e, c, TRowCaptions::Stub);
    s.Totals = {GrossYtd(e, c), Cur(e, tdGrossWages), Cur(e, tdTotalDeduct), Cur(e, tdNetPay)};
    return s;
}

CheckDrawing::TBlankStockHeader TPayCheckReport::HeaderOf(const QString& checkNumber) const {
    const TCompanyRec& c = FDm.CompanyRec;
    CheckDrawing::TBlankStockHeader h;
    h.CheckPosition = c.CheckPosition;
    h.CheckNumber = checkNumber;
    QString address = Upper(c.Address);
    if (!IsBlank(c.SuiteNum)) address += QStringLiteral(" STE ") + Upper(c.SuiteNum);
    h.CompanyLines = {Upper(c.Name), Upper(c.TradeName), address, Upper(FDm.CompanyCityLine),
                      TrimText(c.PhoneNumber)};
    h.BankLines = {Upper(c.BankName), Upper(c.BankAddress1), Upper(c.BankAddress2),
                   TrimText(c.BankFraction)};
    return h;
}

void TPayCheckReport::Print(TReportCanvas& canvas) {
    const TCompanyRec& c = FDm.CompanyRec;
    const bool blank = c.GenerateChk;
    if (blank) {
        // A letter in these fields would print as a MICR symbol.
        if (!IsValidBankRouting(c.BankRtn) || !IsValidAccountNumber(c.AccountNum))
            throw EPrintException(QStringLiteral(
                "The bank routing transit number or account number of the check generator is "
                "invalid.~Correct it in Tools, Check Generator."));
        if (!Project) throw EPrintException(QStringLiteral("The report project is not available."));
        Project->SetEngine(&canvas);
        Project->Open();
    }
    const TCheckPositions at = CheckLayout::PositionsFor(c);
    try {
        const std::vector<TEmployeeRec> paid = EmployeesToPrint();
        for (std::size_t i = 0; i < paid.size(); ++i) {
            if (i > 0) canvas.NewPage();
            PrintCheck(canvas, paid[i], at);
        }
    } catch (...) {
        if (blank) Project->Close();
        throw;
    }
    if (blank) Project->Close();
}

void TPayCheckReport::PrintCheck(TReportCanvas& canvas, const TEmployeeRec& e,
                                 const TCheckPositions& at) {
    const TCompanyRec& c = FDm.CompanyRec;
    const TCheckFace face = FaceOf(e);
    const QString number = CheckNumberText(e.CheckNumber);
    if (c.GenerateChk) {
        CheckDrawing::DrawBlankStock(canvas, *Project, HeaderOf(number));
        if (!face.Advice)
            CheckDrawing::DrawMicrLine(canvas, c.CheckPosition, c.ChkNumPos, TrimText(c.BankRtn),
                                       TrimText(c.AccountNum), number);
    }
    CheckDrawing::DrawFace(canvas, at, face, c.CheckPosition, c.GenerateChk);
    if (at.PrintStub && at.Stub.IsSet()) CheckDrawing::DrawStub(canvas, at.Stub.Y, StubOf(e));
}
