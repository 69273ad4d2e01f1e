#include "gui/data/TaxTableGrid.h"

#include <algorithm>

#include "gui/controls/DollarEdit.h"
#include "gui/data/RecordBinding.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <string>

namespace {

struct TColumnFormat {
    const char* Caption;
    const char* Field; // after the prefix
    int DollarDigits;
    int CentDigits;
};

// Bracket limits are whole dollars; rates are percents with six decimals.
constexpr TColumnFormat kColumns[4] = {
    {"Wages Over", "Over", 12, 0},
    {"But Not Over", "ButNotOver", 12, 0},
    {"Tax Amount", "TaxAmount", 9, 2},
    {"Tax Rate", "TaxRate", 2, 6},
};
constexpr int kTaxAmountColumn = 2;

} // namespace

TTaxTableGrid::TTaxTableGrid(const TOptions& options, TRecordBinding& binding, QMenu* taxAmountMenu,
                             QWidget* parent)
    : QGroupBox(options.Title, parent) {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < 4; ++c) {
        auto* heading = new QLabel(QString::fromLatin1(kColumns[c].Caption), this);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(heading, 0, c + 1);
    }
    // Created row by row, so that Tab walks across a bracket before going down.
    for (int r = 1; r <= options.Rows; ++r) {
        auto* number = new QLabel(QString::number(r), this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, r, 0);
        for (int c = 0; c < 4; ++c) {
            const TColumnFormat& format = kColumns[c];
            auto* edit = new TDollarEdit(this);
            const std::string name = std::string(options.Prefix) + format.Field;
            edit->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name.c_str())).arg(r));
            edit->SetDollarDigits(format.DollarDigits);
            edit->SetCentDigits(format.CentDigits);
            edit->SetMinusKey(options.MinusKey);
            edit->setMinimumWidth(std::max(c == 3 ? 90 : 110, edit->FullWidth()));
            if (c == kTaxAmountColumn && taxAmountMenu) {
                edit->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(edit, &QWidget::customContextMenuRequested, taxAmountMenu,
                        [edit, taxAmountMenu](const QPoint& at) {
                            taxAmountMenu->popup(edit->mapToGlobal(at));
                        });
            }
            binding.Bind(edit, name.c_str(), r);
            grid->addWidget(edit, r, c + 1);
            FFields.push_back(edit);
        }
    }
}
