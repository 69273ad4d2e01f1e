#include "gui/checks/CheckWindowContext.h"

#include "core/reports/ReportSystem.h"
#include "core/util/Exceptions.h"
#include "core/util/MsgBox.h"
#include "core/util/Prompt.h"
#include "gui/reports/FrmReportPreview.h"

void PreviewOutput(TReportSystem& rs, const QStringList& inputs, QWidget* parent) {
    TReportDocument doc;
    try {
        TWaitCursor wait;
        doc = rs.Generate();
    } catch (const ECustomException& e) {
        MsgBox(e.Message(), {}, mb::OK | mb::IconError);
        return;
    }
    TFrmReportPreview::Show(rs, std::move(doc), inputs, parent);
}
