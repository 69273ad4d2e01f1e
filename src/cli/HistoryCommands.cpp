// The pay period history: the stored periods, one period over all employees,
// one employee over a range of periods.
#include "cli/CliCommand.h"

#include "core/storage/EmployeeWalk.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "core/yearend/HistorySums.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace {

// ",0.00": thousands separated by commas.
QString Amount(double x) {
    QString text = FormatFixed(x, 2);
    const qsizetype point = text.indexOf(u'.');
    const qsizetype first = text.startsWith(u'-') ? 1 : 0;
    for (qsizetype at = point - 3; at > first; at -= 3)
        text.insert(at, u',');
    return text;
}

int PeriodNumber(TCli& cli, const QString& option) {
    const QString text = cli.TakeOption(option);
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1)
        throw ECliUsage(QStringLiteral("%1 needs a period number").arg(option).toStdString());
    return n;
}

void PrintSums(TCli& cli, const TCompanyRec& company, const HistorySums::TSums& sums,
               QJsonObject json, const QStringList& heading) {
    using namespace HistorySums;
    static const char* const groups[] = {"Earnings", "Taxes and Deductions", "Employer Liabilities",
                                         "Other Payroll Data"};
    if (cli.Options().Json) {
        QJsonArray lines;
        for (int i = 0; i < LineCount; ++i) {
            const TLine& line = Lines()[std::size_t(i)];
            if (IsHidden(line, company)) continue;
            lines.append(QJsonObject{
                {QStringLiteral("group"), QString::fromLatin1(groups[line.Group])},
                {QStringLiteral("label"), CaptionOf(line, company)},
                {QStringLiteral("item"), QString::fromLatin1(ToDateItemName(line.Item))},
                {QStringLiteral("amount"), RoundDec(sums.Amount[std::size_t(i)], 2)}});
        }
        json[QStringLiteral("lines")] = lines;
        json[QStringLiteral("grossPay")] = RoundDec(sums.GrossPay, 2);
        json[QStringLiteral("totalDeductions")] = RoundDec(sums.TotalDeductions, 2);
        json[QStringLiteral("netPay")] = RoundDec(sums.NetPay, 2);
        json[QStringLiteral("totalLiabilities")] = RoundDec(sums.TotalLiabilities, 2);
        cli.PrintJson(json);
        return;
    }
    QTextStream& out = cli.Out();
    for (const QString& h : heading)
        out << h << Qt::endl;
    const auto row = [&](const QString& label, double amount) {
        out << QStringLiteral("  %1 %2").arg(label, -30).arg(Amount(amount), 16) << Qt::endl;
    };
    for (int g = grEarnings; g <= grOther; ++g) {
        out << Qt::endl << groups[g] << Qt::endl;
        for (int i = 0; i < LineCount; ++i) {
            const TLine& line = Lines()[std::size_t(i)];
            if (line.Group == g && !IsHidden(line, company))
                row(CaptionOf(line, company), sums.Amount[std::size_t(i)]);
        }
        if (g == grEarnings) row(QStringLiteral("Gross Pay"), sums.GrossPay);
        if (g == grDeductions) {
            row(QStringLiteral("Total Deductions"), sums.TotalDeductions);
            row(QStringLiteral("Net Pay"), sums.NetPay);
        }
        if (g == grLiabilities) row(QStringLiteral("Total Liabilities"), sums.TotalLiabilities);
    }
}

