// What a start does to the stored databases: on every disk state nothing stored is removed or
// shortened, a verified copy follows the live database, and only a missing, empty or damaged
// database is put back from it. Full and read-only disks are small tmpfs mounts (tests run as root;
// where mounting is refused those tests are skipped).

#include <sqlite3.h>
#include <sys/mount.h>

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linux/storage_guard.h"
#include "linux/storage_sqlite.h"

namespace {

namespace fs = std::filesystem;
using brevanta::StorageGuard;
using brevanta::StorageNotice;
using Entries = std::map<std::string, std::string>;

const std::string kName = "brevanta_app_0.localstorage";
const Entries kStored = {
    {"kx.theme", "\"dark\""},
    {"kx.favs", "[\"concrete-volume\",\"steel-beam\"]"},
    {"kx.recent", "[\"steel-beam\",\"concrete-volume\"]"},
    {"kx.in.concrete-volume", "{\"p\":2.5,\"l\":4,\"t\":0.12}"},
};

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database open_db(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    return {raw, sqlite3_close};
}

// Writes entries the way the web engine keeps local storage: one table, in write-ahead-log mode.
void put(sqlite3* db, const Entries& entries) {
    exec(db,
         "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS ItemTable "
         "(key TEXT UNIQUE ON CONFLICT REPLACE, value BLOB NOT NULL ON CONFLICT FAIL)");
    for (const auto& [key, value] : entries) exec(db, "INSERT INTO ItemTable VALUES ('" + key + "', '" + value + "')");
}

void store(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    put(open_db(file).get(), entries);
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& text, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string unique_name(const std::string& stem) { return stem + std::to_string(std::random_device{}()); }

// The entries of a database, read from a copy so the file itself is not touched.
Entries entries_of(const fs::path& file) {
    const fs::path copy_dir = fs::temp_directory_path() / unique_name("brevanta-read-");
    fs::create_directories(copy_dir);
    for (const std::string suffix : {"", "-wal"})
        if (fs::exists(file.string() + suffix)) fs::copy_file(file.string() + suffix, copy_dir / (kName + suffix));
    Entries found;
    {
        const Database db = open_db(copy_dir / kName);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM ItemTable", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                found[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        sqlite3_finalize(statement);
    }
    fs::remove_all(copy_dir);
    return found;
}

class StorageGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / unique_name("brevanta-guard-");
        data = root / "data";
        scratch = root / "scratch";
        fs::create_directories(data);
        fs::create_directories(scratch);
    }

    void TearDown() override {
        for (const auto& point : mounts) umount2(point.c_str(), MNT_DETACH);
        fs::remove_all(root);
    }

    fs::path live() const { return data / "localstorage" / kName; }
    fs::path backup() const { return data / "localstorage-backup" / kName; }
    std::unique_ptr<StorageGuard> start() const {
        return std::make_unique<StorageGuard>(data, std::vector{scratch}, brevanta::sqlite_local_storage());
    }

    // Files the start set aside in the backup folder (a damaged database keeps its bytes there).
    std::vector<fs::path> set_aside() const {
        std::vector<fs::path> found;
        if (fs::exists(backup().parent_path()))
            for (const auto& entry : fs::directory_iterator(backup().parent_path()))
                if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                    found.push_back(entry.path());
        return found;
    }

