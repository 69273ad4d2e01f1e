#include "core/forms/FormFields.h"

#include "core/forms/Form941.h"
#include "core/forms/ScheduleB.h"

#include <algorithm>
#include <iterator>

namespace FormFields {

namespace {

using K = TFormFieldKind;

std::vector<TFormField> Make941() {
    std::vector<TFormField> f;
    const QString p1 = QStringLiteral("Form941"), p2 = QStringLiteral("Form941P2");
    auto amount = [&](int n, bool entered) {
        const QString name = QStringLiteral("F941Amount%1").arg(n);
        f.push_back({name, QStringLiteral("F941Amount"), n, p1, name, K::Amount, entered});
    };
    auto box = [&](int n, const QString& page) {
        const QString name = QStringLiteral("F941ChkMark%1").arg(n);
        f.push_back({name, QStringLiteral("F941ChkMark"), n, page, name, K::Box, true});
    };
    f.push_back({QStringLiteral("F941NumEmps"), QStringLiteral("F941NumEmps"), 0, p1,
                 QStringLiteral("F941NumEmps"), K::Count, false});
    amount(Form941::Line2, false);
    amount(Form941::Line3, false);
    box(Form941::BoxNoWages, p1);
    // Line 7 is computed but stays open to the user's correction; line 8 is
    // open unless third-party sick pay computes it (the window decides).
    const int entered[] = {Form941::Line5f, Form941::Line7,  Form941::Line8,
                           Form941::Line9,  Form941::Line11, Form941::Line13};
    for (int n = Form941::Line5a1; n <= Form941::Line15; ++n)
        amount(n, std::find(std::begin(entered), std::end(entered), n) != std::end(entered));
    box(Form941::BoxApplyNext, p1);
    box(Form941::BoxRefund, p1);
    for (int n = Form941::BoxUnder2500; n <= Form941::BoxSemiweekly; ++n)
        box(n, p2);
    for (int m = 1; m <= 3; ++m)
        f.push_back({QStringLiteral("TaxLibMonth%1").arg(m), QStringLiteral("TaxLib"), 32 * m, p2,
                     QStringLiteral("TaxLibMonth%1").arg(m), K::Amount, false});
    f.push_back({QStringLiteral("TaxLibQtr"), QStringLiteral("TaxLib"), 97, p2,
                 QStringLiteral("TaxLibQtr"), K::Amount, false});
    box(Form941::BoxClosed, p2);
    f.push_back({QStringLiteral("F941EndDate"), QStringLiteral("F941EndDate"), 0, p2,
                 QStringLiteral("F941EndDate"), K::Date, true});
    box(Form941::BoxSeasonal, p2);
    return f;
}

std::vector<TFormField> MakeScheduleB() {
    std::vector<TFormField> f;
    const QString page = QStringLiteral("ScheduleB");
    for (int m = 1; m <= 3; ++m)
        for (int d = 1; d <= 32; ++d) {
            const QString name = ScheduleB::DayField(m, d);
            f.push_back(
                {name, QStringLiteral("TaxLib"), 32 * (m - 1) + d, page, name, K::Amount, d <= 31});
        }
    f.push_back({QStringLiteral("TaxLibQtr"), QStringLiteral("TaxLib"), 97, page,
                 QStringLiteral("TaxLibQtr"), K::Amount, false});
    return f;
}

} // namespace

const std::vector<TFormField>& Form941() {
    static const std::vector<TFormField> fields = Make941();
    return fields;
}

const std::vector<TFormField>& ScheduleB() {
    static const std::vector<TFormField> fields = MakeScheduleB();
    return fields;
}

const TFormField* Find(const std::vector<TFormField>& fields, const QString& name) {
    for (const TFormField& f : fields)
        if (f.Name == name) return &f;
    return nullptr;
}

} // namespace FormFields
