#pragma once

#include <QString>
#include <QStringList>

class TCli;
struct TReportDocument;

// The --pdf, --html and --snapshot targets of a report command.
struct TReportOutputs {
    QString Pdf, Html, Snapshot;
    bool Any() const { return !Pdf.isEmpty() || !Html.isEmpty() || !Snapshot.isEmpty(); }
};

TReportOutputs TakeReportOutputs(TCli& cli, bool snapshotAllowed = true);
// Every target is checked before the first is written, so a refused one
// leaves no partial set of outputs behind.
void CheckReportOutputs(const TReportOutputs& out, const QStringList& inputs);
// Writes the targets and reports the page count (JSON with --json).
int WriteReportOutputs(TCli& cli, const TReportDocument& doc, const TReportOutputs& out,
                       const QStringList& inputs);
