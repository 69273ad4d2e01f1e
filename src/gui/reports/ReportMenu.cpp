#include "gui/reports/ReportMenu.h"

#include "core/reports/CurPayrollReport.h"
#include "core/reports/HistoryReports.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportKinds.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/shell/Program.h"
#include "core/storage/DataModule.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/States.h"
#include "core/util/Text.h"
#include "gui/data/FrmStateList.h"
#include "gui/reports/FrmCustomPayRpt.h"
#include "gui/reports/FrmIndEmpPayRpt.h"
#include "gui/reports/FrmPrinterSetup.h"
#include "gui/reports/FrmPriorPayDatesRpt.h"
#include "gui/reports/FrmReconcileRpt.h"
#include "gui/reports/FrmReportPreview.h"
#include "gui/reports/FrmReportType.h"
#include "gui/reports/FrmReports.h"
#include "gui/reports/FrmTaxLiability.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Draws a report with the wait cursor and shows it in the preview; a report
// that cannot be drawn says why.
void Preview(TReportSystem& rs, TProgram& program, QWidget* parent) {
    TReportDocument doc;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        doc = rs.Generate();
    } catch (const ECustomException& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    QApplication::restoreOverrideCursor();
    TFrmReportPreview::Show(rs, std::move(doc), program.InputFiles(), parent);
}

// The state list with the state report's own captions; 0 when cancelled.
int ChooseState(const TDataModule& dm, QWidget* parent) {
    TFrmStateList list(parent);
    if (QLabel* caption = list.findChild<QLabel*>())
        caption->setText(QStringLiteral("Select state to which\nthis report applies"));
    list.SetItemIndex(std::max(0, dm.CompanyRec.CurrentStateNum - 1));
    return list.exec() == QDialog::Accepted && list.ItemIndex() >= 0 ? list.ItemIndex() + 1 : 0;
}

void RunKind(int kind, TProgram& program, QWidget* parent, const std::function<void(int)>& help) {
    TDataModule& dm = program.Data();
    const QString warning = ReportKinds::UnpostedWarning(kind);
    if (!dm.CompanyRec.PayrollPosted && !warning.isEmpty())
        MsgBox(warning, {}, mb::OK | mb::IconWarning);
    TFrmReports dialog(
        kind, dm.CompanyRec,
        [&](const TReportRequest& asked) {
            TReportRequest request = asked;
            if (kind == rkState) {
                request.StateNum = ChooseState(dm, parent);
                if (request.StateNum == 0) return true; // no state: nothing is printed
            }
            const TReportData data = TReportData::Read(dm);
            TReportSystem rs;
            PeriodReportSystem::Configure(rs, data, request, &program.Settings());
            Preview(rs, program, parent);
            return true;
        },
        parent);
    if (help)
        QObject::connect(dialog.BtnHelp(), &QPushButton::clicked, &dialog, [help] { help(16); });
    dialog.exec();
}

void RunLabels(TProgram& program, QWidget* parent) {
    const TReportData data = TReportData::Read(program.Data());
    TReportSystem rs;
    PeriodReportSystem::ConfigureLabels(rs, data, &program.Settings());
    Preview(rs, program, parent);
}

void RunSavedReports(TProgram& program, QWidget* parent) {
    TReportSystem rs;
    PeriodReportSystem::ConfigureSavedReports(rs);
    Preview(rs, program, parent);
}

// The reports over posted pay periods read the file when they run.
void RunRegister(TProgram& program, QWidget* parent) {
    TFrmReconcileRpt dialog(
        program.Data().CompanyRec,
        [&](const THistoryRange& range) {
            const TReportData data = TReportData::Read(program.Data());
            TReportSystem rs;
            PeriodReportSystem::ConfigureRegister(rs, data, range, &program.Settings());
            Preview(rs, program, parent);
        },
        parent);
    dialog.exec();
}

void RunCustomPeriod(TProgram& program, QWidget* parent) {
    TFrmCustomPayRpt dialog(
        program.Data().CompanyRec,
        [&](const TCustomPeriodRequest& request) {
            const TReportData data = TReportData::Read(program.Data());
            TReportSystem rs;
            PeriodReportSystem::ConfigureCustomPeriod(rs, data, request, &program.Settings());
            Preview(rs, program, parent);
        },
        parent);
    dialog.exec();
}

