#pragma once

#include <QString>

// The choice of the tax form copy dialog, kept for the whole run: the
// filing copy or the file copy, and the date printed as the signature date.
struct TFormCopyChoice {
    bool FilingCopy = true;
    QString PrintDate; // "mm/dd/yyyy"; printed only when it is a valid date

    static const QString FileCopyText; // "FILE COPY — KEEP FOR YOUR RECORDS"
};
