#pragma once

#include "core/shell/CommandLine.h"

#include <QString>
#include <QStringList>

class TCli;
struct TReportDocument;

// The --pdf, --html and --snapshot targets of a report command.
struct TReportOutputs {
    QString Pdf, Html, Snapshot;
    bool Any() const { return !Pdf.isEmpty() || !Html.isEmpty() || !Snapshot.isEmpty(); }
};

// The options that name the targets, for the commands' option lists.
inline const TOptionSpec kPdfOption{"--pdf", "OUT", "write the pages as PDF"};
inline const TOptionSpec kHtmlOption{"--html", "OUT", "write the pages as HTML"};
inline const TOptionSpec kSnapshotOption{"--snapshot", "OUT", "save a report snapshot (.ndr)"};

TReportOutputs TakeReportOutputs(TCli& cli, bool snapshotAllowed = true);
// Every target is checked before the first is written, so a refused one
// leaves no partial set of outputs behind.
void CheckReportOutputs(const TReportOutputs& out, const QStringList& inputs);
// Writes the targets and reports the page count (JSON with --json).
int WriteReportOutputs(TCli& cli, const TReportDocument& doc, const TReportOutputs& out,
                       const QStringList& inputs);
