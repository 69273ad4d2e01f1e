#include "core/reports/PeriodReportSystem.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/LabelsReport.h"
#include "core/reports/PeriodReports.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportSystem.h"
#include "core/reports/RosterReport.h"
#include "core/reports/StateReport.h"
#include "core/util/Exceptions.h"

namespace {

bool Blank(const TReportCanvas& canvas) {
    for (const TReportPage& page : canvas.Document().Pages)
        if (!page.Items.empty()) return false;
    return true;
}

} // namespace

void PeriodReportSystem::Configure(TReportSystem& rs, const TReportData& data,
                                   const TReportRequest& request, TSettings* settings) {
    const int kind = request.Kind;
    const QString stem = ReportKinds::CaptionStem(kind);
    if (kind == rkRoster) {
        rs.TitlePreview = QStringLiteral("Employee Roster Preview");
        rs.PrinterTitle = QStringLiteral("Employee Roster");
    } else if (kind == rkState) {
        rs.TitlePreview = QStringLiteral("State Unemployment and Disability Tax Report Preview");
        rs.PrinterTitle = QStringLiteral("State Report");
    } else {
        rs.TitlePreview = stem + QStringLiteral(" Preview");
        rs.PrinterTitle = ReportKinds::IsJournal(kind) ? QStringLiteral("Payroll Journal")
                          : ReportKinds::IsDepartmental(kind)
                              ? QStringLiteral("Departmental Report")
                              : QStringLiteral("To Date Report");
    }
    const bool journal = ReportKinds::IsJournal(kind);
    rs.Landscape = journal;
    rs.ApplySharedPrinterSetup(settings, !journal);
    const TReportData* d = &data;
    rs.OnPrint = [d, request](TReportCanvas& canvas) {
        const int k = request.Kind;
        if (k == rkRoster)
            PrintRosterReport(canvas, *d, request);
        else if (k == rkState)
            PrintStateReport(canvas, *d, request);
        else if (ReportKinds::IsDetailed(k))
            PrintDetailedReport(canvas, *d, request);
        else if (ReportKinds::IsJournal(k))
            PrintJournalReport(canvas, *d, request);
        else if (ReportKinds::IsDepartmental(k))
            PrintDepartmentalReport(canvas, *d, request);
        else
            throw EPrintException(QStringLiteral("Unknown report kind %1.").arg(k));
        if (Blank(canvas))
            throw EPrintException(
                k == rkRoster
                    ? QStringLiteral("The client file has no employees.~Nothing was printed.")
                    : QStringLiteral("No employee was paid in this period.~Nothing was printed."));
    };
}

void PeriodReportSystem::ConfigureLabels(TReportSystem& rs, const TReportData& data,
                                         TSettings* settings) {
    rs.TitlePreview = QStringLiteral("Employee Labels Preview (Avery 5160)");
    rs.PrinterTitle = QStringLiteral("Employee Labels");
    rs.Landscape = false;
    rs.ApplySharedPrinterSetup(settings, false);
    const TReportData* d = &data;
    rs.OnPrint = [d](TReportCanvas& canvas) {
        PrintEmployeeLabels(canvas, *d);
        if (Blank(canvas))
            throw EPrintException(
                QStringLiteral("The client file has no employees.~Nothing was printed."));
    };
}

void PeriodReportSystem::ConfigureRegister(TReportSystem& rs, const TReportData& data,
                                           const THistoryRange& range, TSettings* settings) {
    rs.TitlePreview = QStringLiteral("Payroll Register Report Preview");
    rs.PrinterTitle = QStringLiteral("Payroll Reconciliation Report");
    rs.Landscape = true;
    rs.ApplySharedPrinterSetup(settings, false);
    const TReportData* d = &data;
    rs.OnPrint = [d, range](TReportCanvas& canvas) { PrintPayrollRegister(canvas, *d, range); };
}

