// Time of the reports of a 250-employee payroll, from the open client file to
// the finished PDF: the earnings statements and payroll summary in both
// layouts, the year-to-date detailed report and journal, and the first page
// the preview shows of the detailed report.

#include "core/reports/CurPayrollReport.h"
#include "core/reports/PeriodReportSystem.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSystem.h"
#include "core/storage/DataModule.h"

#include "BenchClient.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace BenchClient;

void BM_EarningsToPdf(benchmark::State& state) {
    EnsureGuiApplication();
    TPayroll& payroll = Payroll();
    TReportProject project(QDir(QStringLiteral(SALVORA_BENCH_PROGRAM_FOLDER))
                               .filePath(QStringLiteral("TAXFORMS.RAV")));
    std::size_t pages = 0, bytes = 0;
    for (auto _ : state) {
        TCurPayrollReport report(payroll.Dm);
        report.Condensed = state.range(0) != 0;
        report.Project = &project;
        TReportSystem rs;
        report.Configure(rs);
        const TReportDocument doc = rs.Generate();
        const QByteArray pdf = PdfOf(doc, DefaultPdfInfo());
        pages = doc.Pages.size();
        bytes = std::size_t(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pages"] = double(pages);
    state.counters["pdf_kib"] = double(bytes) / 1024;
}
BENCHMARK(BM_EarningsToPdf)->Arg(0)->Arg(1)->ArgName("condensed")->Unit(benchmark::kMillisecond);

TReportDocument YearToDate(int kind) {
    const TReportData data = TReportData::Read(Payroll().Dm);
    TReportRequest request;
    request.Kind = kind;
    request.ReportDate = "03/31/2025";
    TReportSystem rs;
    PeriodReportSystem::Configure(rs, data, request, nullptr);
    return rs.Generate();
}

// Detailed report (kind 6) and journal (kind 7) of the year to date.
void BM_YearToDateToPdf(benchmark::State& state) {
    EnsureGuiApplication();
    std::size_t pages = 0;
    for (auto _ : state) {
        const TReportDocument doc = YearToDate(int(state.range(0)));
        const QByteArray pdf = PdfOf(doc, DefaultPdfInfo());
        pages = doc.Pages.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_YearToDateToPdf)->Arg(6)->Arg(7)->ArgName("kind")->Unit(benchmark::kMillisecond);

// What the preview waits for before its first page shows: the whole detailed
// report drawn, then page 1 painted at the preview's zoom on a 96 dpi screen.
void BM_PreviewFirstPage(benchmark::State& state) {
    EnsureGuiApplication();
    for (auto _ : state) {
        const TReportDocument doc = YearToDate(6);
        const double dpi = 96 * 0.85;
        QImage image(int(8.5 * dpi), int(11 * dpi), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPage(painter, doc.Pages.front(), dpi, dpi);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond);

} // namespace
