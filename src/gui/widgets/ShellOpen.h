#pragma once

#include <QString>

// The system's "open" for web addresses: only http and https addresses are
// handed to the browser. False when refused or when no browser took it.
bool OpenWebAddress(const QString& address);

// The maker's web site and its technical-support page.
extern const QString MakerWebSite;
extern const QString TechSupportHelpPage;

// The system's "open" for a document on this computer, in its own program.
// False when the file is missing or nothing took it.
bool OpenLocalDocument(const QString& path);
