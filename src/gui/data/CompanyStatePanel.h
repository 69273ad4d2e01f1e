#pragma once

#include <QGroupBox>
#include <array>
#include <vector>

class QLineEdit;
class QToolButton;
struct TCompanyRec;

// "Company/Employer State Data:": the company's account numbers, rates and
// wage bases of one state at a time (CurrentStateNum), with the buttons that
// move between the states.
class TCompanyStatePanel : public QGroupBox {
    Q_OBJECT

public:
    // In the order of the buttons' tags 1 to 5.
    enum TMove { pmFirst, pmNext, pmPrior, pmLast, pmList };
    static constexpr int MoveCount = 5;

    // Shows and edits rec (the program's current company record).
    explicit TCompanyStatePanel(TCompanyRec& rec, QWidget* parent = nullptr);

    // The fields of state CurrentStateNum into the controls; the buttons follow.
    void Load();
    // The controls into the arrays at CurrentStateNum of rec (of another copy
    // when given, for a check that must not change the current record).
    void Store() const;
    void Store(TCompanyRec& rec) const;

    // Leaves the state: refused with EFieldException while one of its amounts
    // lacks the state I.D.; otherwise stores, moves, loads and focuses StateID.
    void Move(TMove move);
    // A button's click: Move, with a refusal shown in the error box.
    void Click(TMove move);
    // Alt+F, N, P, L and I in window act as the buttons while they are enabled.
    void TakeAltKeys(QWidget* window);

    QLineEdit* CurrentState() const { return FCurrentState; }
    // A panel edit by its record name ("StateID", "UnempMaxWage").
    QLineEdit* Field(const QString& name) const;
    const std::vector<QLineEdit*>& Fields() const { return FFields; }
    QToolButton* Button(TMove move) const { return FButtons[move]; }

Q_SIGNALS:
    // The panel shows another state.
    void StateChanged();

private:
    void SetupButtons();

    TCompanyRec& FRec;
    QLineEdit* FCurrentState;
    std::vector<QLineEdit*> FFields;
    std::array<QToolButton*, MoveCount> FButtons{};
};
