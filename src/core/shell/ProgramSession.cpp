#include "core/shell/ProgramSession.h"

#include "core/storage/Settings.h"

#include <QFile>

namespace {

const QString TaxPayments = QStringLiteral("TaxPayments");
const QString Federal = QStringLiteral("Federal");
const QString State = QStringLiteral("State");
const QString Scaling = QStringLiteral("Scaling");
const QString ScalingPctName = QStringLiteral("ScalingPct");
const QString Style = QStringLiteral("Style");
const QString StyleNameName = QStringLiteral("StyleName");

} // namespace

TProgramSession::TProgramSession(TSettings& settings, const TProgramPaths& paths)
    : FSettings(settings), FPaths(paths) {}

void TProgramSession::Start() {
    FPaths.CreateFolders();
    FSettings.CreateMissingKeys();
    FederalPaymentURL = FSettings.ReadString(TaxPayments, Federal);
    StatePaymentURL = FSettings.ReadString(TaxPayments, State);
    FRecentFiles.Load(FSettings);
    ScalingPct = FSettings.ReadInteger(Scaling, ScalingPctName);
    StyleName = FSettings.ReadString(Style, StyleNameName);
    ShowSplash = FSettings.ReadBool(QStringLiteral("Splash"), QStringLiteral("Display"));
    PendingFileName.clear();
}

bool TProgramSession::Exit() {
    FRecentFiles.Save(FSettings);
    FSettings.WriteString(TaxPayments, Federal, FederalPaymentURL);
    FSettings.WriteString(TaxPayments, State, StatePaymentURL);
    FSettings.WriteInteger(Scaling, ScalingPctName, ScalingPct);
    FSettings.WriteString(Style, StyleNameName, StyleName);
    const bool written = FSettings.Sync();
    for (const QString& file : {FPaths.UpdateProgramFile(), FPaths.UpdateIniFile()}) {
        if (QFile::exists(file)) QFile::remove(file);
    }
    return written;
}
