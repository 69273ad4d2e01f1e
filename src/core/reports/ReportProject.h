#pragma once

#include "core/reports/ReportPage.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TReportCanvas;

// A named text slot of a report template.
struct TTemplateParam {
    QString Name;
    double X = 0, Y = 0; // baseline anchor, inches
    TTextAlign Align = TTextAlign::Left;
    TReportFont Font;
    double Room = 0; // inches the text may take, else drawn smaller; 0: no limit
};

// One page design of the report project: fixed artwork plus parameter slots.
struct TReportTemplate {
    QString Name;
    std::vector<TReportItem> Artwork;
    std::vector<TTemplateParam> Params;
    QHash<QString, int> ParamIndex; // name -> index into Params
};

// The report project ("TAXFORMS.RAV" in the program folder): the page designs
// of the pre-printed forms, the condensed earnings statement and the check
// artwork, read from a text file once and then used as often as needed.
//
// File format (UTF-8 text, one statement a line, "#" starts a comment line,
// words separated by blanks, texts in double quotes with "" for a quote):
//
//   SALVORA-REPORT-PROJECT 1          first statement: format and version
//   template NAME                     starts a template; "end" closes it
//     font FAMILY SIZE [bold] [italic] [underline]   font of what follows
//     color #RRGGBB                   text colour of what follows
//     pen WIDTH [#RRGGBB]             line width (inches) and colour
//     text X Y ALIGN "TEXT"           fixed text; ALIGN left, center or right
//     line X1 Y1 X2 Y2
//     rect X1 Y1 X2 Y2                outline
//     fill X1 Y1 X2 Y2 #RRGGBB        filled area
//     ellipse X1 Y1 X2 Y2
//     param NAME X Y ALIGN [ROOM]     a text slot in the current font; a text
//                                     wider than ROOM inches is drawn smaller
//     repeat COUNT DX DY ... endrepeat
//                                     the enclosed statements COUNT times,
//                                     copy k moved by (k-1)*(DX,DY), with
//                                     every "%d" in names and texts replaced by k
//
// Positions are inches from the top left corner, text by its baseline.
//
// Use inside a print handler: SetEngine, Open, SelectReport, SetParam...,
// Execute (draws onto the engine's current page, underneath whatever the
// handler draws there itself), ClearParams, and Close at the end. Unknown
// template or parameter names raise EPrintException: a misspelt name must
// fail loudly rather than print a blank.
class TReportProject {
public:
    static constexpr int FormatVersion = 1;
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    explicit TReportProject(const QString& projectFile = {});

    const QString& ProjectFile() const { return FProjectFile; }
    // A new file is read at the next Open.
    void SetProjectFile(const QString& fileName);
    // Reads the project from text (tests, and Open). Raises EReportFileError
    // naming the line of the first fault; the project is then left empty.
    void LoadFromText(const QByteArray& text, const QString& sourceName);

    void SetEngine(TReportCanvas* engine) { FEngine = engine; }
    TReportCanvas* Engine() const { return FEngine; }

    void Open();
    void Close();
    bool IsOpen() const { return FOpen; }

    QStringList TemplateNames() const;
    const TReportTemplate* FindTemplate(const QString& name) const;

    void SelectReport(const QString& name);
    const TReportTemplate* Selected() const { return FSelected; }
    void SetParam(const QString& name, const QString& text);
    QString Param(const QString& name) const { return FValues.value(name); }
    void ClearParams() { FValues.clear(); }
    void Execute();
    // Selects and executes a template without parameters in one step.
    void ExecuteReport(const QString& name);

private:
    void CheckOpen(const char* operation) const;

    QString FProjectFile;
    bool FLoaded = false;
    bool FOpen = false;
    std::vector<TReportTemplate> FTemplates;
    QHash<QString, int> FTemplateIndex;
    const TReportTemplate* FSelected = nullptr;
    QHash<QString, QString> FValues;
    TReportCanvas* FEngine = nullptr;
};
