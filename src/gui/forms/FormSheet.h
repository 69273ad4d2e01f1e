#pragma once

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class TReportProject;
struct TReportTemplate;
struct TTemplateParam;

// The pages of a form as the report project draws them, one under the other
// at a screen scale, with the window's controls placed over the slots of the
// printed page: what the user types sits where it will be printed.
class TFormSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr double PageWidth = 8.5, PageHeight = 11.0; // inches
    static constexpr int PageGap = 12;                          // pixels between pages

    // dpi: pixels to the inch of the drawn pages.
    TFormSheet(double dpi, QWidget* parent = nullptr);

    // Draws the artwork of a template (no parameters) as the next page.
    // Raises EPrintException when the project has no such template.
    void AddPage(const TReportProject& project, const QString& templateName);

    double Dpi() const { return FDpi; }
    int PageCount() const { return int(FPages.size()); }
    int PageTop(int page) const;
    // The page a template is drawn as, or -1.
    int PageOf(const QString& templateName) const;
    // The slot of a template's page; raises EPrintException for a name the
    // template lacks, so that a misspelt slot fails loudly.
    const TTemplateParam& Slot(const QString& templateName, const QString& param) const;
    bool HasSlot(const QString& templateName, const QString& param) const;

    // Where a control of `size` sits over a slot: its text on the slot's
    // baseline, its left end, centre or right end at the slot's x as the slot
    // is aligned. A box is centred on the slot's mark.
    QRect SlotRect(const QString& templateName, const QString& param, QSize size,
                   bool box = false) const;
    // Places a child widget over a slot at its current size.
    void PlaceOver(QWidget* widget, const QString& templateName, const QString& param,
                   bool box = false);

    // The control framed as the focused one, or none.
    void SetFramed(QWidget* control);
    QWidget* Framed() const { return FFramed; }
    // The frame's rectangle around a control: 2 pixels wide, just outside it.
    static QRect FrameRect(const QWidget* control);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct TPage {
        std::shared_ptr<const TReportTemplate> Template; // a copy: the slots outlive a reload
        QPixmap Picture;
    };
    const TPage* PageNamed(const QString& templateName) const;

    double FDpi;
    std::vector<TPage> FPages;
    QPointer<QWidget> FFramed;
};
