#include "gui/reports/FrmReportPreview.h"

#include "core/util/Files.h"

#include "core/reports/PrinterSetup.h"
#include "core/reports/ReportCanvas.h"
#include "core/reports/ReportRenderer.h"
#include "core/reports/ReportSnapshot.h"
#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Prompt.h"
#include "gui/reports/QtPrinterTarget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kZoomStep = 10;
constexpr int kShownZoom = 85;

// Buttons of the tool bar and the pop-up menu, in order.
const struct {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* MenuText;
} kCommands[] = {
    {"BtnOpen", "Open", "Open Saved Report (Ctrl+O)", "Open Saved Report"},
    {"BtnSave", "Save", "Save Report (Ctrl+S)", "Save Report"},
    {"BtnPrint", "Print", "Print Report (Ctrl+P)", "Print Report"},
    {"BtnFirst", "First Page", "Go to First Page (Alt+F)", "Go to First Page"},
    {"BtnPrior", "Prior Page", "Go to Prior Page (Alt+P)", "Go to Prior Page"},
    {"BtnNext", "Next Page", "Go to Next Page (Alt+N)", "Go to Next Page"},
    {"BtnLast", "Last Page", "Go to Last Page (Alt+L)", "Go to Last Page"},
    {"BtnZoomIn", "Zoom In", "Zoom In (+)", "Zoom In"},
    {"BtnZoomOut", "Zoom Out", "Zoom Out (-)", "Zoom Out"},
    {"BtnPdf", "PDF Export", "Export to PDF (Ctrl+D)", "Export to PDF"},
    {"BtnHtml", "HTML Export", "Export to HTML (Ctrl+H)", "Export to HTML"},
    {"BtnExit", "Exit", "Exit Preview Screen (Alt+X)", "Exit Preview Screen"},
};

// Runs a file command; its failure is shown, never thrown past the window.
template <typename F> void Guarded(F&& f) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        f();
        QApplication::restoreOverrideCursor();
    } catch (const ECustomException& e) {
        QApplication::restoreOverrideCursor();
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
    }
}

} // namespace

TFrmReportPreview::TFrmReportPreview(TReportDocument doc, TOptions options, QWidget* parent)
    : QDialog(parent), FDoc(std::move(doc)), FOptions(std::move(options)) {
    setObjectName(QStringLiteral("FrmReportPreview"));
    setWindowTitle(QStringLiteral("Report Preview"));
    if (FDoc.Pages.empty()) FDoc.Pages.emplace_back();
    BuildControls();
    resize(900, 700);
    FZoom = kShownZoom;
    Render();
    Refresh();
}

void TFrmReportPreview::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    FPopup = new QMenu(this);
    const std::function<void()> run[] = {
        [this] { CmdOpen(); },   [this] { CmdSave(); },   [this] { CmdPrint(); },
        [this] { FirstPage(); }, [this] { PriorPage(); }, [this] { NextPage(); },
        [this] { LastPage(); },  [this] { ZoomIn(); },    [this] { ZoomOut(); },
        [this] { CmdPdf(); },    [this] { CmdHtml(); },   [this] { reject(); }};
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        const auto& c = kCommands[i];
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(c.Name));
        button->setText(QString::fromLatin1(c.Caption));
        button->setToolTip(QString::fromLatin1(c.Hint));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(button, &QToolButton::clicked, this, run[i]);
        bar->addWidget(button);
        FButtons.insert(QString::fromLatin1(c.Name), button);
        QAction* item = FPopup->addAction(QString::fromLatin1(c.MenuText), this, run[i]);
        item->setObjectName(QString::fromLatin1(c.Name));
    }
    layout->addWidget(bar);

    FScroll = new QScrollArea(this);
    FScroll->setBackgroundRole(QPalette::Dark);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setFocusPolicy(Qt::NoFocus);
    FPageView = new QLabel(FScroll);
    FPageView->setObjectName(QStringLiteral("PageView"));
    FPageView->setMargin(12);
    FScroll->setWidget(FPageView);
    FScroll->viewport()->installEventFilter(this);
    layout->addWidget(FScroll, 1);

    FStatus = new QStatusBar(this);
    FStatus->setSizeGripEnabled(false);
    layout->addWidget(FStatus);
    setFocusPolicy(Qt::StrongFocus);
}

TFrmReportPreview::TOptions TFrmReportPreview::OptionsOf(const TReportSystem& rs,
                                                         const QStringList& inputs) {
    TOptions o;
    o.AllowPrint = rs.AllowPrintFromPreview;
    o.AllowSave = rs.AllowSaveFromPreview;
    o.AllowPrintSetup = rs.AllowPreviewSetup;
    o.BeforePrint = rs.OnBeforePrint;
    o.Inputs = inputs;
    return o;
}

