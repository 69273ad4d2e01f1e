#pragma once

#include <QString>

class TDataModule;
class TSettings;

// The File menu's Backup and Restore without their dialogs: plain copies of
// the open client's ".P25" and ".C25" under their own names to or from a
// folder. Both files change together or not at all, at the backup folder as
// in the client's own folder.
namespace BackupRestore {

// The two dialogs' texts, kept as data for the window and the command line.
struct TDialogText {
    QString Caption;
    QString Message; // the " Current Client: " group's text
    QString FolderGroup;
};
const TDialogText& BackupDialogText();
const TDialogText& RestoreDialogText();

// Settings key and value of the folder last confirmed in either dialog.
extern const QString SettingsKey;  // "Backup"
extern const QString SettingsName; // "Path"

// Set false when a backup starts, true when it ended with its success
// message (the posting dialog moves on to "&Post" then).
extern bool BackupSucceeded;

// The folder each dialog starts with.
QString BackupDialogPath(const TSettings& settings);
QString RestoreDialogPath(const TSettings& settings, const QString& programFolder);
// A dialog confirmed with a folder; false (and nothing stored) for a blank one.
bool StorePath(TSettings& settings, const QString& path);

// Closes the set, copies it into folder with its manifest (a link there of
// a file's name is replaced, not followed), reopens it without the password
// prompt and says "Backup completed successfully". A failed copy raises
// ECopyFileException after the reopen; the earlier backup in the folder
// stays whole. A folder that is the client's own raises
// EOutputFileException before anything is closed. False for a blank folder.
bool Backup(TDataModule& dm, const QString& folder);

// Brings back the copy of the open client (its own file names) from folder:
// both files or neither. The copy is first checked as an open checks a set
// (whole records, a layout the program writes, the two files of one time)
// and against its manifest; a journal file in folder is never obeyed. A
// missing, damaged, cut-off or foreign copy, or the client's own folder, raises
// ECopyFileException naming the file before the client is touched. A copy
// that fails later raises after the reopen. Before the client is closed it
// says what is replaced with what (posted pay periods, last pay date) and
// asks, defaulting to No when the backup holds less posted work; the
// replaced files are first backed up into a folder beside the backup, which
// the final message names. False for a blank folder or a refusal.
bool Restore(TDataModule& dm, const QString& folder);

} // namespace BackupRestore
