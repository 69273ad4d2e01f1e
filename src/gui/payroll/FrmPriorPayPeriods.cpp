#include "gui/payroll/FrmPriorPayPeriods.h"

#include "core/storage/DataModule.h"
#include "core/yearend/HistoryLines.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/FrmRecList.h"
#include "gui/widgets/RSNavigator.h"
#include "gui/yearend/FrmPPPOther.h"
#include "gui/yearend/FrmPPPSummary.h"
#include "gui/yearend/HistoryGroups.h"
#include "gui/yearend/HistoryPrint.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace HistoryLines;

namespace {

using TText = QString TStatementTexts::*;

// The statement's values, by the name of their label.
const struct {
    const char* Name;
    TText Text;
} kValues[] = {{"PayPeriod", &TStatementTexts::PayPeriod},
               {"PayDate", &TStatementTexts::PayDate},
               {"CheckNumber", &TStatementTexts::CheckNumber},
               {"EmployeeNumber", &TStatementTexts::EmployeeNumber},
               {"Name", &TStatementTexts::Name},
               {"DepartmentPosition", &TStatementTexts::DepartmentPosition},
               {"Address", &TStatementTexts::Address},
               {"SocialSecurity", &TStatementTexts::SocialSecurity},
               {"CityStateZip", &TStatementTexts::CityStateZip},
               {"MaritalStatus", &TStatementTexts::MaritalStatus},
               {"Rate", &TStatementTexts::Rate}};

// The employee block: caption, its value, and the name column's line.
const struct {
    const char* Caption;
    const char* Value;
    const char* Right;
} kEmployeeRows[] = {{"Employee Number:", "EmployeeNumber", "Name"},
                     {"Department/Position:", "DepartmentPosition", "Address"},
                     {"Social Security Number:", "SocialSecurity", "CityStateZip"},
                     {"Marital Status:", "MaritalStatus", nullptr},
                     {"Rate:", "Rate", nullptr}};

const struct {
    const char* Name;
    const char* Hint;
    TNavigationButtons Glyph;
} kPeriodButtons[] = {{"BtnFirst", "First Pay Date", nbFirst},
                      {"BtnPrior", "Prior Pay Date", nbPrior},
                      {"BtnNext", "Next Pay Date", nbNext},
                      {"BtnLast", "Last Pay Date", nbLast}};

constexpr int kCompanyLines = 4; // name, trade name, address, city line

} // namespace