void TFrmReportPreview::Show(const TReportSystem& rs, TReportDocument doc,
                             const QStringList& inputs, QWidget* parent) {
    TFrmReportPreview preview(std::move(doc), OptionsOf(rs, inputs), parent);
    if (!rs.TitlePreview.isEmpty()) preview.setWindowTitle(rs.TitlePreview);
    if (rs.PreviewWidth > 0 && rs.PreviewHeight > 0)
        preview.resize(rs.PreviewWidth, rs.PreviewHeight);
    if (rs.PreviewMaximized) preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

TFrmReportPreview* TFrmReportPreview::PreviewFile(const QString& fileName, QWidget* parent) {
    auto* preview = new TFrmReportPreview({}, {}, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->OpenFile(fileName);
    preview->show();
    return preview;
}

QString TFrmReportPreview::StatusText() const {
    return QStringLiteral(" Page %1 of %2").arg(FPage).arg(PageCount());
}

// ---- pages and zoom ----

void TFrmReportPreview::GoTo(int page, bool toBottom) {
    page = std::clamp(page, 1, PageCount());
    if (page != FPage) {
        FPage = page;
        Render();
    }
    QScrollBar* v = FScroll->verticalScrollBar();
    v->setValue(toBottom ? v->maximum() : v->minimum());
    Refresh();
}

void TFrmReportPreview::FirstPage() {
    GoTo(1);
}
void TFrmReportPreview::PriorPage() {
    if (FPage > 1) GoTo(FPage - 1);
}
void TFrmReportPreview::NextPage() {
    if (FPage < PageCount()) GoTo(FPage + 1);
}
void TFrmReportPreview::LastPage() {
    GoTo(PageCount());
}
void TFrmReportPreview::ZoomIn() {
    SetZoom(FZoom + kZoomStep);
}
void TFrmReportPreview::ZoomOut() {
    SetZoom(FZoom - kZoomStep);
}

void TFrmReportPreview::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 10, 400);
    if (zoom == FZoom) return;
    FZoom = zoom;
    Render();
    Refresh();
}

