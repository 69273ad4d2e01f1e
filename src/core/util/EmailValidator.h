#pragma once

#include <QString>

// An address as a mail program accepts it: an optional display name with the
// address in "<...>", a dot-atom or quoted local part, and a domain of
// host labels ending in a top-level name of two letters or more, or a
// bracketed IPv4 or tagged address literal. Any input is safe, invalid
// UTF-16 and embedded NULs included.
bool IsValidEmail(const QString& text);
