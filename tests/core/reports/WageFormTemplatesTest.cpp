#include "core/reports/ReportProject.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

// The W-2 box parameters as the print handlers name them for slot "%d";
// the one-form copy drops the slot, and a "_" in front of it.
QStringList W2Patterns() {
    QStringList p = {"Boxa%d", "Boxb%d", "Boxd%d", "Box10_%d", "Box11_%d"};
    for (int k = 1; k <= 4; ++k)
        p << QStringLiteral("Boxc%1_%d").arg(k);
    for (int k = 1; k <= 3; ++k)
        p << QStringLiteral("Boxe%1_%d").arg(k);
    for (int k = 1; k <= 2; ++k)
        p << QStringLiteral("Boxf%1_%d").arg(k);
    for (int k = 1; k <= 8; ++k)
        p << QStringLiteral("Box%1_%d").arg(k);
    for (QChar line : QStringLiteral("abcd"))
        p << QStringLiteral("Box12%1%2_%d").arg(line).arg(1)
          << QStringLiteral("Box12%1%2_%d").arg(line).arg(2);
    for (QChar box : QStringLiteral("abc")) {
        p << QStringLiteral("Box13%1%d").arg(box);
        p << QStringLiteral("Box14%1%2_%d").arg(box).arg(1)
          << QStringLiteral("Box14%1%2_%d").arg(box).arg(2);
    }
    for (QChar line : QStringLiteral("ab")) {
        p << QStringLiteral("Box15%1%2_%d").arg(line).arg(1)
          << QStringLiteral("Box15%1%2_%d").arg(line).arg(2);
        for (int box = 16; box <= 20; ++box)
            p << QStringLiteral("Box%1%2%d").arg(box).arg(line);
    }
    return p;
}

QStringList W3Names() {
    QStringList n =
        QStringLiteral("FormCopy Boxa Boxc Boxd Boxe Boxf1 Boxf2 Boxg1 Boxg2 Boxh Box10 "
                       "Box11 Box12a Box13 Box14 Box15 EmployerStateID Box16 Box17 "
                       "Box18 Box19 ContactPerson TelephoneNum EmailAddress FaxNum "
                       "Signature Title Date")
            .split(u' ');
    for (int k = 1; k <= 13; ++k)
        n << QStringLiteral("Boxb%1").arg(k);
    for (int k = 1; k <= 8; ++k)
        n << QStringLiteral("Box%1").arg(k);
    return n;
}

struct TArea {
    double Left, Top, Right, Bottom;
};

// Each template holds exactly the parameters its print handler sets (a
// misspelt slot raises at print time, an extra one would never print), and
// a slot's text, at its widest, stays inside the slot's own part of the
// printable letter page.
TEST(WageFormTemplates, ShippedTemplatesHoldEverySlotInItsPartOfThePage) {
    TReportProject project(QStringLiteral(SALVORA_TEST_PROGRAM_FOLDER "/TAXFORMS.RAV"));
    project.Open();
    const TArea page{0.25, 0.25, 8.25, 10.75};
    const TArea quarter[] = {
        {0, 0, 4.25, 5.5}, {4.25, 0, 8.5, 5.5}, {0, 5.5, 4.25, 11}, {4.25, 5.5, 8.5, 11}};
    const TArea half[] = {{0, 0, 8.5, 5.5}, {0, 5.5, 8.5, 11}};
    struct TCase {
        const char* Template;
        bool W2Boxes;
        int Slots; // 0: one form, no slot number
        const TArea* Areas;
        QStringList PageNames;
    };
    const TCase cases[] = {
        {"FormW2", true, 0, nullptr, {}},
        {"FormW2_CopyD1", true, 4, quarter, {"FormType"}},
        {"FormW2_SSA", true, 2, half, {"Void2"}},
        {"FormW3", false, 0, nullptr, W3Names()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Template);
        const TReportTemplate* t = project.FindTemplate(QString::fromLatin1(c.Template));
        ASSERT_NE(t, nullptr);
        QHash<QString, TArea> expected;
        for (const QString& name : c.PageNames)
            expected.insert(name, page);
        if (c.W2Boxes) {
            for (const QString& pattern : W2Patterns()) {
                if (c.Slots == 0)
                    expected.insert(
                        QString(pattern).remove(QStringLiteral("_%d")).remove(QStringLiteral("%d")),
                        page);
                for (int slot = 1; slot <= c.Slots; ++slot)
                    expected.insert(
                        QString(pattern).replace(QStringLiteral("%d"), QString::number(slot)),
                        c.Areas[slot - 1]);
            }
        }
        QStringList missing, extra;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (!t->ParamIndex.contains(it.key())) missing << it.key();
        for (const TTemplateParam& p : t->Params)
            if (!expected.contains(p.Name)) extra << p.Name;
        EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(u' ').toStdString();
        EXPECT_TRUE(extra.isEmpty()) << "extra: " << extra.join(u' ').toStdString();
        for (const TTemplateParam& p : t->Params) {
            if (!expected.contains(p.Name)) continue;
            const TArea a = expected.value(p.Name);
            double left = p.X, right = p.X;
            if (p.Align == TTextAlign::Left) {
                right += p.Room;
            } else if (p.Align == TTextAlign::Right) {
                left -= p.Room;
            } else {
                left -= p.Room / 2;
                right += p.Room / 2;
            }
            EXPECT_GE(left, std::max(a.Left, page.Left)) << p.Name.toStdString();
            EXPECT_LE(right, std::min(a.Right, page.Right)) << p.Name.toStdString();
            EXPECT_GT(p.Y, std::max(a.Top, page.Top)) << p.Name.toStdString();
            EXPECT_LT(p.Y, std::min(a.Bottom, page.Bottom)) << p.Name.toStdString();
        }
        for (const TReportItem& item : t->Artwork) {
            const bool shape = item.Kind != TReportItemKind::Text;
            EXPECT_GE(shape ? std::min(item.X1, item.X2) : item.X1, page.Left)
                << item.Text.toStdString();
            EXPECT_LE(std::max(item.X1, item.X2), page.Right) << item.Text.toStdString();
            EXPECT_LE(std::max(item.Y1, item.Y2), page.Bottom) << item.Text.toStdString();
        }
    }
}

} // namespace
