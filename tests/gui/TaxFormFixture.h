#pragma once

#include "GuiTestSupport.h"
#include "ShellFixture.h"

#include "core/forms/Form941.h"
#include "core/forms/FormFields.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/forms/FrmTaxForm.h"

#include <QByteArray>
#include <QStringList>

// The tax form pages as a small report project: a frame of artwork and every
// slot the windows and the printed pages name, amounts right-aligned, boxes
// centred, the rest left-aligned, laid out down the page in columns.
inline QByteArray TaxFormProjectText() {
    const auto range = [](const QString& pattern, int from, int to) {
        QStringList names;
        for (int n = from; n <= to; ++n)
            names << pattern.arg(n);
        return names;
    };
    const QStringList common{"FormCopy", "CompName"};
    const QStringList employer =
        common + range("EIN%1", 1, 9) +
        QStringList{"TradeName", "Address",        "SuiteNum",      "City",          "State",
                    "ZipCode",   "ForeignCountry", "ForeignProvCo", "ForeignZipCode"};
    QStringList p1 = employer + range("F941CurQtr%1", 1, 4);
    QStringList p2 = common;
    p2 << "FederalID"
       << "DesigneeYes"
       << "DesigneeNo"
       << "DesigneeName"
       << "DesigneePhone" << range("DesigneePin%1", 1, 5) << "PrepSelfEmp"
       << "PrepName"
       << "PrepPTIN"
       << "PrepSignature"
       << "PrepFirmName"
       << "PrepEIN"
       << "PrepAddress"
       << "PrepPhoneNum"
       << "PrepCity"
       << "PrepState"
       << "PrepZipCode"
       << "PrepPrintDate"
       << "Signature"
       << "SignerName"
       << "SignerTitle"
       << "PhoneNumber"
       << "Date";
    QStringList sb =
        common + range("EIN%1", 1, 9) + range("CalYear%1", 1, 4) + range("F941CurQtr%1", 1, 4);
    const QStringList voucher{"FormCopy", "FederalID", "F941VBalDue1", "F941VBalDue2",
                              "CompName", "Address",   "CityStateZip"};
    QHash<QString, QString> kinds; // slot -> "right" or "center"
    for (const TFormField& f : FormFields::Form941())
        (f.Template == QLatin1String("Form941") ? p1 : p2) << f.Param;
    for (const TFormField& f : FormFields::ScheduleB())
        sb << f.Param;
    // The annual returns: the same heads, then their own fields by page.
    QHash<QString, QStringList> annual;
    annual["Form940"] = employer + QStringList{"F940StateCode1", "F940StateCode2"};
    annual["Form944"] = employer;
    annual["Form940P2"] = annual["Form944P2"] = p2.mid(0, p2.indexOf("Date") + 1) << "PrepDate";
    annual["ScheduleA"] = common + range("EIN%1", 1, 9) + range("F940CRRate%1", 1, 53);
    for (const auto* table : {&FormFields::Form940(), &FormFields::Form944()})
        for (const TFormField& f : *table)
            annual[f.Template] << f.Param;
    for (const auto* table : {&FormFields::Form941(), &FormFields::ScheduleB(),
                              &FormFields::Form940(), &FormFields::Form944()})
        for (const TFormField& f : *table)
            kinds.insert(f.Param, f.Kind == TFormFieldKind::Amount ? "right"
                                  : f.Kind == TFormFieldKind::Box  ? "center"
                                                                   : "left");
    for (int q = 1; q <= 4; ++q)
        kinds.insert(QStringLiteral("F941CurQtr%1").arg(q), "center");

    QByteArray text = "SALVORA-REPORT-PROJECT 1\n";
    const auto page = [&](const char* name, const QStringList& params) {
        text += QByteArray("template ") + name + "\nfont Arial 9\npen 0.02\n";
        text += "rect 0.5 0.5 8.0 10.5\n";
        // 33 slots to a column, a quarter inch apart: Schedule B's days fit.
        for (int n = 0; n < params.size(); ++n) {
            const double x = 1.7 + (n / 33) * 1.5, y = 1.0 + (n % 33) * 0.28;
            text += QStringLiteral("param %1 %2 %3 %4\n")
                        .arg(params[n])
                        .arg(x)
                        .arg(y)
                        .arg(kinds.value(params[n], QStringLiteral("left")))
                        .toUtf8();
        }
        text += "end\n";
    };
    page("Form941", p1);
    page("Form941P2", p2);
    page("Form941V", voucher);
    page("ScheduleB", sb);
    for (const char* name : {"Form940", "Form940P2", "ScheduleA", "Form944", "Form944P2"})
        page(name, annual[name]);
    for (const char* v : {"F940V", "F944V"}) {
        QStringList slots = voucher;
        slots.replaceInStrings("F941V", v);
        page(QByteArray(v).replace("F", "Form").constData(), slots);
    }
    return text;
}