int History(TCli& cli) {
    const QString file = cli.TakeArgument(QStringLiteral("FILE"));
    const int period = PeriodNumber(cli, QStringLiteral("--period"));
    int from = PeriodNumber(cli, QStringLiteral("--from"));
    int to = PeriodNumber(cli, QStringLiteral("--to"));
    const QString employeeText = cli.TakeOption(QStringLiteral("--employee"));
    cli.ExpectNoMore();
    if (period != 0 && (from != 0 || to != 0))
        throw ECliUsage("--period cannot be combined with --from/--to");
    if ((from != 0 || to != 0) && employeeText.isEmpty())
        throw ECliUsage("--from/--to need --employee");
    if (!cli.OpenClient(file)) return 1;
    const TDataModule& dm = cli.Data();
    const TCompanyRec& company = dm.CompanyRec;
    const int count = std::clamp<int>(company.PayPeriodCount, 0, MaxPayPeriods);
    if (count == 0) {
        cli.Err() << QStringLiteral("No pay period has been posted.") << Qt::endl;
        return 1;
    }
    for (int p : {period, from, to})
        if (p > count) {
            cli.Err()
                << QStringLiteral("There is no pay period %1: %2 are stored.").arg(p).arg(count)
                << Qt::endl;
            return 1;
        }
    const auto dates = [&](int a, int b) {
        return company.PPPDateFrom[a].Str() + QStringLiteral(" to ") + company.PPPDateTo[b].Str();
    };

    if (employeeText.isEmpty() && period == 0) {
        QJsonArray periods;
        for (int p = 1; p <= count; ++p) {
            if (cli.Options().Json)
                periods.append(
                    QJsonObject{{QStringLiteral("period"), p},
                                {QStringLiteral("payDateFrom"), company.PPPDateFrom[p].Str()},
                                {QStringLiteral("payDateTo"), company.PPPDateTo[p].Str()},
                                {QStringLiteral("payDate"), company.PPPPayDate[p].Str()}});
            else
                cli.Out() << QStringLiteral("%1  %2  pay date %3")
                                 .arg(p, 2)
                                 .arg(dates(p, p), company.PPPPayDate[p].Str())
                          << Qt::endl;
        }
        if (cli.Options().Json) cli.PrintJson(periods);
        return 0;
    }

    if (employeeText.isEmpty()) {
        const HistorySums::TSums sums = HistorySums::PeriodSummary(dm, period);
        PrintSums(cli, company, sums,
                  {{QStringLiteral("period"), period},
                   {QStringLiteral("payDateFrom"), company.PPPDateFrom[period].Str()},
                   {QStringLiteral("payDateTo"), company.PPPDateTo[period].Str()},
                   {QStringLiteral("payDate"), company.PPPPayDate[period].Str()}},
                  {company.Name.Str(),
                   QStringLiteral("For the Payroll Period ") + dates(period, period),
                   QStringLiteral("Pay Date ") + company.PPPPayDate[period].Str(),
                   QStringLiteral("Payroll Summary")});
        return 0;
    }

    bool ok = false;
    const int number = employeeText.toInt(&ok);
    if (!ok) throw ECliUsage("--employee needs an employee number");
    const auto employee = std::make_unique<TEmployeeRec>();
    bool found = false;
    ForEachEmployee(dm, [&](const TEmployeeRec& e) {
        if (e.EmployeeNum != number) return true;
        *employee = e;
        found = true;
        return false;
    });
    if (!found) {
        cli.Err() << QStringLiteral("There is no employee number %1.").arg(number) << Qt::endl;
        return 1;
    }
    if (period != 0) from = to = period;
    if (from == 0) from = 1;
    if (to == 0) to = count;
    HistorySums::CheckRange(company, from, to);
    const TEmployeeRec& e = *employee;
    const QString report = HistorySums::RangeReportName(from, to, count);
    PrintSums(cli, company, HistorySums::EmployeeRange(e, from, to),
              {{QStringLiteral("employeeNum"), number},
               {QStringLiteral("fullName"), TrimText(e.FullName)},
               {QStringLiteral("from"), from},
               {QStringLiteral("to"), to},
               {QStringLiteral("report"), report}},
              {company.Name.Str(), report, QStringLiteral("Of Employee ") + TrimText(e.FullName),
               QStringLiteral("For the Period ") + dates(from, to)});
    return 0;
}

const TCliRegistration registrations[] = {
    TCliRegistration({{"history"},
                      "FILE",
                      "posted pay periods, one period's summary or an employee's earnings",
                      History,
                      {{"--period", "P", "the summary of pay period P over all employees"},
                       {"--employee", "N", "the earnings of employee number N"},
                       {"--from", "P", "with --employee: the first pay period"},
                       {"--to", "P", "with --employee: the last pay period"}}}),
};

} // namespace
