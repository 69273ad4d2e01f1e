#pragma once

#include "core/shell/Commands.h"

#include <span>

// The commands the express run chains, in their order. The express run is
// withheld wherever one of them is, so that it never does on a file what
// the commands themselves would refuse there.
std::span<const TCommandId> ExpressChain();
