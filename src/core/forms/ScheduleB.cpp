#include "core/forms/ScheduleB.h"

#include "core/forms/Form941.h"
#include "core/forms/ReturnSums.h"

#include <QRegularExpression>

namespace ScheduleB {

QString DayField(int month, int day) {
    return QStringLiteral("TaxLibMonth%1_%2").arg(month).arg(day);
}

int TableIndex(const QString& field) {
    if (field == QLatin1String("TaxLibQtr")) return 97;
    static const QRegularExpression pattern(QStringLiteral("^TaxLibMonth([1-3])_([0-9]{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(field);
    if (!m.hasMatch()) return 0;
    const int day = m.captured(2).toInt();
    if (day < 1 || day > 32) return 0;
    return 32 * (m.captured(1).toInt() - 1) + day;
}

void Total(TCompanyRec& company) {
    StoreLiabilitySchedule(LiabilityScheduleOf(company), company);
}

std::vector<TFormProblem> Validate(const TCompanyRec& c) {
    std::vector<TFormProblem> problems;
    if (c.CurrentQuarter < 1 || c.CurrentQuarter > 4)
        problems.push_back({QStringLiteral("F941CurQtr1"),
                            QStringLiteral("Unable to print Schedule B.~None of the \"Report for "
                                           "this Quarter\" boxes have been checked.")});
    if (LiabilityScheduleOf(c).Quarter() != Form941::Amount(c, Form941::Line12))
        problems.push_back({QStringLiteral("TaxLibQtr"),
                            QStringLiteral("Unable to print Schedule B.~Total liability for the "
                                           "quarter does~not equal line 12 on Form 941.")});
    return problems;
}

TFormFigures Figures(const TCompanyRec& c) {
    TFormFigures f;
    const TLiabilitySchedule s = LiabilityScheduleOf(c);
    for (int m = 1; m <= 3; ++m) {
        f.AddDays(QStringLiteral("month%1").arg(m),
                  std::vector<TCents>(s.Day[m].begin(), s.Day[m].end()));
        f.AddAmount(QStringLiteral("month%1total").arg(m), s.Month(m));
    }
    f.AddAmount(QStringLiteral("total"), s.Quarter());
    f.Problems = Validate(c);
    return f;
}

} // namespace ScheduleB
