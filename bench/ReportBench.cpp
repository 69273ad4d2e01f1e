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

constexpr int kEmployees = 250;

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "salvora-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void Write(const QString& path, const void* data, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(static_cast<const char*>(data), size) != size) {
        std::fprintf(stderr, "salvora-bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// A client file set of 250 paid employees with every statement row in use
// for some of them.
struct TPayroll {
    QTemporaryDir Dir;
    TDataModule Dm;

    TPayroll() {
        auto company = std::make_unique<TCompanyRec>();
        ZeroRecord(*company);
        company->Name = "Benchmark Holdings";
        company->TradeName = "Benchmark Foods";
        company->Address = "1 Main Street";
        company->City = "Newark";
        company->State = "NJ";
        company->ZipCode = "07102";
        company->PayDateFrom = "03/01/2025";
        company->PayDateTo = "03/14/2025";
        company->PayDate = "03/17/2025";
        company->UserEarnings[1] = "Commission";
        company->UserDeduct[1] = "Union Dues";
        company->CurrentStateNum = 1;
        Write(Dir.filePath("BENCH.C25"), company.get(), sizeof(TCompanyRec));

        std::vector<TEmployeeRec> staff(kEmployees);
        for (int i = 0; i < kEmployees; ++i) {
            TEmployeeRec& e = staff[std::size_t(i)];
            TEmployeeRec::InitNew(e);
            e.EmployeeNum = 100 + i;
            e.FirstName = QStringLiteral("First%1").arg(i);
            e.LastName = QStringLiteral("Last%1").arg(i);
            e.FullName = QStringLiteral("First%1 Last%1").arg(i);
            e.Address = QStringLiteral("%1 Elm Street").arg(i + 1);
            e.CityStateZip = "Newark NJ 07102";
            e.WorkState = i % 5 == 0 ? "NY" : "NJ";
            e.SocSecNum = QStringLiteral("401-23-%1").arg(1000 + i);
            e.Department = "Kitchen";
            e.Position = "Cook";
            e.Salaried = i % 4 == 0;
            e.RegularRate = 15 + i % 10;
            e.OverTimeRate = e.RegularRate * 1.5;
            e.RegularTime = 80;
            e.OverTime = i % 3;
            e.CheckNumber = 1000 + i;
            const struct {
                int Item;
                double Amount;
            } items[] = {{tdWages, e.RegularRate * 80},
                         {tdOverTimePay, e.OverTimeRate * e.OverTime},
                         {tdBonus, i % 7 == 0 ? 100.0 : 0.0},
                         {tdTips, i % 2 ? 40.0 : 0.0},
                         {tdUserPay1, i % 9 == 0 ? 55.0 : 0.0},
                         {tdFICATax, 80},
                         {tdFederalTax, 120},
                         {tdMedicareTax, 19},
                         {tdStateTax, 40},
                         {tdUnempTax, 5},
                         {tdDisbTax, 1},
                         {tdHealthIns, i % 2 ? 0.0 : 60.0},
                         {tdUserDeduct1, i % 6 == 0 ? 12.5 : 0},
                         {tdFICALib, 80},
                         {tdMedicareLib, 19},
                         {tdFUTALib, 7},
                         {tdUnempLib, 30},
                         {tdFedEarnings, 1300}};
            double gross = 0, deduct = 0;
            for (const auto& [item, amount] : items) {
                e.ToDate(item, iCur) = amount;
                e.ToDate(item, iYtd) = amount * 4;
                if (item <= tdUserPay5) gross += amount;
                if (item >= tdFICATax && item <= tdUserDeduct5) deduct += amount;
            }
            e.ToDate(tdGrossWages, iCur) = gross;
            e.ToDate(tdTotalDeduct, iCur) = deduct;
            e.ToDate(tdNetPay, iCur) = gross - deduct;
            for (int item : {tdGrossWages, tdTotalDeduct, tdNetPay})
                e.ToDate(item, iYtd) = e.ToDate(item, iCur) * 4;
        }
        Write(Dir.filePath("BENCH.P25"), staff.data(), qint64(staff.size() * sizeof(TEmployeeRec)));
        Dm.SetTableFiles(Dir.filePath("BENCH.ST"), Dir.filePath("BENCH.CIT"));
        if (!Dm.OpenClientFile(Dir.filePath("BENCH.P25"))) {
            std::fprintf(stderr, "salvora-bench: the benchmark client did not open\n");
            std::exit(1);
        }
    }
};

TPayroll& Payroll() {
    static TPayroll payroll;
    return payroll;
}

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
