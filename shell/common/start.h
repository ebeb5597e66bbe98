// The one start sequence of every backend: the data folder, the claim on it, the hand-over to a
// running owner, the stored state's check, the window, the loop, and the one failure path.
#pragma once

#include <chrono>

#include "common/platform.h"

namespace brevanta {

// How long a start waits for the process that owns the storage to bring its window forward.
inline constexpr std::chrono::milliseconds kHandOverPatience{10'000};

// Runs one start on `backend` and returns the process's exit code: 0 when the window was closed
// or this start handed over, 1 when it failed. Every failure ends here: the error output gets the
// failure message and the diagnostic, and the backend tells the user.
int start(Backend& backend);

}  // namespace brevanta
