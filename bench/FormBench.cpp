// Time of Form 941 for a 250-employee client: the return computed from the
// open client file (sums, lines, line-16 boxes, problems), and the return
// printed to PDF with its second page and voucher.

#include "core/forms/Form941.h"
#include "core/forms/Form941Print.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSystem.h"

#include "BenchClient.h"

#include <benchmark/benchmark.h>

namespace {

using namespace BenchClient;

void BM_Form941Compute(benchmark::State& state) {
    TPayroll& payroll = Payroll();
    auto company = std::make_unique<TCompanyRec>(payroll.Dm.CompanyRec);
    for (auto _ : state) {
        const Form941::TContext context = Form941::Open(*company, payroll.Dm);
        const TFormFigures figures = Form941::Figures(*company, context);
        benchmark::DoNotOptimize(figures.Lines().data());
    }
    state.counters["employees"] = double(company->F941NumEmps);
}
BENCHMARK(BM_Form941Compute)->Unit(benchmark::kMillisecond);

void BM_Form941ToPdf(benchmark::State& state) {
    EnsureGuiApplication();
    TPayroll& payroll = Payroll();
    TReportProject project(QDir(QStringLiteral(SALVORA_BENCH_PROGRAM_FOLDER))
                               .filePath(QStringLiteral("TAXFORMS.RAV")));
    auto company = std::make_unique<TCompanyRec>(payroll.Dm.CompanyRec);
    std::size_t pages = 0;
    for (auto _ : state) {
        const Form941::TContext context = Form941::Open(*company, payroll.Dm);
        TReportSystem rs;
        FormPages::Configure(rs, project, QStringLiteral("Form 941"),
                             Form941Print::Pages(*company, context, {}), {true, {}}, nullptr);
        const TReportDocument doc = rs.Generate();
        const QByteArray pdf = PdfOf(doc, DefaultPdfInfo());
        pages = doc.Pages.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_Form941ToPdf)->Unit(benchmark::kMillisecond);

} // namespace