inline double Money(const TFrmTaxForm& w, const QString& name) {
    return qobject_cast<TDollarEdit*>(w.Field(name))->Value();
}

inline TCheckBoxEdit* Box(const TFrmTaxForm& w, const QString& name) {
    return qobject_cast<TCheckBoxEdit*>(w.Field(name));
}

// Types into a field (replacing what it shows) and leaves it for another, as
// the user does.
inline void Enter(const TFrmTaxForm& w, const QString& name, const QString& text,
                  const QString& next) {
    QWidget* field = w.Field(name);
    field->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    QTest::keyClicks(field, text);
    w.Field(next)->setFocus(Qt::TabFocusReason);
}

// A copy of the sample client whose first employee has quarter-to-date
// wages and taxes, the quarter's liability recorded on one day as posting
// would: line 12 and Schedule B agree. Windows print into Printed.
struct TTaxFormFixture {
    static constexpr double Liability = 2730; // 1,200 + 1,240 + 290

    TShellFixture Shell;
    TReportProject Project;
    QString File;
    int Printed = 0;
    QString PreviewTitle;
    bool PreviewOnly = false; // neither printing nor saving from the preview
    TReportDocument Document;

    TTaxFormFixture() {
        Project.LoadFromText(TaxFormProjectText(), QStringLiteral("test"));
        File = Shell.CopySample(Shell.Data(), QStringLiteral("Acme"));
        Shell.Open(File);
        TDataModule& dm = Shell.Dm();
        dm.RSEmployee.FirstRec();
        const struct {
            TToDateItem Item;
            double Amount;
        } qtd[] = {{tdGrossWages, 10000},   {tdFedEarnings, 10000}, {tdFederalTax, 1200},
                   {tdFICAEarnings, 10000}, {tdFICATax, 620},       {tdFICALib, 620},
                   {tdMedEarnings, 10000},  {tdMedicareTax, 145},   {tdMedicareLib, 145}};
        for (const auto& q : qtd)
            dm.EmployeeRec.ToDate(q.Item, iQtd) = q.Amount;
        dm.RSEmployee.PostRec();
        for (double& day : dm.CompanyRec.TaxLib)
            day = 0;
        dm.CompanyRec.TaxLibDay(1, 15) = Liability;
        dm.CompanyRec.CurrentQuarter = 1;
        dm.CompanyRec.DepositStat = true;
        Form941::Open(dm.CompanyRec, dm);
        dm.RSCompany.PostRec();
        Shell.Prompt.Shown.clear();
        const QString approval = QStringLiteral("FormApproval.txt");
        QFile::copy(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/") + approval,
                    QDir(Shell.Program->Paths().ProgramFolder()).filePath(approval));
    }

    TCompanyRec& Company() { return Shell.Dm().CompanyRec; }

    template <class TWindow> std::unique_ptr<TWindow> Open() { return Open<TWindow>(Project); }

    // The window over another report project (the shipped form artwork).
    template <class TWindow> std::unique_ptr<TWindow> Open(TReportProject& project) {
        auto w = std::make_unique<TWindow>(*Shell.Program, project);
        w->SetPreview([this](TReportSystem& rs) {
            ++Printed;
            PreviewTitle = rs.TitlePreview;
            PreviewOnly = !rs.AllowPrintFromPreview && !rs.AllowSaveFromPreview;
            Document = rs.Generate();
        });
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
        return w;
    }

    QString Focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};
