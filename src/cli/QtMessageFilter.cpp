#include "cli/QtMessageFilter.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler PreviousHandler = nullptr;

// Qt notes its own conditions as debug, info and warning messages: a service
// user without XDG_RUNTIME_DIR, fonts, the platform plugin. The program never
// reports through Qt's logging, so these are all Qt's and are dropped; a
// critical or fatal message means a real failure and still reaches stderr.
void FilterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (PreviousHandler) {
        PreviousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void InstallQtMessageFilter() {
    PreviousHandler = qInstallMessageHandler(FilterQtMessage);
}
