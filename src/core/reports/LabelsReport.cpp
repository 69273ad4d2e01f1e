#include "core/reports/LabelsReport.h"

#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportData.h"
#include "core/util/Text.h"

using namespace LabelSheet;

bool IsZipPlus4(const QString& zip) {
    const QString z = zip.trimmed();
    if (z.size() != 10 || z[5] != u'-') return false;
    for (int i = 0; i < 10; ++i)
        if (i != 5 && !z[i].isDigit()) return false;
    return true;
}

void PrintEmployeeLabels(TReportCanvas& canvas, const TReportData& data) {
    constexpr double kLine = 0.15;   // Arial 9 line height
    constexpr double kAscent = 0.11; // first baseline below the text top
    const int perSheet = Across * Down;
    for (std::size_t n = 0; n < data.Employees.size(); ++n) {
        const int slot = int(n % std::size_t(perSheet));
        if (n > 0 && slot == 0) canvas.NewPage();
        const TEmployeeRec& e = data.Employees[n];
        const double left = LeftSpacing + (slot % Across) * PitchX;
        const double top = TopSpacing + (slot / Across) * PitchY;
        // The label's outline, faint, so the preview shows the sheet.
        canvas.PenColor = 0xFFC0C0C0;
        canvas.PenWidth = 0.005;
        canvas.Rectangle(left, top, left + Width, top + Height);
        canvas.PenColor = 0xFF000000;

        const bool barcode = IsZipPlus4(e.ZipCode);
        canvas.SetFont(QStringLiteral("Arial"), 9);
        double y = top + (barcode ? 0.25 : 0.38) + kAscent;
        for (const QString& line :
             {TrimText(e.FullName), TrimText(e.Address), TrimText(e.CityStateZip)}) {
            canvas.PrintXY(left + Border, y, line);
            y += kLine;
        }
        // The current line position is the top of the line that would follow.
        if (barcode) canvas.PostnetBars(left + BarOffset, y - kAscent + 0.13, e.ZipCode);
    }
}
