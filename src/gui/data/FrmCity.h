#pragma once

#include "gui/data/TaxTableWindow.h"

class TDollarEdit;
class TFilterEdit;

// "City Withholding Tax Rates Tables ...": browses, edits and adds the city
// records of RSCity. Record 1, "NONE", is shown but never edited.
class TFrmCity : public TTaxTableWindow {
    Q_OBJECT

public:
    static constexpr int HelpContext = 49;

    explicit TFrmCity(TDataModule& dm, QWidget* parent = nullptr);

    static void Execute(TDataModule& dm, QWidget* parent = nullptr,
                        const std::function<void(int context)>& showHelp = {}) {
        Run<TFrmCity>(dm, parent, showHelp);
    }

    TFilterEdit* CityName() const { return FCityName; }

protected:
    int FirstRecord() const override;
    void LoadRecord() override;
    void StoreRecord() override;
    void CalculateTaxAmount() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildParameters();
    void LockFirstRecord();
    void LockCredits();
    TDollarEdit* Money(const char* field) const;

    TFilterEdit* FCityName;
};
