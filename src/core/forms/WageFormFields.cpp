#include "core/forms/FormFields.h"

namespace FormFields {

namespace {

using K = TFormFieldKind;

const QString kControlChars = QStringLiteral("[A..Z,a..z,0..9,-]");
// Box 12 takes the IRS's code letters only: no I, O, U or X.
const QString kCodeChars = QStringLiteral("[A..N,P..T,V,W,Y,Z]");
const QString kIdChars = QStringLiteral("[0..9,-]");

// Fields named after their record field and index ("FW2Box12Code1").
struct TWageFields {
    std::vector<TFormField> Fields;
    QString Page;

    TFormField& Add(const QString& field, int index, const QString& param, K kind,
                    bool entered = true) {
        const QString name = index ? field + QString::number(index) : field;
        Fields.push_back({name, field, index, Page, param, kind, entered});
        return Fields.back();
    }
    TFormField& AddText(const QString& field, int index, const QString& param, int length,
                        const QString& chars = QStringLiteral("[]"), bool upper = false) {
        TFormField& f = Add(field, index, param, K::Text);
        f.MaxLength = length;
        f.Chars = chars;
        f.Upper = upper;
        return f;
    }
    // A figure the window fills and the user cannot change.
    void AddShown(const QString& name, const QString& param, K kind) {
        Fields.push_back({name, QString(), 0, Page, param, kind, false});
    }
};

std::vector<TFormField> MakeW2() {
    TWageFields f;
    f.Page = QStringLiteral("FormW2");
    const QString lines = QStringLiteral("abcd");
    f.AddText(QStringLiteral("FW2CtrlNum"), 0, QStringLiteral("Boxd"), 10, kControlChars, true);
    for (int n = 1; n <= 4; ++n) {
        const QString line = QStringLiteral("Box12") + lines[n - 1];
        f.AddText(QStringLiteral("FW2Box12Code"), n, line + u'1', 2, kCodeChars, true);
        TFormField& amount = f.Add(QStringLiteral("FW2Box12Amt"), n, line + u'2', K::Amount);
        amount.MaxLength = 6;
        amount.NoMinus = true;
    }
    for (int n = 1; n <= 3; ++n)
        f.Add(QStringLiteral("FW2Box13Chk"), n, QStringLiteral("Box13") + lines[n - 1], K::Box);
    for (int n = 1; n <= 3; ++n) {
        const QString line = QStringLiteral("Box14") + lines[n - 1];
        f.AddText(QStringLiteral("FW2Box14Desc"), n, line + u'1', 10);
        f.Add(QStringLiteral("FW2Box14Amt"), n, line + u'2', K::Amount).NoMinus = true;
    }
    f.Add(QStringLiteral("FW2Box15Text"), 0, QStringLiteral("Box15b1"), K::State);
    // The edit takes a 16-character ID; the record keeps its first 11.
    f.AddText(QStringLiteral("FW2StateID2"), 0, QStringLiteral("Box15b2"), 16, kIdChars);
    for (int box = 16; box <= 19; ++box)
        f.Add(QStringLiteral("FW2Box%1Amt").arg(box), 0, QStringLiteral("Box%1b").arg(box),
              K::Amount)
            .NoMinus = true;
    f.AddText(QStringLiteral("FW2Box20Text"), 0, QStringLiteral("Box20b"), 6);
    return f.Fields;
}

std::vector<TFormField> MakeW3() {
    TWageFields f;
    f.Page = QStringLiteral("FormW3");
    f.AddText(QStringLiteral("FW3CtrlNum"), 0, QStringLiteral("Boxa"), 10, kControlChars, true);
    for (int n = 1; n <= 13; ++n)
        f.Add(QStringLiteral("FW3ChkMark"), n, QStringLiteral("Boxb%1").arg(n), K::Box);
    f.AddShown(QStringLiteral("TotalFormsW2"), QStringLiteral("Boxc"), K::Count);
    f.AddText(QStringLiteral("FW3EstNumber"), 0, QStringLiteral("Boxd"), 4,
              QStringLiteral("[0..9]"));
    f.AddText(QStringLiteral("FW3OtherID"), 0, QStringLiteral("Boxh"), 10, kIdChars);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
        f.Add(QStringLiteral("FW3Amount"), n, QStringLiteral("Box%1").arg(n), K::Amount, false);
    f.Add(QStringLiteral("FW3Amount"), 12, QStringLiteral("Box12a"), K::Amount, false);
    f.AddText(QStringLiteral("FW3Box13"), 0, QStringLiteral("Box13"), 30);
    f.Add(QStringLiteral("FW3Box14"), 0, QStringLiteral("Box14"), K::Amount).NoMinus = true;
    for (int box = 16; box <= 19; ++box)
        f.Add(QStringLiteral("FW3Box%1").arg(box), 0, QStringLiteral("Box%1").arg(box), K::Amount,
              box >= 18)
            .NoMinus = true;
    f.AddText(QStringLiteral("FW3Contact"), 0, QStringLiteral("ContactPerson"), 27,
              QStringLiteral("[A..Z,a..z,., ]"));
    return f.Fields;
}

} // namespace

const std::vector<TFormField>& FormW2() {
    static const std::vector<TFormField> fields = MakeW2();
    return fields;
}

const std::vector<TFormField>& FormW3() {
    static const std::vector<TFormField> fields = MakeW3();
    return fields;
}

} // namespace FormFields
