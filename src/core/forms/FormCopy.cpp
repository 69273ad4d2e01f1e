#include "core/forms/FormCopy.h"

const QString TFormCopyChoice::FileCopyText = QStringLiteral("FILE COPY — KEEP FOR YOUR RECORDS");