void RunPriorStatements(TProgram& program, QWidget* parent) {
    TFrmPriorPayDatesRpt dialog(
        program.Data().CompanyRec,
        [&](const TPriorRequest& request) {
            const TReportData data = TReportData::Read(program.Data());
            TReportProject project(program.Paths().ReportProjectFile());
            TReportSystem rs;
            PeriodReportSystem::ConfigurePrior(rs, data, request, &project, &program.Settings());
            Preview(rs, program, parent);
        },
        parent);
    dialog.exec();
}

void RunIndividual(TProgram& program, QWidget* parent) {
    const TReportData data = TReportData::Read(program.Data());
    TFrmIndEmpPayRpt dialog(
        data,
        [&](const TIndividualRequest& request) {
            TReportSystem rs;
            PeriodReportSystem::ConfigureIndividual(rs, data, request, &program.Settings());
            Preview(rs, program, parent);
        },
        parent);
    dialog.exec();
}

void RunTaxLiabilities(TProgram& program, QWidget* parent) {
    const TReportData data = TReportData::Read(program.Data());
    TFrmTaxLiability window(
        data,
        [&](const THistoryRange& range) {
            TReportSystem rs;
            PeriodReportSystem::ConfigureTaxLiability(rs, data, range, &program.Settings());
            Preview(rs, program, parent);
        },
        parent);
    window.exec();
}

// The earnings statements in the layout the report type dialog gives.
void RunStandard(TProgram& program, QWidget* parent) {
    TDataModule& dm = program.Data();
    TFrmReportType type(dm.CompanyRec.GenerateChk, parent);
    if (type.exec() != QDialog::Accepted) return;
    TReportProject project(program.Paths().ReportProjectFile());
    TCurPayrollReport report(dm);
    report.Condensed = type.Kind() == rkCondensed;
    report.Project = &project;
    report.Settings = &program.Settings();
    if (!report.Condensed && report.PaidCount() == 1)
        report.MiddleOfPage =
            MsgBox(QStringLiteral("Would you like to start printing the report in the middle of "
                                  "the page?"),
                   {}, mb::YesNo | mb::IconQuestion | mb::DefButton2) == id::Yes;
    TReportSystem rs;
    report.Configure(rs);
    Preview(rs, program, parent);
}

} // namespace

std::vector<TReportMenuCommand> ReportMenuCommands(TProgram& program, QWidget* parent,
                                                   std::function<void(int)> help) {
    std::vector<TReportMenuCommand> commands{
        {TCommandId::PrintSetup,
         [&program, parent, help] { TFrmPrinterSetup::Execute(program.Settings(), parent, help); }},
        {TCommandId::PrintLabels, [&program, parent] { RunLabels(program, parent); }},
        {TCommandId::PrintSaved, [&program, parent] { RunSavedReports(program, parent); }},
        {TCommandId::ReportStandard, [&program, parent] { RunStandard(program, parent); }},
        {TCommandId::PrintRegister, [&program, parent] { RunRegister(program, parent); }},
        {TCommandId::PrintCustomPeriod, [&program, parent] { RunCustomPeriod(program, parent); }},
        {TCommandId::PrintPriorStatements,
         [&program, parent] { RunPriorStatements(program, parent); }},
        {TCommandId::PrintIndividual, [&program, parent] { RunIndividual(program, parent); }},
        {TCommandId::TaxLiabilities, [&program, parent] { RunTaxLiabilities(program, parent); }},
    };
    const struct {
        TCommandId Id;
        int Kind;
    } kinds[] = {
        {TCommandId::PrintRoster, rkRoster},
        {TCommandId::PrintMtdDetail, rkMtdDetail},
        {TCommandId::PrintMtdJournal, rkMtdJournal},
        {TCommandId::PrintQtdDetail, rkQtdDetail},
        {TCommandId::PrintQtdJournal, rkQtdJournal},
        {TCommandId::PrintYtdDetail, rkYtdDetail},
        {TCommandId::PrintYtdJournal, rkYtdJournal},
        {TCommandId::PrintUnemployment, rkState},
        {TCommandId::PrintMtdDept, rkDeptMtd},
        {TCommandId::PrintQtdDept, rkDeptQtd},
        {TCommandId::PrintYtdDept, rkDeptYtd},
        {TCommandId::ReportJournal, rkJournal},
        {TCommandId::ReportDepartmental, rkDeptCurrent},
    };
    for (const auto& k : kinds)
        commands.emplace_back(k.Id, [&program, parent, help, kind = k.Kind] {
            RunKind(kind, program, parent, help);
        });
    return commands;
}
