// One process owns a user's stored state. A web engine cannot share its stored state between two
// processes (writes made in one are dropped, and can take the other's with them), so a later start
// asks the owning process to bring its window to the front and ends: one window works on the one
// storage. Each backend has its own way for two starts to meet (linux/instance_gio.h,
// windows/instance_win.h); the rule they follow is here.
#pragma once

#include <chrono>
#include <functional>

namespace brevanta {

// This start's place among the starts of one user: it owns the stored state (later starts hand
// over to it), or it handed over to the process that does.
class Instance {
public:
    virtual ~Instance() = default;

    virtual bool owner() const = 0;

    // Owner only: from now on every later start of the same user calls `present` on the main loop
    // (requests that came meanwhile wait for it).
    virtual void serve(std::function<void()> present) = 0;
};

// What one look at the claim found: this start took it, the owner brought its window to the
// front, or the owner did not answer (yet) by the time it was given.
enum class ClaimTry { owned, presented, unanswered };

// The rule every backend claims by. `try_once` looks once (waiting for an answer no later than the
// time it is given); it is repeated until this start owns or the owner has presented its window.
// An owner that does not answer within `patience` is left alone, never replaced: it may only be
// slow, and two processes on one storage lose what one of them writes. The start then ends with
// StartError and touches nothing stored; the user can close or end the silent one and start
// again. An owner that has ended leaves nothing to wait for (each backend sees that at once).
// Returns true when this start owns.
bool claim_or_hand_over(std::chrono::milliseconds patience,
                        const std::function<ClaimTry(std::chrono::steady_clock::time_point answer_by)>& try_once);

}  // namespace brevanta
