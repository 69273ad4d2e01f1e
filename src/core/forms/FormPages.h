#pragma once

#include "core/data/PreparerRec.h"
#include "core/forms/FormApproval.h"
#include "core/forms/FormCopy.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class TReportCanvas;
class TReportProject;
class TReportSystem;
class TSettings;

// A printed form is pages of the report project, each a template with its
// parameters filled, plus what the program draws on top (a voucher's mark).
struct TFormPage {
    QString Template;
    QHash<QString, QString> Params;
    std::function<void(TReportCanvas&)> Draw; // may be empty
};

// What a form's printing needs besides the client's records.
struct TFormPrintContext {
    TFormCopyChoice Copy;
    TPreparerRec Preparer;
    bool NoPrintPrepInfo = false; // "Don't print preparer info."
    QDate Today = QDate::currentDate();
};

namespace FormPages {

// Draws the pages one after another on the canvas through the project.
void Print(TReportCanvas& canvas, TReportProject& project, const std::vector<TFormPage>& pages);

// The output component of a form: captions, the shared printer setting, the
// approval's restriction and the print handler over a copy of the pages.
// project must outlive the component's runs.
void Configure(TReportSystem& rs, TReportProject& project, const QString& title,
               std::vector<TFormPage> pages, const TFormApproval& approval, TSettings* settings);

// The EIN reduced to its digits, one per parameter "EIN1".."EIN9".
void PutEinDigits(QHash<QString, QString>& params, const QString& federalId);
// "X" for a checked box; nothing for an unchecked one.
void PutBox(QHash<QString, QString>& params, const QString& name, bool checked);

} // namespace FormPages
