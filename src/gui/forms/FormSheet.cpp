#include "gui/forms/FormSheet.h"

#include "core/reports/ReportProject.h"
#include "core/reports/ReportRenderer.h"
#include "core/util/Exceptions.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// A box's mark is centred on the slot; its centre sits this share of the
// slot's font height above the baseline (about half a capital's height).
constexpr double kMarkRise = 0.35;
// A control's text baseline lies this share of its height above its bottom.
constexpr double kBaselineFromBottom = 0.28;

} // namespace

TFormSheet::TFormSheet(double dpi, QWidget* parent) : QWidget(parent), FDpi(dpi) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(p);
}

void TFormSheet::AddPage(const TReportProject& project, const QString& templateName) {
    const TReportTemplate* found = project.FindTemplate(templateName);
    if (!found)
        throw EPrintException(
            QStringLiteral("The report template \"%1\" is not in the report project.")
                .arg(templateName));
    TPage page{std::make_shared<const TReportTemplate>(*found), {}};
    TReportPage artwork;
    artwork.Width = PageWidth;
    artwork.Height = PageHeight;
    artwork.Items = found->Artwork;
    // Drawn at the screen's pixel ratio, so that the form's fine print stays sharp.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(QSize(qRound(PageWidth * FDpi * ratio), qRound(PageHeight * FDpi * ratio)));
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        RenderPage(painter, artwork, FDpi * ratio, FDpi * ratio);
    }
    picture.setDevicePixelRatio(ratio);
    page.Picture = picture;
    FPages.push_back(std::move(page));
    const QSize size = sizeHint();
    setMinimumSize(size);
    resize(size);
}

int TFormSheet::PageTop(int page) const {
    return PageGap + page * (qRound(PageHeight * FDpi) + PageGap);
}

int TFormSheet::PageOf(const QString& templateName) const {
    for (int n = 0; n < PageCount(); ++n)
        if (FPages[n].Template->Name == templateName) return n;
    return -1;
}

const TFormSheet::TPage* TFormSheet::PageNamed(const QString& templateName) const {
    const int n = PageOf(templateName);
    return n < 0 ? nullptr : &FPages[n];
}

bool TFormSheet::HasSlot(const QString& templateName, const QString& param) const {
    const TPage* page = PageNamed(templateName);
    return page && page->Template->ParamIndex.contains(param);
}

const TTemplateParam& TFormSheet::Slot(const QString& templateName, const QString& param) const {
    if (!HasSlot(templateName, param))
        throw EPrintException(QStringLiteral("The report template \"%1\" has no parameter \"%2\".")
                                  .arg(templateName, param));
    const TPage* page = PageNamed(templateName);
    return page->Template->Params[page->Template->ParamIndex.value(param)];
}

QRect TFormSheet::SlotRect(const QString& templateName, const QString& param, QSize size,
                           bool box) const {
    const TTemplateParam& slot = Slot(templateName, param);
    const double x = PageGap + slot.X * FDpi;
    const double y = slot.Y * FDpi + PageTop(PageOf(templateName));
    double left = x;
    if (box || slot.Align == TTextAlign::Center)
        left = x - size.width() / 2.0;
    else if (slot.Align == TTextAlign::Right)
        left = x - size.width();
    double top;
    if (box) {
        const double fontHeight = slot.Font.Size / 72.0 * FDpi;
        top = y - kMarkRise * fontHeight - size.height() / 2.0;
    } else {
        top = y - (1.0 - kBaselineFromBottom) * size.height();
    }
    return {QPoint(int(std::lround(left)), int(std::lround(top))), size};
}

void TFormSheet::PlaceOver(QWidget* widget, const QString& templateName, const QString& param,
                           bool box) {
    widget->setGeometry(SlotRect(templateName, param, widget->size(), box));
}

QRect TFormSheet::FrameRect(const QWidget* control) {
    return control->geometry().adjusted(-2, -2, 2, 2);
}

void TFormSheet::SetFramed(QWidget* control) {
    if (FFramed == control) return;
    if (FFramed) update(FrameRect(FFramed));
    FFramed = control;
    if (FFramed) update(FrameRect(FFramed));
}

QSize TFormSheet::sizeHint() const {
    return {qRound(PageWidth * FDpi) + 2 * PageGap, PageTop(PageCount())};
}

void TFormSheet::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int n = 0; n < PageCount(); ++n) {
        const QRect target(PageGap, PageTop(n), qRound(PageWidth * FDpi),
                           qRound(PageHeight * FDpi));
        if (target.intersects(event->rect())) painter.drawPixmap(target, FPages[n].Picture);
    }
    if (FFramed && FFramed->isVisible()) {
        const QRect r = FrameRect(FFramed);
        painter.fillRect(r.left(), r.top(), r.width(), 2, Qt::black);
        painter.fillRect(r.left(), r.bottom() - 1, r.width(), 2, Qt::black);
        painter.fillRect(r.left(), r.top(), 2, r.height(), Qt::black);
        painter.fillRect(r.right() - 1, r.top(), 2, r.height(), Qt::black);
    }
}
