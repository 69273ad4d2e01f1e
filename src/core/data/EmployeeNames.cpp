#include "core/data/EmployeeNames.h"

#include "core/data/EmployeeRec.h"
#include "core/util/Text.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace {
constexpr int kListTextLength = 57;
constexpr int kLastNameLength = 25;
} // namespace

QString EmployeeListText(const TEmployeeRec& employee, bool useTabs) {
    const QString last =
        TrimText((employee.LastName.Str() + u' ' + employee.Suffix.Str()).left(kLastNameLength));
    const QString line = last + (useTabs ? u'\t' : u' ') + TrimText(employee.FirstName.Str()) +
                         u' ' + TrimText(employee.MiddleName.Str());
    return line.left(kListTextLength);
}

std::vector<std::size_t> NameOrder(const QStringList& lines) {
    std::vector<std::size_t> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), std::size_t(0));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(lines[qsizetype(a)], lines[qsizetype(b)]) < 0;
    });
    return order;
}
