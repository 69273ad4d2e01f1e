#include "gui/main/WindowHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

const TWindowHelp kPages[] = {
    {"FrmPayPeriod", "18.html"},
    {"FrmPostPayrollDlg", "30.html"},
    {"FrmPriorPayPeriods", "prior-periods.html"},
    {"FrmPPPSummary", "prior-periods.html"},
    {"FrmPPPOther", "prior-periods.html"},
    {"FrmTaxLiability", "tax-liabilities.html"},
    {"FrmBackup", "5.html"},
    {"FrmRestore", "6.html"},
    {"FrmFederal", "federal.html"},
    {"FrmNewFileDlg", "3.html"},
    {"FrmReportType", "27.html"},
    {"FrmReports", "16.html"},
    {"FrmReportPreview", "16.html"},
    {"FrmCustomPayRpt", "16.html"},
    {"FrmIndEmpPayRpt", "16.html"},
    {"FrmPriorPayDatesRpt", "16.html"},
    {"FrmScaling", "scaling.html"},
};

} // namespace

std::span<const TWindowHelp> WindowHelpPages() {
    return kPages;
}

QString WindowHelpPage(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        for (const TWindowHelp& h : kPages)
            if (w->objectName() == QLatin1String(h.Window)) return QLatin1String(h.Page);
        if (w->isWindow()) break;
    }
    return {};
}

TWindowHelpKeys::TWindowHelpKeys(std::function<void(const QString& page)> show, QObject* parent)
    : QObject(parent), FShow(std::move(show)) {}

bool TWindowHelpKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const QString page = widget ? WindowHelpPage(widget->window()) : QString();
        if (!page.isEmpty()) {
            FShow(page);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
