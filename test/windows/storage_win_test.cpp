// The stored state's guard on Windows, under Wine: the Win32 file seam (a replacement that is
// whole or not at all, nothing opened through a link, private folders, another handle's lock), and
// the backend's storage step on a fabricated WebView2 user data folder holding a LevelDB database
// that LevelDB made (test/windows/fixtures/leveldb).

#include <windows.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "common/storage_files.h"
#include "common/storage_guard.h"
#include "common/storage_leveldb.h"
#include "windows/storage_win.h"
#include "windows/webhost_win.h"

namespace {

namespace fs = std::filesystem;
namespace files = brevanta::storage_files;

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file's name and bytes in a folder, in order.
std::string folder_bytes(const fs::path& folder) {
    std::vector<fs::path> names(fs::directory_iterator(folder), fs::directory_iterator{});
    std::sort(names.begin(), names.end());
    std::string all;
    for (const auto& name : names) all += name.filename().string() + ":" + bytes(name) + ";";
    return all;
}

class WindowsStorage : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            brevanta::win::scratch_places().at(0) / ("brevanta-storage-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

TEST_F(WindowsStorage, AReplacementIsWholeAndLeavesNoTemporaryFile) {
    const fs::path target = root / "target";
    const fs::path source = root / "source";
    std::ofstream(target, std::ios::binary) << "old contents";
    std::ofstream(source, std::ios::binary) << std::string(200 * 1024, 'n');
    EXPECT_FALSE(brevanta::replace_atomically(source, target));
    EXPECT_EQ(bytes(target), bytes(source));
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator{}), 2) << "a temporary file stayed";

    // A new file is never one that was there before.
    files::NewFile again(target);
    EXPECT_EQ(again.error(), std::errc::file_exists);
    EXPECT_EQ(bytes(target), bytes(source));
}

// A link (a reparse point) is never written through: the seam sees it as neither file nor folder,
// refuses to create a file in its place, and a replacement into a linked folder is refused.
TEST_F(WindowsStorage, AReparsePointIsNeverWrittenThrough) {
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    const fs::path link = root / "link";
    if (!CreateSymbolicLinkW(link.c_str(), outside.c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "this system makes no symbolic links (error " << GetLastError() << ")";
    // Wine 8 answers that it made the link and makes nothing (nor junctions: FSCTL_SET_REPARSE_POINT
    // is not supported there).
    if (GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "this system reports a symbolic link made but makes none";
    EXPECT_EQ(files::kind_of(link), files::Kind::other);
    EXPECT_EQ(files::kind_of(outside), files::Kind::folder);
    files::NewFile in_its_place(link);
    EXPECT_TRUE(in_its_place.error());
    const fs::path source = root / "source";
    std::ofstream(source) << "new";
    EXPECT_TRUE(brevanta::replace_atomically(source, link / "file"));
    EXPECT_TRUE(fs::is_empty(outside)) << "written through the link";
}

TEST_F(WindowsStorage, PrivateFoldersAreNewEachTimeAndLocksOfOtherHandlesAreSeen) {
    const auto first = files::make_private_folder_in(root, "stem-");
    const auto second = files::make_private_folder_in(root, "stem-");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), root);
    EXPECT_TRUE(first->filename().string().starts_with("stem-"));
    EXPECT_FALSE(files::make_private_folder_in(root / "missing", "stem-"));

    // LevelDB holds its LOCK with LockFileEx while the database is open.
    const fs::path lock = root / "LOCK";
    std::ofstream(lock).close();
    EXPECT_FALSE(files::lock_free(lock));
    const HANDLE holder = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole));
    EXPECT_EQ(files::lock_free(lock), std::errc::device_or_resource_busy);
    UnlockFileEx(holder, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(holder);
    EXPECT_FALSE(files::lock_free(lock));
}

// Reads the message box titled "Brevanta" the way a user would, and presses its OK button.
class BoxReader {
public:
    // What the box said, once it was read (empty when none showed).
    std::string finish() {
        thread_.join();
        return text_;
    }
    ~BoxReader() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::string text_;
    std::thread thread_{[this] {
        for (int tries = 0; tries < 300; ++tries) {
            const HWND box = FindWindowW(L"#32770", L"Brevanta");
            if (box && IsWindowVisible(box)) {
                wchar_t shown[4096] = L"";
                GetDlgItemTextW(box, 0xFFFF, shown, 4096);
                text_ = brevanta::win::utf8(shown);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(100);
        }
    }};
};

// The backend's storage step on WebView2's folder: the first start keeps a verified copy; a start
// that finds the LevelDB folder gone puts it back from that copy before the engine is given the
// folder, and the user reads why.
TEST_F(WindowsStorage, AVanishedLocalStorageIsPutBackBeforeTheEngineStartsAndTheUserIsTold) {
    const fs::path data = root / "Brevanta";
    const fs::path live = data / "EBWebView" / "Default" / "Local Storage" / "leveldb";
    fs::create_directories(live.parent_path());
    fs::copy(BREVANTA_LEVELDB_FIXTURE, live, fs::copy_options::recursive);
    ASSERT_EQ(brevanta::verify_leveldb(live), brevanta::StoreVerdict::good);
    const std::string stored = folder_bytes(live);
    {
        std::optional<brevanta::StorageGuard> guard;
        const auto choice = brevanta::win::guard_web_view_storage(data, guard);
        EXPECT_EQ(choice.folder, data);
        EXPECT_EQ(choice.notice, "");
    }
    EXPECT_EQ(folder_bytes(data / "local-storage-backup" / "leveldb"), stored);

    fs::remove_all(live);
    std::optional<brevanta::StorageGuard> guard;
    const auto choice = brevanta::win::guard_web_view_storage(data, guard);
    EXPECT_EQ(choice.folder, data);
    EXPECT_TRUE(guard->keeps_changes());
    EXPECT_EQ(guard->notice(), brevanta::StorageNotice::restored);
    EXPECT_EQ(folder_bytes(live), stored);
    EXPECT_TRUE(choice.notice.starts_with(brevanta::notice_text(brevanta::StorageNotice::restored))) << choice.notice;

    BoxReader reader;
    brevanta::win::show_storage_notice(nullptr, choice.notice);  // returns once the box is closed
    EXPECT_EQ(reader.finish(), choice.notice);
}

// A damaged table is set aside whole (never removed) and the backup put back.
TEST_F(WindowsStorage, ADamagedLocalStorageIsSetAsideAndPutBack) {
    const fs::path data = root / "Brevanta";
    const fs::path live = data / "EBWebView" / "Default" / "Local Storage" / "leveldb";
    fs::create_directories(live.parent_path());
    fs::copy(BREVANTA_LEVELDB_FIXTURE, live, fs::copy_options::recursive);
    const std::string stored = folder_bytes(live);
    {
        std::optional<brevanta::StorageGuard> guard;
        brevanta::win::guard_web_view_storage(data, guard);
    }
    {
        std::fstream table(live / "000005.ldb", std::ios::binary | std::ios::in | std::ios::out);
        table.seekp(10);
        table.put('\x7f');
    }
    const std::string damaged = folder_bytes(live);
    std::optional<brevanta::StorageGuard> guard;
    const auto choice = brevanta::win::guard_web_view_storage(data, guard);
    EXPECT_EQ(guard->notice(), brevanta::StorageNotice::restored);
    EXPECT_EQ(folder_bytes(live), stored);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(data / "local-storage-backup"))
        kept +=
            entry.path().filename().string().starts_with("leveldb.damaged-") && folder_bytes(entry.path()) == damaged;
    EXPECT_EQ(kept, 1);
}

}  // namespace
