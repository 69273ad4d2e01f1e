#pragma once

#include <QString>

// The system's "open" for web addresses: only http and https addresses are
// handed to the browser. False when refused or when no browser took it.
bool OpenWebAddress(const QString& address);

// The maker's web site and its technical-support page.
extern const QString MakerWebSite;
extern const QString TechSupportHelpPage;
