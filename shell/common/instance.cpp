#include "common/instance.h"

#include <thread>

#include "common/platform.h"

namespace brevanta {

namespace {

using namespace std::chrono_literals;

// Between two looks at an owner that has not answered yet.
constexpr auto kPause = 20ms;

}  // namespace

bool claim_or_hand_over(std::chrono::milliseconds patience,
                        const std::function<ClaimTry(std::chrono::steady_clock::time_point)>& try_once) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    for (;;) {
        switch (try_once(give_up)) {
            case ClaimTry::owned: return true;
            case ClaimTry::presented: return false;
            case ClaimTry::unanswered: break;
        }
        if (std::chrono::steady_clock::now() >= give_up)
            throw StartError("the running Brevanta does not answer; it is left alone",
                             "Brevanta yang sudah berjalan tidak menjawab");
        std::this_thread::sleep_for(kPause);
    }
}

}  // namespace brevanta
