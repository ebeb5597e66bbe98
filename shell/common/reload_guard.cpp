#include "common/reload_guard.h"

namespace brevanta {

bool ReloadGuard::allow(Clock::time_point now) {
    while (!reloads_.empty() && now - reloads_.front() >= span_) reloads_.pop_front();
    if (static_cast<int>(reloads_.size()) >= limit_) return false;
    reloads_.push_back(now);
    return true;
}

}  // namespace brevanta
