#include "gui/reports/FrmReportPreview.h"
#include "GuiTestSupport.h"
#include "core/reports/ReportSnapshot.h"
#include "gui/reports/QtPrinterTarget.h"

#include <QDate>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

namespace {

TReportDocument Pages(int count) {
    TReportDocument doc;
    doc.Title = "Test";
    for (int i = 0; i < count; ++i) {
        TReportPage page;
        TReportItem item;
        item.X1 = 1;
        item.Y1 = 1;
        item.Text = QStringLiteral("Page text %1").arg(i + 1);
        page.Items.push_back(item);
        doc.Pages.push_back(page);
    }
    return doc;
}

struct TPreview {
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TFrmReportPreview Window;

    explicit TPreview(int pages) : Window(Pages(pages), {}) {
        Window.resize(700, 500);
        Window.show();
        Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window));
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&Window, Qt::Key(key), mods);
    }
    bool Enabled(const char* name) const { return Window.Button(name)->isEnabled(); }
    QScrollBar* Bar() const { return Window.ScrollBox()->verticalScrollBar(); }
};

} // namespace

class FrmReportPreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PageButtonsAndKeysMoveThroughThePages() {
        TPreview p(3);
        QCOMPARE(p.Window.PageNum(), 1);
        QCOMPARE(p.Window.StatusText(), QString(" Page 1 of 3"));
        QVERIFY(!p.Enabled("BtnFirst") && !p.Enabled("BtnPrior"));
        QVERIFY(p.Enabled("BtnNext") && p.Enabled("BtnLast"));
        const struct {
            int Key;
            Qt::KeyboardModifiers Mods;
            int Page;
        } steps[] = {{Qt::Key_N, Qt::AltModifier, 2}, {Qt::Key_L, Qt::AltModifier, 3},
                     {Qt::Key_N, Qt::AltModifier, 3}, {Qt::Key_P, Qt::AltModifier, 2},
                     {Qt::Key_F, Qt::AltModifier, 1}, {Qt::Key_P, Qt::AltModifier, 1}};
        for (const auto& s : steps) {
            p.Key(s.Key, s.Mods);
            QCOMPARE(p.Window.PageNum(), s.Page);
            QCOMPARE(p.Window.StatusText(), QString(" Page %1 of 3").arg(s.Page));
        }
        p.Window.Button("BtnLast")->click();
        QVERIFY(!p.Enabled("BtnNext") && !p.Enabled("BtnLast") && p.Enabled("BtnPrior"));
    }

    void ScrollingPastAPageEndTurnsThePage() {
        TPreview p(2);
        QVERIFY(p.Bar()->maximum() > 0);
        // Page Down walks the page, then moves to the top of the next one.
        int guard = 0;
        while (p.Window.PageNum() == 1 && ++guard < 50)
            p.Key(Qt::Key_PageDown);
        QCOMPARE(p.Window.PageNum(), 2);
        QCOMPARE(p.Bar()->value(), 0);
        // Up at the top goes back to the bottom of the page before.
        p.Key(Qt::Key_Up);
        QCOMPARE(p.Window.PageNum(), 1);
        QCOMPARE(p.Bar()->value(), p.Bar()->maximum());
        p.Key(Qt::Key_Home);
        QCOMPARE(p.Bar()->value(), 0);
        p.Key(Qt::Key_End);
        QCOMPARE(p.Bar()->value(), p.Bar()->maximum());
        // At the end of the last page Page Down stays there.
        p.Window.LastPage();
        p.Key(Qt::Key_End);
        p.Key(Qt::Key_PageDown);
        QCOMPARE(p.Window.PageNum(), 2);
    }

    void ZoomKeysStepTenPercent() {
        TPreview p(1);
        QCOMPARE(p.Window.Zoom(), 85);
        p.Key(Qt::Key_Plus);
        QCOMPARE(p.Window.Zoom(), 95);
        p.Key(Qt::Key_Minus);
        p.Key(Qt::Key_Minus);
        QCOMPARE(p.Window.Zoom(), 75);

        // The wheel scrolls; with Ctrl held it zooms.
        auto wheel = [&](int delta, Qt::KeyboardModifiers mods) {
            QWidget* view = p.Window.ScrollBox()->viewport();
            const QPointF at(view->width() / 2.0, view->height() / 2.0);
            QWheelEvent event(at, view->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, mods,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &event);
        };
        wheel(120, Qt::ControlModifier);
        QCOMPARE(p.Window.Zoom(), 85);
        const int top = p.Bar()->value();
        wheel(-120, Qt::NoModifier);
        QCOMPARE(p.Window.Zoom(), 85);
        QVERIFY(p.Bar()->value() > top);
    }

    void OnePageReportHasNoPageButtons() {
        TPreview p(1);
        for (const char* name : {"BtnFirst", "BtnPrior", "BtnNext", "BtnLast"})
            QVERIFY2(!p.Enabled(name), name);
        QCOMPARE(p.Window.StatusText(), QString(" Page 1 of 1"));
    }

    void SnapshotSaveOpenAndDamage() {
        TPreview p(3);
        QTemporaryDir dir;
        p.Window.NextPage();
        const QString ndr = dir.filePath("saved.ndr");
        p.Prompt.FileAnswers << ndr;
        p.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ReportSnapshot::Load(ndr), Pages(3));
        QCOMPARE(p.Window.PageNum(), 2);

        QFile damaged(dir.filePath("bad.ndr"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("SVNDR\r\n\x1a garbage");
        damaged.close();
        QVERIFY(!p.Window.OpenFile(damaged.fileName()));
        QCOMPARE(p.Prompt.Shown.size(), 1);
        QCOMPARE(p.Window.PageCount(), 3);

        // PDF export through its key.
        p.Prompt.FileAnswers << dir.filePath("out");
        p.Key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(QFile::exists(dir.filePath("out.pdf")));

        TPreview other(1); // its prompt answers from here on
        QVERIFY(other.Window.OpenFile(ndr));
        QCOMPARE(other.Window.PageCount(), 3);
        QVERIFY(other.Window.windowTitle().endsWith("saved.ndr"));
    }

    // Saving starts in the client's folder with a name of the client, the
    // report and the day; a name the report gives that no file may hold is cleaned.
    void SavingProposesTheClientsFolderAndAName() {
        TScriptedPrompt prompt;
        TPromptScope scope(prompt);
        QTemporaryDir dir;
        TReportDocument doc = Pages(1);
        doc.Title = QStringLiteral("Register 1/2: Q1");
        TFrmReportPreview::TOptions options;
        options.Inputs = {dir.filePath("Acme Tools.C25"), dir.filePath("Acme Tools.P25")};
        TFrmReportPreview window(doc, options);
        const QString day = QDate::currentDate().toString(Qt::ISODate);
        const struct {
            const char* button;
            const char* extension;
        } saves[] = {{"BtnPdf", "pdf"}, {"BtnHtml", "html"}, {"BtnSave", "ndr"}};
        for (const auto& save : saves) {
            window.Button(QLatin1String(save.button))->click(); // cancelled: no answer queued
            const TFileDialog& shown = prompt.FileDialogs.last();
            QCOMPARE(shown.Folder, dir.path());
            QCOMPARE(shown.FileName, "Acme Tools - Register 12 Q1 - " + day + "." + save.extension);
            QVERIFY(shown.Save);
        }
    }

    void PrintWithoutPrintersSaysSo() {
        if (HasPrinters()) QSKIP("this machine has a printer");
        TPreview p(1);
        p.Key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.Prompt.Shown.size(), 1);
        QVERIFY(p.Prompt.Shown[0].Text.contains("No printers are defined"));
    }
};

QTEST_MAIN(FrmReportPreviewTest)
#include "FrmReportPreviewTest.moc"
