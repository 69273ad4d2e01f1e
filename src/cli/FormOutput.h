#pragma once

#include "cli/CliCommand.h"
#include "core/forms/FormPages.h"

#include <QString>
#include <vector>

class TCli;

// Writes a form's pages as PDF to pdf, as the form's window prints them.
// A form the approval data ("FormApproval.txt") marks as only previewed is
// refused with EPrintException naming its label, and nothing is written.
// form is the approval's key ("941", "W2"), title the form's name ("Form
// W-2").
void WriteFormPdf(TCli& cli, const QString& form, const QString& title,
                  std::vector<TFormPage> pages, const QString& pdf);

// --copy filing|file and, for a form with a signature date, --date: the copy
// dialog's choice on the command line.
void TakeCopyChoice(TCli& cli, TFormCopyChoice& copy, bool withDate);

inline const TOptionSpec kCopyOption{"--copy", "filing|file",
                                     "the filing copy (default) or the file copy for your records"};
inline const TOptionSpec kDateOption{"--date", "MM/DD/YYYY", "the form print date (default today)"};
