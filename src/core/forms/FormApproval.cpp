#include "core/forms/FormApproval.h"

#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"

#include <QFile>
#include <QRegularExpression>

TFormApprovals TFormApprovals::FromText(const QString& text, const QString& sourceName) {
    TFormApprovals result;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const bool approved = words.value(1) == QLatin1String("approved");
        const bool preview = words.value(1) == QLatin1String("preview");
        if ((!approved && !preview) || (approved && words.size() != 2) ||
            (preview && words.size() < 3))
            throw ECustomException(QStringLiteral("%1, line %2: expected \"FORM approved\" or "
                                                  "\"FORM preview TEXT\".")
                                       .arg(sourceName)
                                       .arg(n + 1));
        TFormApproval a;
        a.Approved = approved;
        if (preview) a.Label = words.mid(2).join(u' ');
        result.FForms.insert(words[0], a);
    }
    return result;
}

TFormApprovals TFormApprovals::Load(const QString& fileName) {
    QFile file(fileName);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        throw ECustomException(QStringLiteral("Unable to read %1.").arg(fileName));
    if (file.size() > MaxFileBytes)
        throw ECustomException(QStringLiteral("%1 is too large to be a form list.").arg(fileName));
    return FromText(QString::fromUtf8(file.readAll()), fileName);
}

QString FormApprovalFile(const QString& programFolder) {
    return programFolder + QStringLiteral("FormApproval.txt");
}

void ApplyApproval(TReportSystem& rs, const TFormApproval& approval) {
    if (approval.Approved) return;
    rs.AllowPrintFromPreview = false;
    rs.AllowSaveFromPreview = false;
    rs.AllowPreviewSetup = false;
}
