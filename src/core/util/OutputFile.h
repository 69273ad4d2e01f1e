#pragma once

#include "core/util/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// An output (report, snapshot, export, backup copy) aimed at a file the
// program reads from. Nothing has been written when it is raised.
class EOutputFileException : public ECustomException {
public:
    using ECustomException::ECustomException;
};

// The file of inputs that target names (under any name or link), or empty.
QString InputNamedBy(const QString& target, const QStringList& inputs);

// Every writer of a user-named output calls this first. inputs are the files
// the program works from (the open client's files, the tax tables, the file
// being converted); a target that is one of them, under any name or link,
// raises EOutputFileException.
void CheckOutputFile(const QString& target, const QStringList& inputs);

// Checks target, then writes bytes to it. A regular file (or a new one) is
// replaced only by a complete new file, readable by the user only, and so is
// a link: the link goes, the file it points to is never written. A device,
// pipe or other special file is written to as it is, never replaced by a
// regular file. A failed write raises EPrintException naming the file.
void WriteOutputFile(const QString& target, const QByteArray& bytes, const QStringList& inputs);
