#include "gui/reports/WindowPage.h"

#include "gui/reports/FrmReportPreview.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

constexpr double kMargin = 0.5;       // inches around the page
constexpr double kLargest = 1.0 / 80; // inches a pixel: never enlarged much

TReportFont FontOf(const QFont& font, double scale) {
    TReportFont f;
    f.Size = QFontInfo(font).pointSizeF() * scale;
    f.Bold = font.bold();
    f.Italic = font.italic();
    return f;
}

QString PlainText(const QLabel* label) {
    const QString text = label->text();
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

TReportDocument WindowPageDocument(QWidget* page, const QString& title) {
    if (QLayout* layout = page->window()->layout()) layout->activate();
    TReportDocument doc;
    doc.Title = title;
    TReportPage sheet;
    if (page->width() > page->height()) std::swap(sheet.Width, sheet.Height);
    const double inch =
        std::min({(sheet.Width - 2 * kMargin) / std::max(1, page->width()),
                  (sheet.Height - 2 * kMargin) / std::max(1, page->height()), kLargest});
    // Points of the window's fonts become points on paper at the same scale.
    const double fontScale = inch * page->logicalDpiY();
    const double left = (sheet.Width - inch * page->width()) / 2;
    const auto x = [&](double px) { return left + px * inch; };
    const auto y = [&](double px) { return kMargin + px * inch; };

    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(page)) continue;
        const QRect r(box->mapTo(page, QPoint(0, 0)), box->size());
        const QFontMetricsF fm(box->font());
        TReportItem frame;
        frame.Kind = TReportItemKind::Rectangle;
        frame.X1 = x(r.left());
        frame.Y1 = y(r.top() + fm.height() / 2);
        frame.X2 = x(r.right());
        frame.Y2 = y(r.bottom());
        sheet.Items.push_back(frame);
        TReportItem caption;
        caption.X1 = x(r.left() + fm.averageCharWidth());
        caption.Y1 = y(r.top() + fm.ascent());
        caption.Text = box->title().remove(u'&');
        caption.Font = FontOf(box->font(), fontScale);
        // The caption interrupts the frame, as on the screen.
        TReportItem gap;
        gap.Kind = TReportItemKind::FillRect;
        gap.FillColor = 0xFFFFFFFF;
        gap.X1 = caption.X1 - 0.03;
        gap.X2 = caption.X1 + fm.horizontalAdvance(caption.Text) * inch + 0.03;
        gap.Y1 = y(r.top());
        gap.Y2 = y(r.top() + fm.height());
        sheet.Items.push_back(gap);
        sheet.Items.push_back(caption);
    }
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty()) continue;
        const QRect r(label->mapTo(page, label->contentsRect().topLeft()),
                      label->contentsRect().size());
        const QFontMetricsF fm(label->font());
        const QStringList lines = PlainText(label).split(u'\n');
        const Qt::Alignment align = label->alignment();
        double top = r.top();
        if (align & Qt::AlignVCenter) top += (r.height() - fm.height() * lines.size()) / 2;
        if (align & Qt::AlignBottom) top = r.bottom() - fm.height() * lines.size();
        for (const QString& line : lines) {
            TReportItem text;
            text.Text = line;
            text.Font = FontOf(label->font(), fontScale);
            text.Y1 = y(top + fm.ascent());
            if (align & Qt::AlignRight) {
                text.Align = TTextAlign::Right;
                text.X1 = x(r.right());
            } else if (align & Qt::AlignHCenter) {
                text.Align = TTextAlign::Center;
                text.X1 = x(r.center().x());
            } else {
                text.X1 = x(r.left());
            }
            sheet.Items.push_back(text);
            top += fm.height();
        }
    }
    doc.Pages.push_back(std::move(sheet));
    return doc;
}

void PreviewWindowPage(QWidget* page, const QStringList& inputs) {
    const QString title = page->window()->windowTitle();
    TFrmReportPreview::TOptions options;
    options.Inputs = inputs;
    TFrmReportPreview preview(WindowPageDocument(page, title), options, page->window());
    preview.setWindowTitle(title);
    preview.exec();
}
