#include "core/forms/FormFields.h"

#include "core/forms/Form940.h"
#include "core/forms/Form941.h"
#include "core/forms/Form944.h"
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

// Fields named after their record field and index: "F940Amount7".
struct TFieldList {
    std::vector<TFormField> Fields;
    QString Page;

    void Add(const QString& field, int index, TFormFieldKind kind, bool entered) {
        const QString name = index ? field + QString::number(index) : field;
        Fields.push_back({name, field, index, Page, name, kind, entered});
    }
    // A line the window computes afresh and the record does not keep.
    void AddShown(const QString& name, TFormFieldKind kind, bool entered = false) {
        Fields.push_back({name, QString(), 0, Page, name, kind, entered});
    }
};

std::vector<TFormField> Make940() {
    using namespace Form940;
    TFieldList f;
    f.Page = QStringLiteral("Form940");
    const QString amount = QStringLiteral("F940Amount");
    for (int n = 1; n <= 4; ++n)
        f.Add(QStringLiteral("F940Type"), n, K::Box, true);
    f.Add(QStringLiteral("F940StateCode"), 0, K::State, true);
    f.Add(QStringLiteral("F940SchAChk"), 1, K::Box, true);
    f.Add(QStringLiteral("F940SchAChk"), 2, K::Box, true);
    f.Add(amount, Line3, K::Amount, false);
    f.Add(amount, Line4, K::Amount, false);
    for (int n : {1, 3, 5, 2, 4})
        f.Add(QStringLiteral("F940Exempt"), n, K::Box, false);
    for (int n = Line5; n <= Line15; ++n)
        f.Add(amount, n, K::Amount, n == Line10 || n == Line13);
    f.Add(QStringLiteral("F940OverPay"), 1, K::Box, true);
    f.Add(QStringLiteral("F940OverPay"), 2, K::Box, true);
    f.Page = QStringLiteral("Form940P2");
    for (int n = Line16a; n <= Line17; ++n)
        f.Add(amount, n, K::Amount, n != Line17);
    f.Page = QStringLiteral("ScheduleA");
    const QStringList& states = ScheduleAStates();
    for (int n = 1; n <= states.size(); ++n) {
        f.Add(QStringLiteral("F940States"), n, K::Box, true);
        // Wages are asked only where the year has a credit reduction.
        f.Add(QStringLiteral("F940CRWages"), n, K::Amount, CreditReductionRate(states[n - 1]) > 0);
        f.Add(QStringLiteral("F940CRAmount"), n, K::Amount, false);
    }
    f.Add(QStringLiteral("F940TCRAmount"), 0, K::Amount, false);
    return f.Fields;
}

std::vector<TFormField> Make944() {
    using namespace Form944;
    TFieldList f;
    f.Page = QStringLiteral("Form944");
    auto amount = [&](int n) { return QStringLiteral("F944Amount%1").arg(n); };
    f.AddShown(amount(Line1), K::Amount);
    f.AddShown(amount(Line2), K::Amount);
    f.AddShown(QStringLiteral("F944ChkMark1"), K::Box, true);
    for (int n = Line4a1; n <= Line12; ++n) {
        if (n == Line8 || n == Line10)
            f.Add(amount(n), 0, K::Amount, true);
        else
            f.AddShown(amount(n), K::Amount, n == Line6);
    }
    f.Add(QStringLiteral("F944ChkMark2"), 0, K::Box, true);
    f.Add(QStringLiteral("F944ChkMark3"), 0, K::Box, true);
    f.Page = QStringLiteral("Form944P2");
    f.AddShown(QStringLiteral("F944ChkMark4"), K::Box, true);
    f.AddShown(QStringLiteral("F944ChkMark5"), K::Box);
    for (int m = 1; m <= 12; ++m)
        f.AddShown(QStringLiteral("F944TaxLib%1").arg(m), K::Amount);
    f.AddShown(QStringLiteral("F944TotalLib"), K::Amount);
    f.Add(QStringLiteral("F944ChkMark6"), 0, K::Box, true);
    f.Add(QStringLiteral("F944EndDate"), 0, K::Date, true);
    return f.Fields;
}

} // namespace

const std::vector<TFormField>& Form940() {
    static const std::vector<TFormField> fields = Make940();
    return fields;
}

const std::vector<TFormField>& Form944() {
    static const std::vector<TFormField> fields = Make944();
    return fields;
}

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
