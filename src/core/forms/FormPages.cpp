#include "core/forms/FormPages.h"

#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Text.h"

#include <memory>

namespace FormPages {

void Print(TReportCanvas& canvas, TReportProject& project, const std::vector<TFormPage>& pages) {
    project.SetEngine(&canvas);
    project.Open();
    for (std::size_t n = 0; n < pages.size(); ++n) {
        const TFormPage& page = pages[n];
        if (n > 0) canvas.NewPage();
        project.SelectReport(page.Template);
        for (auto it = page.Params.cbegin(); it != page.Params.cend(); ++it)
            project.SetParam(it.key(), it.value());
        project.Execute();
        project.ClearParams();
        if (page.Draw) page.Draw(canvas);
    }
    project.Close();
}

void Configure(TReportSystem& rs, TReportProject& project, const QString& title,
               std::vector<TFormPage> pages, const TFormApproval& approval, TSettings* settings) {
    rs.TitlePreview = title + QStringLiteral(" Preview");
    rs.PrinterTitle = title;
    rs.Landscape = false;
    rs.ApplySharedPrinterSetup(settings);
    ApplyApproval(rs, approval);
    auto shared = std::make_shared<const std::vector<TFormPage>>(std::move(pages));
    TReportProject* p = &project;
    rs.OnPrint = [p, shared](TReportCanvas& canvas) { Print(canvas, *p, *shared); };
}

void PutEinDigits(QHash<QString, QString>& params, const QString& federalId) {
    const QString digits = FilterChars(federalId, QStringLiteral("0123456789"));
    for (int n = 0; n < 9 && n < digits.size(); ++n)
        params.insert(QStringLiteral("EIN%1").arg(n + 1), digits.mid(n, 1));
}

void PutBox(QHash<QString, QString>& params, const QString& name, bool checked) {
    if (checked) params.insert(name, QStringLiteral("X"));
}

} // namespace FormPages
