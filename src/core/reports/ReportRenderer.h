#pragma once

#include "core/reports/ReportPage.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;

// The family a report font is drawn with: Arial, Courier New and Times New
// Roman become the metric-compatible Liberation fonts, so that text measured
// for the one fits the other.
QString ResolveFontFamily(const QString& family);

// The width in inches of a text drawn in a report font: what the renderer
// gives it on every device, since hinting is off; 0 without a GUI
// application, which alone has the fonts.
double TextWidth(const TReportFont& font, const QString& text);
// The font's size, or the smaller one (in tenths of a point) at which the
// text takes no more than room inches.
double FittedSize(const TReportFont& font, const QString& text, double room);

// Draws a page onto any paint device (screen, printer, image, PDF) with the
// page's top left corner at the painter's origin, at dpiX by dpiY device
// units to the inch.
void RenderPage(QPainter& painter, const TReportPage& page, double dpiX, double dpiY);

// Document information of an exported PDF.
struct TPdfInfo {
    QString Title;
    QString Subject;
    QString Author;
    QString Creator;
    QString Producer;
};
// The document information every PDF export of the program carries.
TPdfInfo DefaultPdfInfo();

// The exports write through WriteOutputFile: a file among inputs is refused,
// an existing file is replaced only by a complete new one, a device is
// written to; EPrintException when the file cannot be written.
QByteArray PdfOf(const TReportDocument& doc, const TPdfInfo& info);
void ExportPdf(const TReportDocument& doc, const QString& fileName, const TPdfInfo& info,
               const QStringList& inputs);
QByteArray HtmlOf(const TReportDocument& doc);
void ExportHtml(const TReportDocument& doc, const QString& fileName, const QStringList& inputs);
