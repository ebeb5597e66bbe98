// The guard against a page that keeps crashing: reloads are counted over a sliding span.

#include <gtest/gtest.h>

#include "common/reload_guard.h"

namespace {

using brevanta::ReloadGuard;
using namespace std::chrono_literals;

const ReloadGuard::Clock::time_point t0{};

TEST(ReloadGuard, AllowsTheLimitWithinTheSpanThenRefuses) {
    ReloadGuard guard(3, 60s);
    EXPECT_TRUE(guard.allow(t0));
    EXPECT_TRUE(guard.allow(t0 + 10s));
    EXPECT_TRUE(guard.allow(t0 + 20s));
    EXPECT_FALSE(guard.allow(t0 + 30s));
    EXPECT_FALSE(guard.allow(t0 + 59s));  // the first reload is still inside the minute
}

TEST(ReloadGuard, ReloadsOlderThanTheSpanNoLongerCount) {
    ReloadGuard guard(3, 60s);
    for (auto t : {0s, 10s, 20s}) ASSERT_TRUE(guard.allow(t0 + t));
    EXPECT_TRUE(guard.allow(t0 + 60s));   // 0 s has left the span: 10, 20, 60 remain
    EXPECT_FALSE(guard.allow(t0 + 65s));  // three within the last minute
    EXPECT_TRUE(guard.allow(t0 + 70s));   // 10 s has left: 20, 60, 70
    EXPECT_FALSE(guard.allow(t0 + 75s));
}

TEST(ReloadGuard, RefusedCrashesDoNotKeepTheSpanFull) {
    // Only reloads count: a refusal records nothing, so the guard opens again a span after the
    // last reload, not a span after the last crash.
    ReloadGuard guard(1, 60s);
    EXPECT_TRUE(guard.allow(t0));
    EXPECT_FALSE(guard.allow(t0 + 30s));
    EXPECT_FALSE(guard.allow(t0 + 59s));
    EXPECT_TRUE(guard.allow(t0 + 60s));
}

}  // namespace
