#pragma once

#include "core/data/CompanyRec.h"

#include <QString>

class TReportCanvas;
class TReportProject;

// The pages the setup windows print to try a layout before real checks:
// the alignment grid, the grid with sample texts at the stored positions,
// and a whole sample check on blank stock. The project is opened and closed
// here; its engine is the canvas.
namespace CheckSamples {

extern const QString GridPage; // "PrinterGrid"

void PrintGrid(TReportCanvas& canvas, TReportProject& project);
// The grid with sample texts in Arial 10 bold at the company's positions, and
// a sample stub header and frame when stubs are printed.
void PrintLayoutTest(TReportCanvas& canvas, TReportProject& project, const TCompanyRec& company);
// A sample check laid out as a real one at the company's page position, with
// its company and bank blocks and MICR line, and a sample stub.
void PrintGeneratorTest(TReportCanvas& canvas, TReportProject& project, const TCompanyRec& company,
                        const QString& companyCityLine);

} // namespace CheckSamples
