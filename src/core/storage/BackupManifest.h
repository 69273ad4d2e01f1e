#pragma once

#include <QString>

// A backup's description of itself, kept beside its two files ("Acme.M25"
// beside "Acme.P25" and "Acme.C25"): the size and SHA-256 of each, so that a
// restore tells a whole backup from one cut off or changed since. Text:
//   Salvora backup manifest
//   SIZE SHA256 NAME       the employee file
//   SIZE SHA256 NAME       the company file
// A backup without one (made before manifests) is taken as it is.
namespace BackupManifest {

QString FileOf(const QString& employeeFile);

// Describes contents (the employee and company files' bytes, wherever they
// are now) as the set of employeeFile: written whole, fsynced and renamed
// into place, replacing a link of its name. A manifest that cannot be
// written is removed rather than left to refuse a sound backup; nothing is
// raised.
void Update(const QString& employeeFile, const QString (&contents)[2]);

// Empty when the set of employeeFile has no manifest or matches it; else
// why it does not, naming the file.
QString Mismatch(const QString& employeeFile);

} // namespace BackupManifest
