// Who owns the storage folder: one process takes the name, later starts hand over to it.
// Starts are real processes (fork), as the name is shared between processes.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "instance_gio.h"
#include "platform.h"

namespace {

using brevanta::Instance;
using brevanta::instance_name;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A name of this test alone, so parallel runs and other users of the machine never meet.
std::string unique_name(const char* what) {
    return "brevanta-test." + std::to_string(getpid()) + "." + what;
}

// Runs `body` in a child process; its return value is the child's exit status.
template <typename Body>
pid_t start(Body body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// Exit status of `pid`, turning the main loop meanwhile (the owner answers from it).
int finish(pid_t pid, std::chrono::seconds limit = 10s) {
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr int kOwner = 10, kHandedOver = 20, kRefused = 30;

int claim_in_child(const std::string& name, std::chrono::milliseconds patience) {
    try {
        return Instance::claim(name, patience).owner() ? kOwner : kHandedOver;
    } catch (const brevanta::StartError&) {
        return kRefused;
    }
}

TEST(InstanceName, IsFixedByTheFolderAndFitsAnAbstractSocketName) {
    // FNV-1a 64 of "a" is af63dc4c8601ec8c, of "" cbf29ce484222325 (the published test values).
    EXPECT_EQ(instance_name("id.brevanta.Brevanta", "a"), "id.brevanta.Brevanta.af63dc4c8601ec8c");
    EXPECT_EQ(instance_name("x", ""), "x.cbf29ce484222325");
    const std::string home = "/home/u/.local/share/id.brevanta.Brevanta";
    EXPECT_EQ(instance_name("id.brevanta.Brevanta", home), instance_name("id.brevanta.Brevanta", home));
    EXPECT_NE(instance_name("id.brevanta.Brevanta", home), instance_name("id.brevanta.Brevanta", home + "2"));
    const std::string deep(4000, 'd');
    EXPECT_LE(instance_name("id.brevanta.Brevanta", deep).size(), 107u);  // sun_path less its leading NUL
}

TEST(Instance, ALaterStartHasTheOwnerOpenAWindowAndEnds) {
    const std::string name = unique_name("hand-over");
    Instance owner = Instance::claim(name, 1s);
    ASSERT_TRUE(owner.owner());
    int windows = 0;
    owner.serve([&] { ++windows; });
    EXPECT_EQ(finish(start([&] { return claim_in_child(name, 5000ms); })), kHandedOver);
    EXPECT_EQ(finish(start([&] { return claim_in_child(name, 5000ms); })), kHandedOver);
    EXPECT_EQ(windows, 2);
}

TEST(Instance, AStartWaitsForAnOwnerThatIsStillStarting) {
    // The owner has the name but its loop is not turning yet: the request waits in the queue.
    const std::string name = unique_name("starting");
    Instance owner = Instance::claim(name, 1s);
    const pid_t child = start([&] { return claim_in_child(name, 5000ms); });
    g_usleep(300000);
    int windows = 0;
    owner.serve([&] { ++windows; });
    EXPECT_EQ(finish(child), kHandedOver);
    EXPECT_EQ(windows, 1);
}

TEST(Instance, AnOwnerThatNeverAnswersMakesTheStartFailAfterItsPatience) {
    const std::string name = unique_name("silent");
    Instance owner = Instance::claim(name, 1s);  // holds the name, never serves
    const auto began = Clock::now();
    const pid_t child = start([&] { return claim_in_child(name, 400ms); });
    int status = 0;
    waitpid(child, &status, 0);  // no loop turning here
    EXPECT_EQ(WEXITSTATUS(status), kRefused);
    EXPECT_GE(Clock::now() - began, 400ms);
}

TEST(Instance, TheNameIsFreeOnceTheOwnerEndsEvenByAKill) {
    const std::string name = unique_name("freed");
    { ASSERT_TRUE(Instance::claim(name, 1s).owner()); }
    EXPECT_TRUE(Instance::claim(name, 1s).owner()) << "released when the owner is dropped";

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = start([&] {
        Instance mine = Instance::claim(name, 1s);
        (void)!write(ready[1], mine.owner() ? "1" : "0", 1);
        pause();
        return 0;
    });
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, '1');
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(Instance::claim(name, 1s).owner()) << "a crashed owner leaves nothing behind";
    close(ready[0]);
    close(ready[1]);
}

TEST(Instance, TwoStartsAtOnceMakeOneOwnerAndOneWindowRequest) {
    for (int round = 0; round < 3; ++round) {
        const std::string name = unique_name("race") + std::to_string(round);
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        auto contender = [&] {
            close(gate[1]);
            char go;
            (void)!read(gate[0], &go, 1);  // both leave together when the gate closes
            try {
                Instance mine = Instance::claim(name, 5s);
                if (!mine.owner()) return kHandedOver;
                mine.serve([] {});
                const auto until = Clock::now() + 600ms;  // long enough for the other to be answered
                while (Clock::now() < until) {
                    g_main_context_iteration(nullptr, FALSE);
                    g_usleep(1000);
                }
                return kOwner;
            } catch (const brevanta::StartError&) {
                return kRefused;
            }
        };
        const pid_t a = start(contender), b = start(contender);
        close(gate[0]);
        close(gate[1]);
        const std::multiset<int> outcomes{finish(a), finish(b)};
        EXPECT_EQ(outcomes, (std::multiset<int>{kOwner, kHandedOver})) << "round " << round;
    }
}

TEST(Instance, AnotherUsersStartGetsNoWindow) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to start as another user";
    const std::string name = unique_name("stranger");
    Instance owner = Instance::claim(name, 1s);
    int windows = 0;
    owner.serve([&] { ++windows; });
    const pid_t child = start([&] {
        if (setuid(65534) != 0) return 99;
        return claim_in_child(name, 400ms);
    });
    EXPECT_EQ(finish(child), kRefused);
    EXPECT_EQ(windows, 0);
}

}  // namespace
