#include "core/storage/ListFile.h"

#include "core/util/Exceptions.h"

#include <QFile>
#include <QSaveFile>

QStringList LoadListFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList entries;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QString entry = line.trimmed();
        if (!entry.isEmpty()) entries << entry;
    }
    return entries;
}

void SaveListFile(const QString& fileName, const QStringList& entries) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EInOutError(
            QStringLiteral("Unable to write %1: %2").arg(fileName, file.errorString()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& entry : entries)
        file.write(entry.toUtf8() + '\n');
    if (!file.commit())
        throw EInOutError(
            QStringLiteral("Unable to write %1: %2").arg(fileName, file.errorString()));
}
