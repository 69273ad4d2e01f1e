#pragma once

#include <QString>

class TReportCanvas;
struct TReportData;

// Mailing labels on Avery 5160 sheets (3 across, 10 down, 1 by 2-5/8
// inches), one per employee in file order, with the POSTNET bars of a ZIP+4.
namespace LabelSheet {
constexpr double Width = 2.625, Height = 1.0;
constexpr double LeftSpacing = 0.188, TopSpacing = 0.5;
constexpr double PitchX = 2.75, PitchY = 1.0;
constexpr double Border = 0.13;
constexpr int Across = 3, Down = 10;
constexpr double BarOffset = 0.13; // bars' left end within the label
} // namespace LabelSheet

// Exactly "ddddd-dddd" once trimmed.
bool IsZipPlus4(const QString& zip);

void PrintEmployeeLabels(TReportCanvas& canvas, const TReportData& data);
