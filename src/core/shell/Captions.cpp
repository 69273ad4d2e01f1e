#include "core/shell/Captions.h"

#include "core/util/Text.h"

const QString ProgramVersion = QStringLiteral("2025.01");

TMainCaption NoClientFileCaption() {
    return {QStringLiteral("Salvora Version ") + ProgramVersion,
            QStringLiteral("No Client File Open")};
}

TMainCaption ClientFileCaption(const QString& companyName, const QString& currentFileName) {
    return {QStringLiteral("Salvora Version %1 - %2").arg(ProgramVersion, companyName),
            QStringLiteral("Current File: %1").arg(DoubleAmpersands(currentFileName))};
}
