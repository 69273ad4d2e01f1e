#pragma once

#include <QGroupBox>
#include <vector>

class QMenu;
class TDollarEdit;
class TRecordBinding;

// One bracket table of a state or city record ("S_" single or "M_" married):
// a row of four money edits per bracket, bound to the record's columns. The
// tax amount fields open `taxAmountMenu` on a right click.
class TTaxTableGrid : public QGroupBox {
    Q_OBJECT

public:
    struct TOptions {
        QString Title;
        const char* Prefix; // "S_" or "M_"
        int Rows;
        bool MinusKey; // the bracket fields take a minus sign
    };

    TTaxTableGrid(const TOptions& options, TRecordBinding& binding, QMenu* taxAmountMenu,
                  QWidget* parent = nullptr);

    // Row 1.., column 0..3: Wages Over, But Not Over, Tax Amount, Tax Rate.
    TDollarEdit* Field(int row, int column) const { return FFields[(row - 1) * 4 + column]; }

private:
    std::vector<TDollarEdit*> FFields;
};
