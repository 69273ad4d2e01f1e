#pragma once

#include <QString>

class TDataModule;
struct TCompanyRec;

// The File menu's commands that choose the open client file set, without
// their dialogs: the windows and the command line gather the names and call
// these. Messages and questions go through the prompt.
namespace ClientFileCommands {

// The password question of an open (the data module's OnPasswordCheck):
// up to three entries, each wrong one answered "Incorrect Password"; false
// when cancelled or after the third.
bool AskFilePassword(const TCompanyRec& company, const QString& companyFile);

// Every open a command makes: the data module's open (which raises for a
// missing or damaged file), then the note for a set another program holds,
// which opened browse-only. False when the password was refused.
bool OpenClientFileSet(TDataModule& dm, const QString& fileName);

// Characters a new client's name may hold (besides letters and digits).
extern const QString NewNameSymbols;
constexpr int MaxNewNameLength = 50;

// True when `name` can name a new client file (1..50 allowed characters).
bool IsValidNewName(const QString& name);
// The characters of `name` a client file name cannot hold, each once.
QString RefusedNameChars(const QString& name);
// `name` without those characters, trimmed.
QString WithoutRefusedChars(const QString& name);
// Why `name` cannot name a client file (empty when it can): the characters
// it may not hold, or its length.
QString NameRefusal(const QString& name);

// Creates and opens dataFolder + name + ".P25" with its company file; the
// company takes the name (cut to 45). When the file is there: "File already
// exists!", then the prompt asks for another name until one is free; false
// when that is cancelled or blank, and false without a message for an empty
// name. Raises EFieldException for a name a file cannot hold.
bool NewClientFile(TDataModule& dm, const QString& dataFolder, const QString& name);

// Opens a chosen ".P25"; any other extension gets "The selected file is not
// valid" and changes nothing.
bool OpenClientFile(TDataModule& dm, const QString& fileName);

// Opens a recent-files entry; a missing file gets "File not found".
bool OpenRecentFile(TDataModule& dm, const QString& fileName);

// The employee file a Save As target names: everything from the first "." of
// the file-name part is dropped and ".P25" appended.
QString SaveAsTarget(const QString& chosenPath);

// Copies the open set to a new name and reopens it there (or, after a failed
// copy, the old one, then raises ECopyFileException). False when the user
// declines to replace an existing file.
bool SaveClientFileAs(TDataModule& dm, const QString& chosenPath);

// Closes the open set, saving it.
void CloseClientFile(TDataModule& dm);

// What becomes of a new client whose company window was left with the data
// incomplete: removed (Yes, the default), kept to be finished later (No), or
// back to the window (Cancel).
enum class TUnfinishedClient { Remove, Keep, Back };
TUnfinishedClient AskUnfinishedNewClient(const QString& clientName);

// Closes the open set, keeping it out of the recent files, and deletes its
// files with its department and position lists.
// Raises ECustomException naming a file that could not be deleted.
void RemoveClientFileSet(TDataModule& dm);

} // namespace ClientFileCommands
