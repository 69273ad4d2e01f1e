#include "gui/data/FrmFederal.h"

#include "core/data/FederalRec.h"
#include "core/data/FederalTable.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/EnterAsTab.h"
#include "gui/controls/FieldColors.h"
#include "gui/data/TaxFormRows.h"
#include "gui/widgets/DialogButtons.h"
#include "gui/widgets/WindowScaling.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <string>

namespace {

struct TColumn {
    const char* Caption;
    const char* Field; // after the schedule's prefix
    int DollarDigits;
    int CentDigits;
    bool Currency;
    int Width;
};

// Bracket limits are whole dollars; the tax rate is a percent.
constexpr TColumn kColumns[] = {
    {"At Least", "WagesOver", 12, 0, true, 88},
    {"But Less Than", "WagesNotOver", 12, 0, true, 120},
    {"Tax Amount", "TaxAmount", 12, 2, true, 96},
    {"Tax Rate", "TaxRate", 2, 2, false, 54},
};

struct TSchedule {
    const char* Title;
    const char* Prefix;
};

constexpr TSchedule kSchedules[] = {
    {"Single or Married Filing Separately", "S"},
    {"Married Filing Jointly", "M"},
    {"Head of Household", "HOH"},
};

constexpr int kBrackets = 7;

struct TPayrollTax {
    const char* Caption;
    const char* Rate;
    const char* LimitCaption;
    const char* Limit;
    int LimitDigits;
};

constexpr TPayrollTax kPayrollTaxes[] = {
    {"F.I.C.A.:", "FICARate", "Maximum wages subject to tax:", "MaxFICAWages", 9},
    {"Medicare:", "MedicareRate", "Maximum wages subject to tax:", "MaxMedicareWages", 9},
    {"F.U.T.A.:", "FUTARate", "Maximum wages subject to tax:", "MaxFUTAWages", 9},
    {"Medicare Tax Surcharge:", "MedSurcharge", "Subject to wages in excess of:", "MedExclWages",
     12},
};

constexpr auto kCaption = "Federal Withholding Tax Rate Schedules and Payroll Processing "
                          "Information for Calendar Year 2025";

} // namespace

TFrmFederal::TFrmFederal(TFederalRec& rec, const TOptions& options, QWidget* parent)
    : QDialog(parent), FRec(rec), FOptions(options), FBinding(FederalFieldTable()) {
    setObjectName(QStringLiteral("FrmFederal"));
    setWindowTitle(QLatin1String(kCaption));
    auto* layout = new QVBoxLayout(this);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    FIllustration = new QLabel(
        QStringLiteral("These tables illustrate what the 2025 tables would look like by using the "
                       "2024 tax parameters."),
        page);
    FIllustration->setObjectName(QStringLiteral("IllustrationLabel"));
    FIllustration->hide();
    pageLayout->addWidget(FIllustration);
    pageLayout->addWidget(BuildSchedules());
    pageLayout->addWidget(BuildPayrollTaxes());
    for (const char* note :
         {"The value of one (1) withholding allowance will be used for employees who have not "
          "provided a 2020 or later Form W-4 to the employer.",
          "The fields on this form are used internally by the program. They are not user "
          "editable and are displayed for informational purposes only."}) {
        auto* label = new QLabel(QLatin1String(note), page);
        label->setWordWrap(true);
        pageLayout->addWidget(label);
    }
    pageLayout->addStretch();
    scroll->setWidget(page);
    layout->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FBtnClose = NewFormButton(QStringLiteral("&Close"), "BtnClose", this);
    buttons->addWidget(FBtnClose);
    layout->addLayout(buttons);
    connect(FBtnClose, &QPushButton::clicked, this, [this] { CloseClick(); });

    // Users only read the table: its fields are neither editable nor Tab stops.
    for (const TRecordBinding::TBoundField& f : FBinding.Fields()) {
        auto* edit = static_cast<TDollarEdit*>(f.Control);
        SetReadOnlyLook(edit, !FOptions.Maintainer);
        if (!FOptions.Maintainer) edit->setFocusPolicy(Qt::NoFocus);
    }
    if (FOptions.Maintainer) (new TEnterAsTab(this))->SetParentForm(this);
    FBinding.Load(&FRec);
    resize(1250, 560);
    ApplyWindowScaling(this, FOptions.ScalingPct);
}

QWidget* TFrmFederal::BuildSchedules() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (const TSchedule& s : kSchedules) {
        auto* group = new QGroupBox(QLatin1String(s.Title), box);
        auto* grid = new QGridLayout(group);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        for (int c = 0; c < 4; ++c) {
            auto* heading = new QLabel(QLatin1String(kColumns[c].Caption), group);
            heading->setAlignment(Qt::AlignCenter);
            grid->addWidget(heading, 0, c);
        }
        // Row by row, so that Tab in maintainer mode walks across a bracket.
        for (int r = 1; r <= kBrackets; ++r) {
            for (int c = 0; c < 4; ++c) {
                const TColumn& column = kColumns[c];
                const std::string field = std::string(s.Prefix) + column.Field;
                TDollarEdit* edit = TaxFormRows::NewMoneyEdit(
                    group, field.c_str(), column.DollarDigits, column.CentDigits);
                edit->setObjectName(
                    QStringLiteral("%1%2").arg(QLatin1String(field.c_str())).arg(r));
                edit->SetCurrency(column.Currency);
                edit->setFixedWidth(column.Width);
                FBinding.Bind(edit, field.c_str(), r);
                grid->addWidget(edit, r, c);
            }
        }
        row->addWidget(group);
    }
    return box;
}

QWidget* TFrmFederal::BuildPayrollTaxes() {
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    const auto addMoney = [&](const char* field, int dollars, int cents, int r, int c) {
        TDollarEdit* edit = TaxFormRows::NewMoneyEdit(group, field, dollars, cents);
        FBinding.Bind(edit, field);
        grid->addWidget(edit, r, c);
    };
    grid->addWidget(new QLabel(QStringLiteral("Value of One (1) Withholding Allowance "), group), 0,
                    0, 1, 3, Qt::AlignRight);
    addMoney("ExemptionVal", 6, 0, 0, 3);
    int r = 1;
    for (const TPayrollTax& t : kPayrollTaxes) {
        grid->addWidget(new QLabel(QLatin1String(t.Caption), group), r, 0);
        addMoney(t.Rate, 2, 2, r, 1);
        grid->addWidget(new QLabel(QLatin1String(t.LimitCaption), group), r, 2, Qt::AlignRight);
        addMoney(t.Limit, t.LimitDigits, 0, r, 3);
        ++r;
    }
    grid->setColumnStretch(4, 1);
    return group;
}

void TFrmFederal::Execute(TFederalRec& rec, const TOptions& options, QWidget* parent) {
    TFrmFederal window(rec, options, parent);
    window.exec();
}

void TFrmFederal::CloseClick() {
    if (FOptions.Maintainer) {
        const bool saved = StoreOrShowError([this] {
            TFederalRec rec = FRec;
            FBinding.Store(&rec);
            FederalTable::ComputeDerived(rec);
            FederalTable::Save(FOptions.TablePath, rec);
            FRec = rec;
        });
        // A table that could not be written keeps the window and its entries.
        if (!saved) return;
    }
    accept();
}

void TFrmFederal::reject() {
    CloseClick();
}
