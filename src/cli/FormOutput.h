#pragma once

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
