#pragma once

// Test hook for the fault-safety tests: every step that changes a client
// file on disk (a record write, a chunk of a copy, an fsync, a rename, an
// unlink) counts itself here. Armed with n, the n-th step stops the process
// at once (as a crash or kill would) or raises (as a full disk would).
// Unarmed, a step costs one comparison.
namespace JournalFaults {

enum class TAction { Exit, Raise };

// Exit code of a process stopped by an armed fault.
constexpr int ExitCode = 86;

void Arm(long step, TAction action);
void Disarm();
bool Armed();
// Steps counted since the last Arm (armed with a step beyond reach, this
// counts the steps of a whole operation).
long Steps();

// Arms a stop (Exit) at the step the environment variable SALVORA_FAULT_STEP
// names, when it names one: the command line's fault tests stop a whole
// program this way.
void ArmFromEnvironment();

// One step. Raises EInOutError or calls _exit(ExitCode) when it is the armed one.
void Point();

} // namespace JournalFaults
