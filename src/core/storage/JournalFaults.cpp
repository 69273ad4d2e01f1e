/*
 * Counts fault steps in process-wide atomics and, once armed, stops or raises at the chosen step.
 * Arm resets the count before setting the step, and a raised fault clears the arming itself, so
 * steps after it run unhindered.
 */
#include "core/storage/JournalFaults.h"

#include "core/util/Exceptions.h"

#include <QString>
#include <atomic>
#include <unistd.h>

namespace JournalFaults {
namespace {
std::atomic<long> gArmedStep{0};
std::atomic<long> gSteps{0};
std::atomic<TAction> gAction{TAction::Exit};
} // namespace

void Arm(long step, TAction action) {
    gSteps = 0;
    gAction = action;
    gArmedStep = step;
}

void ArmFromEnvironment() {
    bool ok = false;
    const long step = qEnvironmentVariable("SALVORA_FAULT_STEP").toLong(&ok);
    if (ok && step > 0) Arm(step, TAction::Exit);
}

void Disarm() {
    gArmedStep = 0;
}

bool Armed() {
    return gArmedStep.load(std::memory_order_relaxed) != 0;
}

long Steps() {
    return gSteps;
}

void Point() {
    if (gArmedStep.load(std::memory_order_relaxed) == 0) return;
    // Steps count only while armed: armed with 3, the third Point after Arm is the fault.
    if (++gSteps != gArmedStep) return;
    if (gAction == TAction::Exit) ::_exit(ExitCode);
    gArmedStep = 0; // one fault per arming, so the recovery that follows runs clean
    throw EInOutError(QStringLiteral("Injected fault at step %1").arg(gSteps.load()));
}

} // namespace JournalFaults
