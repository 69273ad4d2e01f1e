#include "gui/reports/FrmTaxLiability.h"

#include "core/reports/CurPayrollReport.h"
#include "core/util/MsgBox.h"
#include "core/util/Prompt.h"
#include "core/util/Text.h"
#include "gui/reports/PayDateRange.h"
#include "gui/widgets/DialogButtons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TLine {
    const char* Caption;
    double TTaxLiabilities::*Amount;
    bool Dollar;
};
const TLine kLines[] = {
    {"Social Security", &TTaxLiabilities::SocialSecurity, false},
    {"Medicare", &TTaxLiabilities::Medicare, false},
    {"Tax Withholding", &TTaxLiabilities::Withholding, false},
    {"Total Form 941 Liability", &TTaxLiabilities::Total941, true},
    {"Form 940 Liability", &TTaxLiabilities::Futa940, true},
    {"State Withholding Tax", &TTaxLiabilities::StateWithholding, false},
    {"State Unemployment Tax", &TTaxLiabilities::StateUnemployment, false},
    {"State Disability Tax", &TTaxLiabilities::StateDisability, false},
    {"Total State Tax Liability (includes all states)", &TTaxLiabilities::TotalState, true},
};

QLabel* Bold(const QString& text, QWidget* parent, int pointDelta = 0) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + pointDelta);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

TFrmTaxLiability::TFrmTaxLiability(const TReportData& data, TPrint print, QWidget* parent)
    : QDialog(parent), FData(data), FPrint(std::move(print)) {
    setObjectName(QStringLiteral("FrmTaxLiability"));
    setWindowTitle(QStringLiteral("Employer Federal and State Tax Liabilities"));
    const TCompanyRec& c = data.Company;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bold(TrimText(c.Name), this, 2));
    layout->addWidget(
        Bold(QStringLiteral("Employer Federal and State Tax Liabilities Report"), this));
    FPeriod = Bold(QString(), this);
    layout->addWidget(FPeriod);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const TLine& line : kLines) {
        const QString caption = QString::fromLatin1(line.Caption);
        if (line.Amount == &TTaxLiabilities::StateWithholding) grid->setRowMinimumHeight(row++, 12);
        grid->addWidget(new QLabel(caption, this), row, 0);
        auto* amount = new QLabel(this);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setMinimumWidth(110);
        grid->addWidget(amount, row++, 1);
        FAmounts.insert(caption, amount);
    }
    layout->addLayout(grid);

    layout->addSpacing(8);
    FRange = new TPayDateRange(QStringLiteral("Pay Dates:"), c, this);
    layout->addWidget(FRange);
    const QList<QPushButton*> buttons =
        AddFormButtonRow(layout, this, {{"BtnPrint", "&Print"}, {"BtnClose", "&Close"}});
    FBtnPrint = buttons[0];
    connect(FBtnPrint, &QPushButton::clicked, this, [this] {
        if (FPrint) FPrint(FAccepted);
    });
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(FRange, &TPayDateRange::Changed, this, &TFrmTaxLiability::RangeChanged);

    FAccepted = {1, std::max(1, c.PayPeriodCount), {}};
    Show(FAccepted);
}

void TFrmTaxLiability::RangeChanged() {
    const THistoryRange asked{FRange->From(), FRange->To(), {}};
    const QString problem = HistoryReports::Validate(FData.Company, asked);
    if (problem.isEmpty()) {
        FAccepted = asked;
        Show(FAccepted);
        return;
    }
    // The lists go back to the range whose totals stay shown.
    FRange->Select(FAccepted.From, FAccepted.To);
    Show(FAccepted);
    MsgBox(problem, {}, mb::OK | mb::IconError);
}

void TFrmTaxLiability::Show(const THistoryRange& range) {
    const TWaitCursor wait;
    const bool any = FData.Company.PayPeriodCount > 0;
    const TTaxLiabilities t = any ? TaxLiabilities(FData, range) : TTaxLiabilities{};
    FPeriod->setText(any ? HistoryReports::PeriodText(FData.Company, range) : QString());
    for (const TLine& line : kLines) {
        const QString amount = FormatAmount(t.*line.Amount);
        FAmounts.value(QString::fromLatin1(line.Caption))
            ->setText(line.Dollar ? u'$' + amount : amount);
    }
    FBtnPrint->setEnabled(any);
}

QString TFrmTaxLiability::Amount(const QString& caption) const {
    const QLabel* label = FAmounts.value(caption);
    return label ? label->text() : QString();
}

QString TFrmTaxLiability::PeriodText() const {
    return FPeriod->text();
}
