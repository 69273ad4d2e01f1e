#pragma once

#include <QHash>
#include <QString>

class TReportSystem;

// Whether a form may be printed and saved or only previewed: data shipped
// with the program ("FormApproval.txt" in the program folder), read by the
// windows and the command line alike, so that lifting the restriction once a
// substitute form is accepted needs no program change.
struct TFormApproval {
    bool Approved = false;
    QString Label; // "NOT APPROVED BY I.R.S." over a form that is only previewed
};

class TFormApprovals {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024;

    // Lines "FORM approved" or "FORM preview LABEL..."; "#" starts a comment.
    // Raises ECustomException naming the line of a damaged entry.
    static TFormApprovals FromText(const QString& text, const QString& sourceName);
    // A missing file approves nothing; an unreadable or damaged one raises.
    static TFormApprovals Load(const QString& fileName);

    // A form the file does not name is only previewed.
    TFormApproval Of(const QString& form) const { return FForms.value(form); }

private:
    QHash<QString, TFormApproval> FForms;
};

QString FormApprovalFile(const QString& programFolder);

// A form that is only previewed: no printing and no saving from the preview.
void ApplyApproval(TReportSystem& rs, const TFormApproval& approval);
