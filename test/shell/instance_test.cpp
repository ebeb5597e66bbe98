// Who owns the storage folder: one process takes its socket, later starts hand over to it, and no
// other local user can stop, redirect or delay a start. Starts are real processes (fork), as the
// socket is shared between processes.

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "linux/instance_gio.h"
#include "common/platform.h"
#include "linux/private_folder.h"

namespace {

using brevanta::gio::Instance;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// A folder of this test alone, removed afterwards.
class Folder {
public:
    explicit Folder(const char* what) {
        std::string pattern = (fs::temp_directory_path() / (std::string("brevanta-instance-") + what + ".XXXXXX"));
        path_ = mkdtemp(pattern.data());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

mode_t mode_of(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs `body` in a child process; its return value is the child's exit status.
template <typename Body>
pid_t start(Body body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// Exit status of `pid`, turning the main loop meanwhile (the owner answers from it).
int finish(pid_t pid, std::chrono::seconds limit = 15s) {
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

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

constexpr int kOwner = 10, kHandedOver = 20, kRefused = 30;

int claim_in_child(const std::string& folder, std::chrono::milliseconds patience) {
    try {
        return Instance::claim(folder, patience).owner() ? kOwner : kHandedOver;
    } catch (const brevanta::StartError&) {
        return kRefused;
    }
}

// A start in a child process that reports how it went and how long it took.
struct Timed {
    int outcome;
    Clock::duration took;
};
Timed timed_claim(const std::string& folder, std::chrono::milliseconds patience) {
    const auto began = Clock::now();
    const int outcome = finish(start([&] { return claim_in_child(folder, patience); }));
    return {outcome, Clock::now() - began};
}

bool become_nobody() {
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
           setresuid(kNobody, kNobody, kNobody) == 0;
}

// A process of `nobody` that takes `address` before the start and then answers "ok\n" to everyone
// who comes (or, when `answers` is false, only holds it). With `made_by_root` the address is
// bound while still root, so the socket file is the user's and only the listener is not.
// Returns its id once it listens, or -1.
pid_t squatter(const sockaddr_un& address, socklen_t length, bool answers, bool made_by_root) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = start([&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (!made_by_root && !become_nobody()) return 98;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) return 99;
        if (made_by_root && !become_nobody()) return 98;
        if (listen(fd, 16) != 0) return 99;
        (void)!write(ready[1], "1", 1);
        for (;;) {
            const int client = accept(fd, nullptr, nullptr);
            if (client >= 0 && answers) {
                (void)!write(client, "ok\n", 3);
                close(client);
            }
        }
    });
    char got = 0;
    const bool listening = read(ready[0], &got, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (listening) return pid;
    waitpid(pid, nullptr, 0);
    return -1;
}

sockaddr_un path_address(const std::string& path, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return address;
}

TEST(PrivateFolder, IsMadeAndTightenedForItsUserAlone) {
    const Folder base("private");
    const std::string fresh = base.path() + "/a/b/app";
    brevanta::make_private_folder(fresh);
    EXPECT_EQ(mode_of(fresh), 0700u);
    EXPECT_EQ(mode_of(base.path() + "/a"), 0700u) << "missing parents are made private too";

    const std::string loose = base.path() + "/loose";
    ASSERT_EQ(mkdir(loose.c_str(), 0700), 0);
    for (const mode_t before : {0777u, 0755u, 0750u, 0701u, 01777u, 02770u}) {
        ASSERT_EQ(chmod(loose.c_str(), before), 0);
        brevanta::make_private_folder(loose);
        EXPECT_EQ(mode_of(loose), 0700u) << std::oct << before;
    }

    const std::string file = base.path() + "/file";
    close(creat(file.c_str(), 0600));
    EXPECT_THROW(brevanta::make_private_folder(file), brevanta::StartError);
    if (getuid() == 0) {
        const std::string theirs = base.path() + "/theirs";
        ASSERT_EQ(mkdir(theirs.c_str(), 0700), 0);
        ASSERT_EQ(chmod(theirs.c_str(), 0777), 0);
        ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
        EXPECT_THROW(brevanta::make_private_folder(theirs), brevanta::StartError) << "another user's folder";
        EXPECT_EQ(mode_of(theirs), 0777u) << "and left as it was";
    }
}

TEST(PrivateFolder, FilesMadeAfterwardsAreTheUsersAlone) {
    const Folder base("umask");
    const int child = start([&] {
        umask(022);
        brevanta::create_files_private();
        close(creat((base.path() + "/file").c_str(), 0666));
        return mkdir((base.path() + "/sub").c_str(), 0777) == 0 ? 0 : 1;
    });
    ASSERT_EQ(finish(child), 0);
    EXPECT_EQ(mode_of(base.path() + "/file"), 0600u);
    EXPECT_EQ(mode_of(base.path() + "/sub"), 0700u);
}

TEST(Instance, ALaterStartHasTheOwnerPresentItsWindowAndEnds) {
    const Folder folder("hand-over");
    Instance owner = Instance::claim(folder.path(), 1s);
    ASSERT_TRUE(owner.owner());
    int presented = 0;
    owner.serve([&] { ++presented; });
    EXPECT_EQ(finish(start([&] { return claim_in_child(folder.path(), 5000ms); })), kHandedOver);
    EXPECT_EQ(finish(start([&] { return claim_in_child(folder.path(), 5000ms); })), kHandedOver);
    EXPECT_EQ(presented, 2);
}

TEST(Instance, AFolderReachedAnotherWayHasTheSameOwner) {
    const Folder folder("alias");
    const std::string link = folder.path() + ".link";
    ASSERT_EQ(symlink(folder.path().c_str(), link.c_str()), 0);
    // A folder path too long for a socket address still works.
    std::string deep = folder.path();
    while (deep.size() < 200) deep += "/deeper-and-deeper";
    brevanta::make_private_folder(deep);
    const std::string deep_alias = link + deep.substr(folder.path().size());

    for (const auto& [first, second] : {std::pair{folder.path(), link}, std::pair{deep, deep_alias}}) {
        Instance owner = Instance::claim(first, 1s);
        ASSERT_TRUE(owner.owner()) << first;
        int presented = 0;
        owner.serve([&] { ++presented; });
        const std::string& alias = second;  // Clang 14, which clang-tidy uses, cannot capture a binding
        EXPECT_EQ(finish(start([&] { return claim_in_child(alias, 5000ms); })), kHandedOver) << second;
        EXPECT_EQ(presented, 1) << second;
    }
    unlink(link.c_str());
}

TEST(Instance, AStartWaitsForAnOwnerThatIsStillStarting) {
    // The owner has the socket but its loop is not turning yet: the request waits in the queue.
    const Folder folder("starting");
    Instance owner = Instance::claim(folder.path(), 1s);
    const pid_t child = start([&] { return claim_in_child(folder.path(), 5000ms); });
    g_usleep(300000);
    int presented = 0;
    owner.serve([&] { ++presented; });
    EXPECT_EQ(finish(child), kHandedOver);
    EXPECT_EQ(presented, 1);
}

// It may only be slow: a second owner on the same storage would lose what one of them writes. So
// the start gives up after the patience and leaves the owner and its socket as they were.
TEST(Instance, AnOwnerThatNeverAnswersIsLeftAloneAfterThePatience) {
    const Folder folder("silent");
    Instance silent = Instance::claim(folder.path(), 1s);  // holds the socket, never serves
    ASSERT_TRUE(silent.owner());
    const Timed second = timed_claim(folder.path(), 400ms);
    EXPECT_EQ(second.outcome, kRefused);
    EXPECT_GE(second.took, 400ms);
    EXPECT_LT(second.took, 3s);
    silent.serve([] {});  // it is answered at last (the request that gave up was queued, too)
    EXPECT_EQ(finish(start([&] { return claim_in_child(folder.path(), 5000ms); })), kHandedOver)
        << "the owner still holds its socket";
}

TEST(Instance, AnOwnerThatEndedLeavesNothingThatDelaysTheNextStart) {
    const Folder folder("ended");
    { ASSERT_TRUE(Instance::claim(folder.path(), 1s).owner()); }
    EXPECT_TRUE(Instance::claim(folder.path(), 1s).owner()) << "after an owner that ended in order";

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = start([&] {
        Instance mine = Instance::claim(folder.path(), 1s);
        (void)!write(ready[1], mine.owner() ? "1" : "0", 1);
        pause();
        return 0;
    });
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, '1');
    stop(holder);
    const Timed next = timed_claim(folder.path(), 5000ms);
    EXPECT_EQ(next.outcome, kOwner) << "after a crashed owner";
    EXPECT_LT(next.took, 1s) << "nobody listens, so there is nothing to wait for";
    close(ready[0]);
    close(ready[1]);
}

TEST(Instance, StartsAtOnceMakeOneOwnerAndTheRestHandOver) {
    for (const int starts : {2, 3, 2, 3}) {
        const Folder folder("race");
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        auto contender = [&] {
            close(gate[1]);
            char go;
            (void)!read(gate[0], &go, 1);  // all leave together when the gate closes
            try {
                Instance mine = Instance::claim(folder.path(), 5s);
                if (!mine.owner()) return kHandedOver;
                mine.serve([] {});
                const auto until = Clock::now() + 1500ms;  // long enough for the others to be answered
                while (Clock::now() < until) {
                    g_main_context_iteration(nullptr, FALSE);
                    g_usleep(1000);
                }
                return kOwner;
            } catch (const brevanta::StartError&) {
                return kRefused;
            }
        };
        std::vector<pid_t> children;
        for (int i = 0; i < starts; ++i) children.push_back(start(contender));
        close(gate[0]);
        close(gate[1]);
        std::multiset<int> outcomes;
        for (const pid_t child : children) outcomes.insert(finish(child));
        std::multiset<int> want{kOwner};
        for (int i = 1; i < starts; ++i) want.insert(kHandedOver);
        EXPECT_EQ(outcomes, want) << starts << " starts";
    }
}

// Another local user, here `nobody`, tries each way to stand between the user and the window.
class Stranger : public ::testing::Test {
protected:
    void SetUp() override {
        if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    }
};

TEST_F(Stranger, CannotAnswerForTheOwnerNorHoldTheSocket) {
    for (const bool answers : {true, false}) {
        // The folder was left open to everyone, and the stranger got there before the first start.
        const Folder folder("squatted");
        ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
        socklen_t length = 0;
        const sockaddr_un address = path_address(folder.path() + "/instance.sock", length);
        const pid_t squat = squatter(address, length, answers, false);
        ASSERT_GT(squat, 0);
        struct stat info {};
        ASSERT_EQ(lstat((folder.path() + "/instance.sock").c_str(), &info), 0);
        ASSERT_EQ(info.st_uid, kNobody);

        brevanta::make_private_folder(folder.path());
        const Timed first = timed_claim(folder.path(), 5000ms);
        EXPECT_EQ(first.outcome, kOwner) << (answers ? "answering" : "holding") << " squatter";
        EXPECT_LT(first.took, 1s) << "the start is not delayed";
        stop(squat);
    }
}

TEST_F(Stranger, CannotListenOnASocketTheUserMade) {
    // The socket file is the user's, but the process listening on it is not: its "ok" is not trusted.
    const Folder folder("listener");
    socklen_t length = 0;
    const sockaddr_un address = path_address(folder.path() + "/instance.sock", length);
    const pid_t squat = squatter(address, length, true, true);
    ASSERT_GT(squat, 0);
    const Timed first = timed_claim(folder.path(), 5000ms);
    EXPECT_EQ(first.outcome, kOwner);
    EXPECT_LT(first.took, 1s);
    stop(squat);
}

TEST_F(Stranger, CannotReachTheOwner) {
    const Folder folder("stranger");
    brevanta::make_private_folder(folder.path());
    Instance owner = Instance::claim(folder.path(), 1s);
    int presented = 0;
    owner.serve([&] { ++presented; });
    const pid_t child = start([&] {
        if (!become_nobody()) return 99;
        return claim_in_child(folder.path(), 400ms);
    });
    EXPECT_EQ(finish(child), kRefused);
    EXPECT_EQ(presented, 0);
    // Nor remove its socket: the owner still answers.
    EXPECT_EQ(finish(start([&] { return claim_in_child(folder.path(), 5000ms); })), kHandedOver);
    EXPECT_EQ(presented, 1);
}

}  // namespace

namespace {

// Starts meet in the storage folder while it takes entries; where it does not (a read-only or full
// disk), in one private folder named after it, so they still find each other.
TEST(InstanceMeeting, InTheStorageFolderElseOnePrivateFolderNamedAfterIt) {
    Folder data("meet-data"), elsewhere("meet-elsewhere");
    EXPECT_EQ(Instance::meeting_folder(data.path(), {elsewhere.path()}), data.path());

    const std::string not_a_folder = data.path() + "/file";
    std::fclose(std::fopen(not_a_folder.c_str(), "w"));
    const std::string first = Instance::meeting_folder(not_a_folder, {"/proc/no-such-place", elsewhere.path()});
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(elsewhere.path()));
    EXPECT_EQ(mode_of(first), 0700u);
    EXPECT_EQ(Instance::meeting_folder(not_a_folder, {elsewhere.path()}), first);
    EXPECT_NE(Instance::meeting_folder(not_a_folder + "2", {elsewhere.path()}), first);
    EXPECT_THROW(Instance::meeting_folder(not_a_folder, {"/proc/no-such-place"}), brevanta::StartError);
}

}  // namespace

namespace {

// The shared temporary folder is open to every local user: one who took the meeting folder's name
// first (a folder of theirs, a link to a folder of their choosing, a file) neither blocks the start
// nor has a root start change anything of theirs. The start meets in a folder of its own.
TEST_F(Stranger, CannotTakeTheMeetingFolderNorHaveItsTargetChanged) {
    const struct {
        const char* squat;
        void (*make)(const std::string& at, const std::string& target);
    } cases[] = {
        {"a folder of theirs",
         [](const std::string& at, const std::string&) {
             ASSERT_EQ(mkdir(at.c_str(), 0777), 0);
             ASSERT_EQ(chmod(at.c_str(), 0777), 0);
             ASSERT_EQ(chown(at.c_str(), kNobody, kNobody), 0);
         }},
        {"a link to a folder of their choosing",
         [](const std::string& at, const std::string& target) {
             ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0);
             ASSERT_EQ(lchown(at.c_str(), kNobody, kNobody), 0);
         }},
        {"a file of theirs",
         [](const std::string& at, const std::string&) {
             close(creat(at.c_str(), 0644));
             ASSERT_EQ(chown(at.c_str(), kNobody, kNobody), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.squat);
        Folder shared("meet-shared"), target("meet-target");
        ASSERT_EQ(chmod(shared.path().c_str(), 01777), 0);
        ASSERT_EQ(chmod(target.path().c_str(), 0755), 0);  // root's, as /etc is
        const std::string data = shared.path() + "/read-only-data";
        // The name a first start would meet at, found by a start in an empty shared folder.
        Folder probe("meet-probe");
        const std::string name = fs::path(Instance::meeting_folder(data, {probe.path()})).filename();
        c.make(shared.path() + "/" + name, target.path());

        std::string folder;
        EXPECT_NO_THROW(folder = Instance::meeting_folder(data, {shared.path()}));
        EXPECT_EQ(mode_of(target.path()), 0755u) << "the link's target was changed";
        struct stat info {};
        if (folder.empty() || lstat(folder.c_str(), &info) != 0) continue;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder << " is no folder of its own";
        EXPECT_EQ(info.st_uid, geteuid());
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::is_empty(target.path()));
        EXPECT_EQ(Instance::claim(folder, 1s).owner(), true);
    }
}

}  // namespace