TFrmPriorPayPeriods::TFrmPriorPayPeriods(TDataModule& dm, QWidget* parent)
    : QDialog(parent), FDm(dm) {
    setObjectName(QStringLiteral("FrmPriorPayPeriods"));
    setWindowTitle(QStringLiteral("Prior Payroll Periods"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FPage = new QWidget(this);
    FPage->setObjectName(QStringLiteral("Page"));
    auto* page = new QVBoxLayout(FPage);
    page->addWidget(BuildStatementHead());
    page->addSpacing(6);
    FGroups = new THistoryGroups(OfStatement(dm.CompanyRec, dm.EmployeeRec, 0), FPage);
    page->addWidget(FGroups);
    layout->addWidget(FPage);
    layout->addWidget(BuildControls());

    TRecordSet& rs = FDm.RSEmployee;
    if (rs.CurrentRecord() < 1)
        rs.FirstRec();
    else
        rs.GetRec();
    FNavigator->InitNavigator();
    {
        const QSignalBlocker quiet(FPeriodList);
        for (int k = 1; k <= dm.CompanyRec.PayPeriodCount; ++k)
            FPeriodList->addItem(HistorySums::PeriodEntry(dm.CompanyRec, k));
    }
    SetPeriod(dm.CompanyRec.PayPeriodCount);
}

QLabel* TFrmPriorPayPeriods::AddValue(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Lbl") + name);
    FValues.insert(name, label);
    return label;
}

QWidget* TFrmPriorPayPeriods::BuildStatementHead() {
    auto* head = new QWidget(FPage);
    auto* grid = new QGridLayout(head);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);

    // The title on a line of its own, so that it stays put whatever the
    // employee's texts; below it the company block and the statement's dates.
    auto* title = new QLabel(QStringLiteral("Earnings Statement"), head);
    title->setObjectName(QStringLiteral("LblTitle"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    title->setAlignment(Qt::AlignHCenter);
    grid->addWidget(title, 0, 0, 1, 5);
    for (int i = 0; i < kCompanyLines; ++i) {
        auto* line = new QLabel(head);
        line->setObjectName(QStringLiteral("LblCompany%1").arg(i + 1));
        grid->addWidget(line, i + 1, 0, 1, 2);
        FCompanyLines << line;
    }
    const char* const dates[][2] = {
        {"Pay Period:", "PayPeriod"}, {"Pay Date:", "PayDate"}, {"Check #:", "CheckNumber"}};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(dates[i][0]), head);
        grid->addWidget(caption, i + 1, 3);
        grid->addWidget(AddValue(QString::fromLatin1(dates[i][1]), head), i + 1, 4);
        FCheckCaption = caption; // the last one
    }
    FCheckCaption->setObjectName(QStringLiteral("LblCheckCaption"));

    grid->setRowMinimumHeight(kCompanyLines + 1, 10);
    const int top = kCompanyLines + 2;
    for (int i = 0; i < int(std::size(kEmployeeRows)); ++i) {
        const auto& r = kEmployeeRows[i];
        grid->addWidget(new QLabel(QString::fromLatin1(r.Caption), head), top + i, 0);
        grid->addWidget(AddValue(QString::fromLatin1(r.Value), head), top + i, 1);
        if (r.Right)
            grid->addWidget(AddValue(QString::fromLatin1(r.Right), head), top + i, 3, 1, 2);
    }
    grid->setColumnStretch(2, 1);
    return head;
}

QWidget* TFrmPriorPayPeriods::BuildControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto* dates = new QGroupBox(QStringLiteral("Pay Dates"), box);
    auto* dl = new QHBoxLayout(dates);
    FPeriodList = new QComboBox(dates);
    FPeriodList->setObjectName(QStringLiteral("CbxPayDates"));
    FPeriodList->setMinimumContentsLength(16);
    dl->addWidget(FPeriodList);
    connect(FPeriodList, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetPeriod(index + 1); });
    for (const auto& b : kPeriodButtons) {
        auto* button = new QToolButton(dates);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setToolTip(QString::fromLatin1(b.Hint));
        button->setIcon(
            TRSNavigator::ButtonGlyph(b.Glyph, button->palette().color(QPalette::ButtonText)));
        button->setFocusPolicy(Qt::NoFocus);
        dl->addWidget(button);
        const TNavigationButtons glyph = b.Glyph;
        connect(button, &QToolButton::clicked, this, [this, glyph] {
            const int count = FDm.CompanyRec.PayPeriodCount;
            SetPeriod(glyph == nbFirst   ? 1
                      : glyph == nbPrior ? FPeriod - 1
                      : glyph == nbNext  ? FPeriod + 1
                                         : count);
        });
    }
    row->addWidget(dates);

    auto* employees = new QGroupBox(QStringLiteral("Employees"), box);
    auto* el = new QHBoxLayout(employees);
    FNavigator = new TRSNavigator(employees);
    FNavigator->setObjectName(QStringLiteral("Navigator"));
    FNavigator->SetRecordSet(&FDm.RSEmployee);
    FNavigator->SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbList});
    FNavigator->SetHintsFor(QStringLiteral("Employee"), QStringLiteral("Employees"));
    FNavigator->WatchKeysOf(this);
    FNavigator->OnAfterAction = [this](TRSNavigator&) { ShowStatement(); };
    FNavigator->OnBtnListClick = [this](TRSNavigator&) { ShowEmployeeList(FDm, this); };
    el->addWidget(FNavigator);
    row->addWidget(employees);
    row->addStretch();

    auto* buttonBox = new QVBoxLayout;
    buttonBox->addStretch();
    const QList<QPushButton*> buttons = AddFormButtonRow(buttonBox, box,
                                                         {{"BtnPrint", "P&rint"},
                                                          {"BtnSummary", "&Summary"},
                                                          {"BtnOther", "&Other"},
                                                          {"BtnClose", "&Close"}});
    row->addLayout(buttonBox);
    connect(buttons[0], &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(buttons[1], &QPushButton::clicked, this, &TFrmPriorPayPeriods::SummaryClick);
    connect(buttons[2], &QPushButton::clicked, this, &TFrmPriorPayPeriods::OtherClick);
    connect(buttons[3], &QPushButton::clicked, this, &QDialog::accept);
    buttons[2]->setEnabled(FDm.CompanyRec.PayPeriodCount > 1);
    return box;
}

QToolButton* TFrmPriorPayPeriods::PeriodButton(const char* name) const {
    return findChild<QToolButton*>(QString::fromLatin1(name));
}

QPushButton* TFrmPriorPayPeriods::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TFrmPriorPayPeriods::SetPeriod(int period) {
    const int count = FDm.CompanyRec.PayPeriodCount;
    FPeriod = std::clamp(period, std::min(1, count), count);
    {
        const QSignalBlocker quiet(FPeriodList);
        FPeriodList->setCurrentIndex(FPeriod - 1);
    }
    PeriodButton("BtnFirst")->setEnabled(FPeriod > 1);
    PeriodButton("BtnPrior")->setEnabled(FPeriod > 1);
    PeriodButton("BtnNext")->setEnabled(FPeriod < count);
    PeriodButton("BtnLast")->setEnabled(FPeriod < count);
    ShowStatement();
}

void TFrmPriorPayPeriods::ShowStatement() {
    const TStatementTexts texts =
        StatementTexts(FDm.CompanyRec, FDm.CompanyCityLine, FDm.EmployeeRec, FPeriod);
    for (int i = 0; i < kCompanyLines; ++i)
        FCompanyLines[i]->setText(texts.Company.value(i));
    for (const auto& v : kValues)
        FValues.value(QString::fromLatin1(v.Name))->setText(texts.*v.Text);
    const bool check = !texts.CheckNumber.isEmpty();
    FCheckCaption->setVisible(check);
    Value(QStringLiteral("CheckNumber"))->setVisible(check);
    FGroups->Show(OfStatement(FDm.CompanyRec, FDm.EmployeeRec, FPeriod));
}

void TFrmPriorPayPeriods::PrintClick() {
    PrintHistoryPage(FPage, {FDm.CurrentFileName, FDm.CompanyFileName});
}

void TFrmPriorPayPeriods::SummaryClick() {
    TFrmPPPSummary window(FDm, FPeriod, this);
    window.exec();
}

void TFrmPriorPayPeriods::OtherClick() {
    TFrmPPPOther window(FDm, false, this);
    window.exec();
}