    // Puts the data folder on a tmpfs of `kib` KiB; false where mounting is refused.
    bool small_disk(int kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        if (mount("tmpfs", data.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
        mounts.push_back(data);
        return true;
    }

    void fill_disk() const {
        std::ofstream fill(data / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
    }

    bool make_read_only() const { return mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

    fs::path root, data, scratch;
    std::vector<fs::path> mounts;
};

#define SKIP_UNLESS_MOUNTED(ok) \
    if (!(ok)) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root with CAP_SYS_ADMIN)"

TEST_F(StorageGuardTest, FirstStartLeavesTheFolderToTheEngine) {
    const auto guard = start();
    EXPECT_EQ(guard->folder(), data);
    EXPECT_TRUE(guard->keeps_changes());
    EXPECT_EQ(guard->notice(), StorageNotice::none);
    EXPECT_FALSE(fs::exists(backup().parent_path()));
}

// Nothing stored yet, but nothing written in this run would be kept either: the user is told.
TEST_F(StorageGuardTest, AFirstStartOnAFullDiskSaysChangesAreNotKept) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    fill_disk();
    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::disk_full);
    EXPECT_FALSE(guard->keeps_changes());
    ASSERT_FALSE(guard->folder().empty());
    EXPECT_NE(guard->folder(), data);
}

TEST_F(StorageGuardTest, AGoodDatabaseStaysAndAVerifiedCopyIsKeptBesideIt) {
    store(live(), kStored);
    {
        const auto guard = start();
        EXPECT_EQ(guard->folder(), data);
        EXPECT_TRUE(guard->keeps_changes());
        EXPECT_EQ(guard->notice(), StorageNotice::none);
    }
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);
    EXPECT_EQ(fs::status(backup()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(backup().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(scratch)) << "private copies outlive the start";
}

// A process that ended mid-run leaves its last writes in the log beside the database.
TEST_F(StorageGuardTest, WritesStillInTheLogReachTheBackup) {
    const fs::path writer_dir = root / "writer";
    store(writer_dir / kName, {{"kx.theme", "\"light\""}});
    {
        const Database writer = open_db(writer_dir / kName);
        exec(writer.get(), "PRAGMA wal_autocheckpoint=0");
        put(writer.get(), kStored);
        fs::create_directories(live().parent_path());
        fs::copy_file(writer_dir / kName, live());
        fs::copy_file(writer_dir / (kName + "-wal"), live().string() + "-wal");
    }
    start();
    EXPECT_EQ(entries_of(backup()), kStored);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_F(StorageGuardTest, AVanishedEmptiedOrDamagedDatabaseIsPutBackAndTheDamagedBytesKept) {
    const struct {
        const char* fault;
        void (*apply)(const fs::path&);
        bool leaves_bytes;  // whether there is anything to set aside
    } cases[] = {
        {"removed", [](const fs::path& f) { fs::remove(f); }, false},
        {"shrunk to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }, true},
        {"header overwritten", [](const fs::path& f) { write_bytes(f, std::string(100, '\x5a')); }, true},
        {"a table page overwritten", [](const fs::path& f) { write_bytes(f, std::string(4096, '\xff'), 4096); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(data);
        store(live(), kStored);
        start();  // the start that keeps the verified copy
        c.apply(live());
        const std::string damaged = fs::exists(live()) ? bytes(live()) : "";

        {
            const auto guard = start();
            EXPECT_EQ(guard->folder(), data);
            EXPECT_TRUE(guard->keeps_changes());
            EXPECT_EQ(guard->notice(), StorageNotice::restored);
        }
        EXPECT_EQ(entries_of(live()), kStored);
        EXPECT_EQ(entries_of(backup()), kStored);
        const auto aside = set_aside();
        ASSERT_EQ(aside.size(), c.leaves_bytes ? 1u : 0u);
        if (c.leaves_bytes) {
            EXPECT_EQ(bytes(aside[0]), damaged);
        }
    }
}

TEST_F(StorageGuardTest, ADamagedDatabaseWithoutACopyIsSetAsideNeverRemoved) {
    store(live(), kStored);
    write_bytes(live(), "not a database at all");
    const std::string damaged = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->folder(), data);
    EXPECT_EQ(guard->notice(), StorageNotice::set_aside);
    EXPECT_FALSE(fs::exists(live()));  // the engine starts afresh instead of discarding it
    const auto aside = set_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytes(aside[0]), damaged);
}

TEST_F(StorageGuardTest, AnOlderCopyNeverReplacesANewerDatabase) {
    store(live(), {{"kx.theme", "\"light\""}});
    start();
    store(live(), kStored);  // the run after: newer entries
    start();
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);

    // A damaged copy is refreshed from the live database, never the other way round.
    write_bytes(backup(), std::string(64, '\0'));
    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::none);
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);
}

TEST_F(StorageGuardTest, ADatabaseHeldByAnotherProcessIsOnlyReadFromACopy) {
    store(live(), kStored);
    start();
    const Database holder = open_db(live());
    exec(holder.get(), "BEGIN EXCLUSIVE; INSERT INTO ItemTable VALUES ('kx.help', 'false')");
    const std::string before = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::unavailable);
    EXPECT_FALSE(guard->keeps_changes());
    ASSERT_FALSE(guard->folder().empty());
    EXPECT_NE(guard->folder(), data);
    EXPECT_EQ(entries_of(guard->folder() / "localstorage" / kName), kStored);
    EXPECT_EQ(bytes(live()), before);
    EXPECT_TRUE(set_aside().empty());
    exec(holder.get(), "ROLLBACK");
}

