#pragma once

#include "core/reports/ReportPage.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;
class QToolButton;
class TReportCanvas;
class TReportSystem;
class TSettings;

// The preview every output of the program is shown in: page navigation,
// zoom, printing on the printer of the shared setting, snapshot files and
// PDF and HTML export.
class TFrmReportPreview : public QDialog {
    Q_OBJECT

public:
    struct TOptions {
        bool AllowPrint = true;
        bool AllowSave = true;
        bool AllowPrintSetup = true; // the output-options dialog before printing
        // The output's before-print step, run with the print job's printer.
        std::function<void(TReportCanvas&)> BeforePrint;
        QStringList Inputs; // files the program reads: never written over
    };

    TFrmReportPreview(TReportDocument doc, TOptions options, QWidget* parent = nullptr);

    // The options, caption and size of an output component.
    static TOptions OptionsOf(const TReportSystem& rs, const QStringList& inputs);
    // Shows pages modally in the preview of a component.
    static void Show(const TReportSystem& rs, TReportDocument doc, const QStringList& inputs,
                     QWidget* parent);
    // Opens a snapshot in a preview of its own, non-modally.
    static TFrmReportPreview* PreviewFile(const QString& fileName, QWidget* parent = nullptr);

    int PageNum() const { return FPage; }
    int PageCount() const { return int(FDoc.Pages.size()); }
    int Zoom() const { return FZoom; }
    const TReportDocument& Document() const { return FDoc; }
    QToolButton* Button(const QString& name) const { return FButtons.value(name); }
    QScrollArea* ScrollBox() const { return FScroll; }
    QString StatusText() const;

    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();
    void ZoomIn();
    void ZoomOut();
    // Loads a snapshot; false (after saying why) when it cannot be read.
    bool OpenFile(const QString& fileName);
    // The file commands with the name already chosen.
    void SaveTo(const QString& fileName);
    void ExportPdfTo(const QString& fileName);
    void ExportHtmlTo(const QString& fileName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls();
    void GoTo(int page, bool toBottom = false);
    void SetZoom(int zoom);
    void Render();
    void Refresh();
    void ScrollLines(int direction);
    void ScrollPage(int direction);
    // The open client's employee file among the inputs, and its folder.
    QString ClientFile() const;
    QString ClientFolder() const;
    bool AskFile(const QString& title, const QString& filter, const QString& ext, bool save,
                 QString& fileName);
    void CmdOpen();
    void CmdSave();
    void CmdPrint();
    void CmdPdf();
    void CmdHtml();

    TReportDocument FDoc;
    TOptions FOptions;
    int FPage = 1;
    int FZoom = 100;
    QScrollArea* FScroll = nullptr;
    QLabel* FPageView = nullptr;
    QStatusBar* FStatus = nullptr;
    QHash<QString, QToolButton*> FButtons;
    QMenu* FPopup = nullptr;
};

// Draws the output with the wait cursor and shows it in the preview; an
// output that cannot be drawn says why in an error box.
void PreviewOutput(TReportSystem& rs, const QStringList& inputs, QWidget* parent);
