#pragma once

#include <QString>
#include <QStringList>

// The department (".Dep") and position (".Pos") lists of a client: plain
// text, one entry a line. A missing file is an empty list.
QStringList LoadListFile(const QString& fileName);
// Writes the list whole or not at all; raises EInOutError naming the file.
void SaveListFile(const QString& fileName, const QStringList& entries);