void PeriodReportSystem::ConfigureCustomPeriod(TReportSystem& rs, const TReportData& data,
                                               const TCustomPeriodRequest& request,
                                               TSettings* settings) {
    rs.TitlePreview = request.Journal
                          ? QStringLiteral("Custom Period Payroll Report Journal Preview")
                          : QStringLiteral("Custom Period Payroll Report Preview");
    rs.PrinterTitle = request.Journal ? QStringLiteral("Custom Period Payroll Report Journal")
                                      : QStringLiteral("Custom Period Payroll Report");
    rs.Landscape = request.Journal;
    rs.ApplySharedPrinterSetup(settings, !request.Journal);
    const TReportData* d = &data;
    rs.OnPrint = [d, request](TReportCanvas& canvas) {
        PrintCustomPeriodReport(canvas, *d, request);
    };
}

void PeriodReportSystem::ConfigurePrior(TReportSystem& rs, const TReportData& data,
                                        const TPriorRequest& request, TReportProject* project,
                                        TSettings* settings) {
    const bool journal = request.Layout == TPriorLayout::Journal;
    rs.TitlePreview = journal ? QStringLiteral("Employee Payroll Journal Preview")
                              : QStringLiteral("Prior Earnings Statement Preview");
    rs.PrinterTitle = journal ? QStringLiteral("Employee Payroll Journal")
                              : QStringLiteral("Prior Earnings Statement");
    rs.Landscape = journal;
    rs.ApplySharedPrinterSetup(settings, !journal);
    const TReportData* d = &data;
    rs.OnPrint = [d, request, project](TReportCanvas& canvas) {
        if (request.Layout == TPriorLayout::Journal) {
            PrintPriorJournal(canvas, *d, request.PayPeriod);
            return;
        }
        TCurPayrollReport report(*d, request.PayPeriod);
        report.Condensed = request.Layout == TPriorLayout::Condensed;
        report.Project = project;
        report.Print(canvas);
    };
}

void PeriodReportSystem::ConfigureIndividual(TReportSystem& rs, const TReportData& data,
                                             const TIndividualRequest& request,
                                             TSettings* settings) {
    rs.TitlePreview = request.Journal ? QStringLiteral("Employee Payroll Journal Preview")
                                      : QStringLiteral("Employee Earnings Statement Preview");
    rs.PrinterTitle = request.Journal ? QStringLiteral("Employee Payroll Journal")
                                      : QStringLiteral("Employee Earnings Statement");
    rs.Landscape = request.Journal;
    rs.ApplySharedPrinterSetup(settings, !request.Journal);
    const TReportData* d = &data;
    rs.OnPrint = [d, request](TReportCanvas& canvas) {
        const QString refusal = IndividualRefusal(*d, request);
        if (!refusal.isEmpty()) throw EPrintException(refusal);
        if (request.Journal) {
            PrintIndividualJournal(canvas, *d, request);
            return;
        }
        TCurPayrollReport::Individual(*d, request.Employee, request.Range.To).Print(canvas);
    };
}

void PeriodReportSystem::ConfigureTaxLiability(TReportSystem& rs, const TReportData& data,
                                               const THistoryRange& range, TSettings* settings) {
    rs.TitlePreview = QStringLiteral("Tax Liability Preview");
    rs.PrinterTitle = QStringLiteral("Tax Liability Report");
    rs.Landscape = false;
    rs.ApplySharedPrinterSetup(settings, true);
    const TReportData* d = &data;
    rs.OnPrint = [d, range](TReportCanvas& canvas) { PrintTaxLiabilityReport(canvas, *d, range); };
}

void PeriodReportSystem::ConfigureSavedReports(TReportSystem& rs) {
    rs.TitlePreview = QStringLiteral("Saved Reports Preview");
    rs.PrinterTitle = QStringLiteral("Saved Reports");
    rs.PreviewWidth = 800;
    rs.PreviewHeight = 600;
    rs.OnPrint = [](TReportCanvas& canvas) {
        canvas.SetFont(QStringLiteral("Arial"), 16);
        canvas.SetFontStyle(true);
        canvas.PrintCenter(4.25, 3.0,
                           QStringLiteral("Click on the file folder icon to load a saved report."));
    };
}
