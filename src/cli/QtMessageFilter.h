#pragma once

// Keeps Qt's own notices off standard error: a command prints only its own
// output and messages.
void InstallQtMessageFilter();