// The engine's processes may write into the private copy after the window has gone and the
// copy was removed; the next start on the same data clears it, and leaves other data's copies.
TEST_F(StorageGuardTest, APrivateCopyRecreatedAfterTheRunIsClearedByTheNextStart) {
    store(live(), kStored);
    start();
    fs::path late;
    {
        const Database holder = open_db(live());
        exec(holder.get(), "BEGIN EXCLUSIVE");
        const auto guard = start();
        ASSERT_FALSE(guard->keeps_changes());
        late = guard->folder() / "storage" / "origin";
        exec(holder.get(), "ROLLBACK");
    }
    fs::create_directories(late);
    const fs::path other = scratch / "brevanta-storage-0123456789abcdef-42";
    fs::create_directories(other);

    const auto guard = start();
    EXPECT_TRUE(guard->keeps_changes());
    std::vector<fs::path> left(fs::directory_iterator(scratch), fs::directory_iterator{});
    EXPECT_EQ(left, std::vector{other});
}

TEST_F(StorageGuardTest, AFullDiskRunsOnAPrivateCopyAndTouchesNothing) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    start();
    fill_disk();
    const std::string live_before = bytes(live());
    const std::string backup_before = bytes(backup());

    fs::path copy;
    {
        const auto guard = start();
        EXPECT_EQ(guard->notice(), StorageNotice::disk_full);
        EXPECT_FALSE(guard->keeps_changes());
        copy = guard->folder();
        ASSERT_FALSE(copy.empty());
        EXPECT_EQ(entries_of(copy / "localstorage" / kName), kStored);
        // What the engine writes in this run goes to the copy.
        store(copy / "localstorage" / kName, {{"kx.favs", "[]"}});
    }
    EXPECT_FALSE(fs::exists(copy)) << "the private copy outlives the run";
    EXPECT_EQ(bytes(live()), live_before);
    EXPECT_EQ(bytes(backup()), backup_before);

    fs::remove(data / "fill");
    const auto guard = start();
    EXPECT_EQ(guard->folder(), data);
    EXPECT_EQ(guard->notice(), StorageNotice::none);
    EXPECT_EQ(entries_of(live()), kStored);
}

// Full and damaged at once: the copy is what the engine sees, and nothing is set aside until
// there is room to put the backup in its place.
TEST_F(StorageGuardTest, AFullDiskWithADamagedDatabaseShowsTheBackupAndWaits) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    start();
    write_bytes(live(), std::string(100, '\x5a'));
    fill_disk();
    const std::string damaged = bytes(live());
    {
        const auto guard = start();
        EXPECT_EQ(guard->notice(), StorageNotice::disk_full);
        EXPECT_EQ(entries_of(guard->folder() / "localstorage" / kName), kStored);
    }
    EXPECT_EQ(bytes(live()), damaged);

    fs::remove(data / "fill");
    EXPECT_EQ(start()->notice(), StorageNotice::restored);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_F(StorageGuardTest, AReadOnlyFolderRunsOnAPrivateCopy) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    start();
    ASSERT_TRUE(make_read_only());
    const std::string before = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::read_only);
    EXPECT_FALSE(guard->keeps_changes());
    EXPECT_EQ(entries_of(guard->folder() / "localstorage" / kName), kStored);
    EXPECT_EQ(bytes(live()), before);
}

TEST_F(StorageGuardTest, WithNowhereForACopyAFullDiskIsNotGivenToTheEngine) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    fill_disk();
    const StorageGuard guard(data, {root / "missing" / "folder"}, brevanta::sqlite_local_storage());
    EXPECT_TRUE(guard.folder().empty());
    EXPECT_EQ(guard.notice(), StorageNotice::disk_full);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_F(StorageGuardTest, AReplacementThatFindsNoRoomLeavesTheOldFileWhole) {
    SKIP_UNLESS_MOUNTED(small_disk(256));
    const fs::path target = data / "target";
    std::ofstream(target) << "old contents";
    const fs::path big = root / "big";
    std::ofstream(big) << std::string(512 * 1024, 'n');

    EXPECT_EQ(brevanta::replace_atomically(big, target), std::errc::no_space_on_device);
    EXPECT_EQ(bytes(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator{}), 1) << "a temporary file stayed";
    EXPECT_EQ(brevanta::probe_room(data, 512 * 1024), std::errc::no_space_on_device);
    EXPECT_FALSE(brevanta::probe_room(data, 16 * 1024));
}

}  // namespace
