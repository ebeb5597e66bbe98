// When a crashed page is loaded again. A web process that dies now and then (killed, out of
// memory) costs the user nothing but a reload; one that dies again and again while loading
// must not keep the window reloading for ever.
#pragma once

#include <chrono>
#include <deque>

namespace brevanta {

class ReloadGuard {
public:
    using Clock = std::chrono::steady_clock;

    // At most `limit` reloads within any `span`.
    ReloadGuard(int limit, Clock::duration span) : limit_(limit), span_(span) {}

    // Records a crash at `now`; true when the page should be loaded again.
    bool allow(Clock::time_point now);

private:
    int limit_;
    Clock::duration span_;
    std::deque<Clock::time_point> reloads_;  // the reloads still inside the span, oldest first
};

}  // namespace brevanta