void TFrmReportPreview::Render() {
    const TReportPage& page = FDoc.Pages[std::size_t(FPage - 1)];
    const double dpi = logicalDpiX() * FZoom / 100.0;
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(int(page.Width * dpi * ratio), int(page.Height * dpi * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        RenderPage(painter, page, dpi, dpi);
    }
    FPageView->setPixmap(QPixmap::fromImage(image));
    FPageView->adjustSize();
}

void TFrmReportPreview::Refresh() {
    const bool notFirst = FPage > 1, notLast = FPage < PageCount();
    Button(QStringLiteral("BtnFirst"))->setEnabled(notFirst);
    Button(QStringLiteral("BtnPrior"))->setEnabled(notFirst);
    Button(QStringLiteral("BtnNext"))->setEnabled(notLast);
    Button(QStringLiteral("BtnLast"))->setEnabled(notLast);
    Button(QStringLiteral("BtnSave"))->setEnabled(FOptions.AllowSave);
    for (const char* name : {"BtnPrint", "BtnPdf", "BtnHtml"})
        Button(QString::fromLatin1(name))->setEnabled(FOptions.AllowPrint);
    FStatus->showMessage(StatusText());
}

// ---- keys and wheel ----

void TFrmReportPreview::ScrollLines(int direction) {
    QScrollBar* v = FScroll->verticalScrollBar();
    if (direction < 0) {
        if (v->value() <= v->minimum() && FPage > 1)
            GoTo(FPage - 1, true);
        else
            v->setValue(v->value() - v->singleStep());
    } else {
        if (v->value() >= v->maximum() && FPage < PageCount())
            GoTo(FPage + 1);
        else
            v->setValue(v->value() + v->singleStep());
    }
}

void TFrmReportPreview::ScrollPage(int direction) {
    QScrollBar* v = FScroll->verticalScrollBar();
    const int height = FScroll->viewport()->height();
    if (direction < 0) {
        if (v->value() <= v->minimum() && FPage > 1)
            GoTo(FPage - 1, true);
        else
            v->setValue(std::max(v->minimum(), v->value() - height));
    } else if (v->value() + height > v->maximum()) {
        if (FPage < PageCount())
            GoTo(FPage + 1);
        else
            v->setValue(v->maximum());
    } else {
        v->setValue(v->value() + height);
    }
}

void TFrmReportPreview::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool plainOrCtrl = mods == Qt::NoModifier || mods == Qt::ControlModifier;
    auto click = [this](const char* name) {
        QToolButton* b = Button(QString::fromLatin1(name));
        if (b->isEnabled()) b->click();
    };
    QScrollBar* h = FScroll->horizontalScrollBar();
    const int key = event->key();
    if (mods == Qt::ControlModifier && key == Qt::Key_D)
        click("BtnPdf");
    else if (mods == Qt::ControlModifier && key == Qt::Key_H)
        click("BtnHtml");
    else if (mods == Qt::ControlModifier && key == Qt::Key_O)
        click("BtnOpen");
    else if (mods == Qt::ControlModifier && key == Qt::Key_S)
        click("BtnSave");
    else if (mods == Qt::ControlModifier && key == Qt::Key_P)
        click("BtnPrint");
    else if (mods == Qt::AltModifier && key == Qt::Key_F)
        click("BtnFirst");
    else if (mods == Qt::AltModifier && key == Qt::Key_N)
        click("BtnNext");
    else if (mods == Qt::AltModifier && key == Qt::Key_L)
        click("BtnLast");
    else if (mods == Qt::AltModifier && key == Qt::Key_P)
        click("BtnPrior");
    else if ((mods == Qt::AltModifier && key == Qt::Key_X) || key == Qt::Key_Escape)
        reject();
    else if (key == Qt::Key_Plus)
        ZoomIn();
    else if (key == Qt::Key_Minus)
        ZoomOut();
    else if (plainOrCtrl && key == Qt::Key_PageUp)
        ScrollPage(-1);
    else if (plainOrCtrl && key == Qt::Key_PageDown)
        ScrollPage(1);
    else if (plainOrCtrl && key == Qt::Key_Up)
        ScrollLines(-1);
    else if (plainOrCtrl && key == Qt::Key_Down)
        ScrollLines(1);
    else if (plainOrCtrl && key == Qt::Key_Home)
        FScroll->verticalScrollBar()->setValue(0);
    else if (plainOrCtrl && key == Qt::Key_End)
        FScroll->verticalScrollBar()->setValue(FScroll->verticalScrollBar()->maximum());
    else if ((key == Qt::Key_Left || key == Qt::Key_Right) &&
             (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
        const int step = mods & Qt::ShiftModifier ? FScroll->viewport()->width() : h->singleStep();
        h->setValue(h->value() + (key == Qt::Key_Left ? -step : step));
    } else
        QDialog::keyPressEvent(event);
}

bool TFrmReportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FScroll->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta != 0 && wheel->modifiers() & Qt::ControlModifier)
            SetZoom(FZoom + (delta > 0 ? kZoomStep : -kZoomStep)); // as other viewers do
        else if (delta != 0)
            ScrollLines(delta > 0 ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmReportPreview::contextMenuEvent(QContextMenuEvent* event) {
    for (QAction* item : FPopup->actions())
        if (QToolButton* b = Button(item->objectName())) item->setEnabled(b->isEnabled());
    FPopup->popup(event->globalPos());
}

// ---- files ----

QString TFrmReportPreview::ClientFile() const {
    for (const QString& input : FOptions.Inputs)
        if (QFileInfo(input).suffix().compare(QLatin1String("P25"), Qt::CaseInsensitive) == 0)
            return input;
    return {};
}

QString TFrmReportPreview::ClientFolder() const {
    // Outputs go beside the client's files.
    const QString client = ClientFile();
    return client.isEmpty() ? QString() : QFileInfo(client).absolutePath();
}

bool TFrmReportPreview::AskFile(const QString& title, const QString& filter, const QString& ext,
                                bool save, QString& fileName) {
    const QString report = FDoc.Title.isEmpty() ? windowTitle() : FDoc.Title;
    const QString client = QFileInfo(ClientFile()).completeBaseName();
    TFileDialog dialog{
        title, ClientFolder(),
        save ? SuggestedFileName({client,
                                  report == QLatin1String("Report Preview") ? QString() : report,
                                  QDate::currentDate().toString(Qt::ISODate)},
                                 ext)
             : QString(),
        filter, save};
    if (!Prompt().SelectFile(dialog, fileName)) return false;
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += u'.' + ext;
    if (save && QFileInfo::exists(fileName) &&
        MsgBox(QStringLiteral("%1 already exists.~Do you want to replace it?")
                   .arg(QFileInfo(fileName).fileName()),
               title, mb::YesNo | mb::IconWarning | mb::DefButton2) != id::Yes)
        return false;
    return true;
}

bool TFrmReportPreview::OpenFile(const QString& fileName) {
    try {
        TReportDocument doc = ReportSnapshot::Load(fileName);
        if (doc.Pages.empty()) doc.Pages.emplace_back();
        FDoc = std::move(doc);
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return false;
    }
    FPage = 1;
    setWindowTitle(QStringLiteral("Salvora 2025 - ") + QFileInfo(fileName).fileName());
    Render();
    GoTo(1);
    return true;
}

void TFrmReportPreview::SaveTo(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    Guarded([&] {
        if (ext == u"pdf")
            ExportPdf(FDoc, fileName, DefaultPdfInfo(), FOptions.Inputs);
        else if (ext == u"html" || ext == u"htm")
            ExportHtml(FDoc, fileName, FOptions.Inputs);
        else
            ReportSnapshot::Save(FDoc, fileName, FOptions.Inputs);
    });
}

void TFrmReportPreview::ExportPdfTo(const QString& fileName) {
    Guarded([&] { ExportPdf(FDoc, fileName, DefaultPdfInfo(), FOptions.Inputs); });
}

void TFrmReportPreview::ExportHtmlTo(const QString& fileName) {
    Guarded([&] { ExportHtml(FDoc, fileName, FOptions.Inputs); });
}

void TFrmReportPreview::CmdOpen() {
    QString name;
    TFileDialog dialog{{}, ClientFolder(), {}, QStringLiteral("Snapshot Files (*.ndr)"), false};
    if (Prompt().SelectFile(dialog, name)) OpenFile(name);
}

void TFrmReportPreview::CmdSave() {
    if (!FOptions.AllowSave) return;
    QString name;
    if (AskFile(QStringLiteral("Save to Snapshot Document"),
                QStringLiteral("Snapshot Document (*.ndr);;Adobe Portable Document (PDF) "
                               "(*.pdf);;Web Document (HTML) (*.html *.htm)"),
                QStringLiteral("ndr"), true, name))
        SaveTo(name);
}

void TFrmReportPreview::CmdPdf() {
    if (!FOptions.AllowPrint) return;
    QString name;
    if (AskFile(QStringLiteral("Save to PDF Document"),
                QStringLiteral("Adobe Portable Document (*.pdf)"), QStringLiteral("pdf"), true,
                name))
        ExportPdfTo(name);
}

void TFrmReportPreview::CmdHtml() {
    if (!FOptions.AllowPrint) return;
    QString name;
    if (AskFile(QStringLiteral("Save to HTML Document"), QStringLiteral("Web Document (*.html)"),
                QStringLiteral("html"), true, name))
        ExportHtmlTo(name);
}

void TFrmReportPreview::CmdPrint() {
    if (!FOptions.AllowPrint) return;
    if (!HasPrinters()) {
        MsgBox(QStringLiteral("No printers are defined, aborting print job.~Set up a printer in "
                              "the system, or export the report to PDF."),
               {}, mb::OK | mb::IconError);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(FDoc.Title);
    const TReportPage& first = FDoc.Pages.front();
    printer.setPageOrientation(first.Width > first.Height ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
    TQtPrinterTarget target(printer);
    if (FOptions.BeforePrint) {
        TReportCanvas canvas;
        canvas.SetPrinter(&target);
        FOptions.BeforePrint(canvas);
    }
    if (FOptions.AllowPrintSetup) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Output Options"));
        if (dialog.exec() != QDialog::Accepted) return;
    }
    // A printer that cannot make copies itself gets the pages once per copy.
    const int copies = printer.copyCount();
    int runs = 1;
    if (!printer.supportsMultipleCopies() && copies >= 2) {
        printer.setCopyCount(1);
        runs = copies;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter painter;
    bool ok = painter.begin(&printer);
    const double dpi = printer.resolution();
    for (int run = 0; ok && run < runs; ++run)
        for (std::size_t p = 0; ok && p < FDoc.Pages.size(); ++p) {
            if ((run > 0 || p > 0) && !printer.newPage()) ok = false;
            if (ok) RenderPage(painter, FDoc.Pages[p], dpi, dpi);
        }
    if (painter.isActive()) painter.end();
    QApplication::restoreOverrideCursor();
    if (!ok) MsgBox(QStringLiteral("The report could not be printed."), {}, mb::OK | mb::IconError);
}

void PreviewOutput(TReportSystem& rs, const QStringList& inputs, QWidget* parent) {
    TReportDocument doc;
    try {
        TWaitCursor wait;
        doc = rs.Generate();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    TFrmReportPreview::Show(rs, std::move(doc), inputs, parent);
}
