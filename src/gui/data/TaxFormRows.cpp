#include "gui/data/TaxFormRows.h"

#include <algorithm>

#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/FilterEdit.h"
#include "gui/data/RecordBinding.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr TaxFormRows::TCheckField kPlanFields[] = {
    {"Allow401k", "401(k) Plan"},           {"Allow403b", "403(b) Plan"},
    {"Allow408k6", "408(k)(6) Plan"},       {"Allow457b", "457(b) Plan"},
    {"AllowIRASimp", "I.R.A. Simple Plan"}, {"AllowCafPlan", "IRC Section 125 or 127 Plans"},
};

QWidget* NewPercentEdit(QWidget* parent, const char* field) {
    auto* edit = new TFilterEdit(parent);
    edit->setObjectName(QLatin1String(field));
    edit->SetValidChars(QStringLiteral("[0..9]"));
    edit->setMaxLength(2);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(100);
    return edit;
}

} // namespace

std::span<const TaxFormRows::TCheckField> TaxFormRows::PlanFields() {
    return kPlanFields;
}

TDollarEdit* TaxFormRows::NewMoneyEdit(QWidget* parent, const char* field, int dollarDigits,
                                       int centDigits) {
    auto* edit = new TDollarEdit(parent);
    edit->setObjectName(QLatin1String(field));
    edit->SetDollarDigits(dollarDigits);
    edit->SetCentDigits(centDigits);
    edit->SetMinusKey(false);
    edit->setMinimumWidth(std::max(100, edit->FullWidth()));
    return edit;
}

void TaxFormRows::AddChecks(QGridLayout* grid, QWidget* parent, TRecordBinding& binding,
                            std::span<const TCheckField> fields, int perColumn) {
    int k = 0;
    for (const TCheckField& f : fields) {
        auto* check = new TCheckBoxEdit(parent);
        check->setObjectName(QLatin1String(f.Field));
        binding.Bind(check, f.Field);
        const int row = k % perColumn, column = 2 * (k / perColumn);
        grid->addWidget(check, row, column);
        grid->addWidget(new QLabel(QLatin1String(f.Label), parent), row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        ++k;
    }
}

void TaxFormRows::AddStatusRows(QGridLayout* grid, QWidget* parent, TRecordBinding& binding,
                                std::span<const TStatusRow> rows) {
    grid->addWidget(new QLabel(QStringLiteral("Single"), parent), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Married"), parent), 0, 2, Qt::AlignHCenter);
    int r = 1;
    for (const TStatusRow& s : rows) {
        grid->addWidget(new QLabel(QLatin1String(s.Label), parent), r, 0);
        for (const char* field : {s.Single, s.Married}) {
            if (!field) continue;
            QWidget* edit = s.DollarDigits > 0
                                ? NewMoneyEdit(parent, field, s.DollarDigits, s.CentDigits)
                                : NewPercentEdit(parent, field);
            binding.Bind(edit, field);
            grid->addWidget(edit, r, field == s.Single ? 1 : 2);
        }
        ++r;
    }
}
