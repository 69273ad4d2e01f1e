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

// The job's captions and orientation. Landscape reports keep theirs whatever
// the shared setting says; so do reports that ask to keep their own.
void Describe(TReportSystem& rs, const QString& job, const QString& preview, bool landscape,
              TSettings* settings, bool keepOwnOrientation) {
    rs.PrinterTitle = job;
    rs.TitlePreview = preview;
    rs.Landscape = landscape;
    rs.ApplySharedPrinterSetup(settings, !keepOwnOrientation);
}

void Describe(TReportSystem& rs, const QString& job, bool landscape, TSettings* settings) {
    Describe(rs, job, job + QStringLiteral(" Preview"), landscape, settings, landscape);
}

} // namespace

void PeriodReportSystem::Configure(TReportSystem& rs, const TReportData& data,
                                   const TReportRequest& request, TSettings* settings) {
    const int kind = request.Kind;
    const QString stem = ReportKinds::CaptionStem(kind);
    const bool journal = ReportKinds::IsJournal(kind);
    if (kind == rkRoster)
        Describe(rs, QStringLiteral("Employee Roster"), false, settings);
    else if (kind == rkState)
        Describe(rs, QStringLiteral("State Report"),
                 QStringLiteral("State Unemployment and Disability Tax Report Preview"), false,
                 settings, false);
    else
        Describe(rs,
                 journal                             ? QStringLiteral("Payroll Journal")
                 : ReportKinds::IsDepartmental(kind) ? QStringLiteral("Departmental Report")
                                                     : QStringLiteral("To Date Report"),
                 stem + QStringLiteral(" Preview"), journal, settings, journal);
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
    Describe(rs, QStringLiteral("Employee Labels"),
             QStringLiteral("Employee Labels Preview (Avery 5160)"), false, settings, true);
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
    Describe(rs, QStringLiteral("Payroll Reconciliation Report"),
             QStringLiteral("Payroll Register Report Preview"), true, settings, true);
    const TReportData* d = &data;
    rs.OnPrint = [d, range](TReportCanvas& canvas) { PrintPayrollRegister(canvas, *d, range); };
}

void PeriodReportSystem::ConfigureCustomPeriod(TReportSystem& rs, const TReportData& data,
                                               const TCustomPeriodRequest& request,
                                               TSettings* settings) {
    Describe(rs,
             request.Journal ? QStringLiteral("Custom Period Payroll Report Journal")
                             : QStringLiteral("Custom Period Payroll Report"),
             request.Journal, settings);
    const TReportData* d = &data;
    rs.OnPrint = [d, request](TReportCanvas& canvas) {
        PrintCustomPeriodReport(canvas, *d, request);
    };
}

void PeriodReportSystem::ConfigurePrior(TReportSystem& rs, const TReportData& data,
                                        const TPriorRequest& request, TReportProject* project,
                                        TSettings* settings) {
    const bool journal = request.Layout == TPriorLayout::Journal;
    Describe(rs,
             journal ? QStringLiteral("Employee Payroll Journal")
                     : QStringLiteral("Prior Earnings Statement"),
             journal, settings);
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
    Describe(rs,
             request.Journal ? QStringLiteral("Employee Payroll Journal")
                             : QStringLiteral("Employee Earnings Statement"),
             request.Journal, settings);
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
                           QStringLiteral("Click Open (Ctrl+O) to load a saved report."));
    };
}
