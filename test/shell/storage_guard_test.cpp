// What a start does to the stored databases: on every disk state nothing stored is removed or
// shortened, a verified copy follows the live database, and only a missing, empty or damaged
// database is put back from it. Full and read-only disks are small tmpfs mounts (tests run as root;
// where mounting is refused those tests are skipped). The sequences that do not depend on how a
// database is laid out run over both engines' formats: WebKitGTK's SQLite file and WebView2's
// LevelDB folder (made by libleveldb).

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/storage_guard.h"
#include "common/storage_leveldb.h"
#include "leveldb_fixture.h"
#include "linux/storage_sqlite.h"

namespace {

namespace fs = std::filesystem;
using brevanta::StorageGuard;
using brevanta::StorageNotice;
using Entries = std::map<std::string, std::string>;

// The live database, its backup and a private copy all carry this one file name and differ only in
// their folder, so the paths below are built from it.
const std::string kName = "brevanta_app_0.localstorage";
// The reference state that most comparisons expect. Its theme is "dark", while tests that need an
// older state store "light", so a stale copy shows up as a different map. The values hold double
// quotes but no single quote, which put() relies on.
const Entries kStored = {
    {"kx.theme", "\"dark\""},
    {"kx.favs", "[\"concrete-volume\",\"steel-beam\"]"},
    {"kx.recent", "[\"steel-beam\",\"concrete-volume\"]"},
    {"kx.in.concrete-volume", "{\"p\":2.5,\"l\":4,\"t\":0.12}"},
};

// ASSERT_EQ needs a function returning void and leaves only this helper: after a failed statement
// the test is marked as failed, but its caller runs on.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// SQLite creates a missing file but not a missing folder, so the folder must exist first. When the
// last connection to a database closes, its log is normally written back into the main file and
// deleted; tests that need a log on disk must therefore copy it while the connection is open.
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

void store_sqlite(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    put(open_db(file).get(), entries);
}

// A file's bytes; for a folder, each file's name and bytes in order.
std::string bytes(const fs::path& file) {
    if (fs::is_directory(file)) {
        std::vector<fs::path> names(fs::directory_iterator(file), fs::directory_iterator{});
        std::sort(names.begin(), names.end());
        std::string all;
        for (const auto& name : names) all += name.filename().string() + ":" + bytes(name) + ";";
        return all;
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for both reading and writing neither truncates nor creates, so the file must exist and
// the bytes outside the written range stay. The length changes only if the write runs past the
// end.
void write_bytes(const fs::path& file, const std::string& text, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string unique_name(const std::string& stem) { return stem + std::to_string(std::random_device{}()); }

// The entries of a database, read from a copy so the file itself is not touched.
Entries sqlite_entries(const fs::path& file) {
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

void flip_byte(const fs::path& file, std::streamoff at) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekg(at);
    char byte = 0;
    io.get(byte);
    io.seekp(at);
    io.put(static_cast<char>(byte ^ 0x20));
}

fs::path first_table(const fs::path& folder) { return brevanta::test::files_ending(folder, ".ldb").front(); }

// Another process holding a database open, until this goes.
struct Holder {
    virtual ~Holder() = default;
};

// SQLite: a writer in the middle of a transaction.
struct SqliteHolder final : Holder {
    explicit SqliteHolder(const fs::path& file) : db(open_db(file)) {
        exec(db.get(), "BEGIN EXCLUSIVE; INSERT INTO ItemTable VALUES ('kx.help', 'false')");
    }
    ~SqliteHolder() override { exec(db.get(), "ROLLBACK"); }
    Database db;
};

struct LevelDbHolder final : Holder {
    explicit LevelDbHolder(const fs::path& folder) : held(folder) { EXPECT_TRUE(held.opened); }
    brevanta::test::HeldInAnotherProcess held;
};

// A way one database is damaged; `leaves_bytes`: whether anything is left to set aside.
struct Damage {
    const char* fault;
    void (*apply)(const fs::path&);
    bool leaves_bytes;
};

// One engine's way of keeping local storage, as the tests make, read and damage it.
struct Format {
    const char* name;
    brevanta::StoreFormat (*format)();
    std::string folder;  // under the data folder
    std::string database;
    std::string backups;  // the backup folder under the data folder
    void (*store)(const fs::path&, const Entries&);
    Entries (*read)(const fs::path&);
    void (*spoil)(const fs::path&);  // damaged so that it does not read
    std::vector<Damage> damages;     // vanished, emptied, damaged in each part
    fs::perms backup_perms;
    std::unique_ptr<Holder> (*hold)(const fs::path&);
};

const Format kSqlite{
    "SQLite",
    brevanta::sqlite_local_storage,
    "localstorage",
    kName,
    "localstorage-backup",
    store_sqlite,
    sqlite_entries,
    [](const fs::path& f) { write_bytes(f, std::string(100, '\x33')); },
    {
        {"removed", [](const fs::path& f) { fs::remove(f); }, false},
        {"shrunk to nothing", [](const fs::path& f) { fs::resize_file(f, 0); }, true},
        {"header overwritten", [](const fs::path& f) { write_bytes(f, std::string(100, '\x5a')); }, true},
        {"a table page overwritten", [](const fs::path& f) { write_bytes(f, std::string(4096, '\xff'), 4096); }, true},
    },
    fs::perms::owner_read | fs::perms::owner_write,
    [](const fs::path& f) -> std::unique_ptr<Holder> { return std::make_unique<SqliteHolder>(f); },
};

const Format kLevelDb{
    "LevelDB",
    brevanta::leveldb_local_storage,
    "EBWebView/Default/Local Storage",
    "leveldb",
    "local-storage-backup",
    [](const fs::path& f, const Entries& entries) { ASSERT_TRUE(brevanta::test::put_leveldb(f, entries)); },
    brevanta::test::leveldb_entries,
    [](const fs::path& f) { flip_byte(first_table(f), 20); },
    {
        {"the folder removed", [](const fs::path& f) { fs::remove_all(f); }, false},
        {"its files removed",
         [](const fs::path& f) {
             for (const auto& file : fs::directory_iterator(f)) fs::remove(file.path());
         },
         true},
        {"CURRENT overwritten", [](const fs::path& f) { std::ofstream(f / "CURRENT") << "MANIFEST-999999\n"; }, true},
        {"a table's byte flipped", [](const fs::path& f) { flip_byte(first_table(f), 20); }, true},
        {"a table removed", [](const fs::path& f) { fs::remove(first_table(f)); }, true},
    },
    fs::perms::owner_all,
    [](const fs::path& f) -> std::unique_ptr<Holder> { return std::make_unique<LevelDbHolder>(f); },
};

class StorageGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / unique_name("brevanta-guard-");
        data = root / "data";
        // Private copies go here, outside the data folder, so they still find room when a small
        // disk mounted on the data folder is full or read-only.
        scratch = root / "scratch";
        fs::create_directories(data);
        fs::create_directories(scratch);
    }

    void TearDown() override {
        // Mounts go first, since a mount point cannot be removed and a read-only one would not let
        // its files be deleted. Detaching works even if something in it is still open.
        for (const auto& point : mounts) umount2(point.c_str(), MNT_DETACH);
        fs::remove_all(root);
    }

    fs::path live() const { return engine_database(data); }
    fs::path backup() const { return data / kind->backups / kind->database; }
    // Where the engine finds the database in the data folder it is given.
    fs::path engine_database(const fs::path& folder) const { return folder / kind->folder / kind->database; }
    std::unique_ptr<StorageGuard> start() const {
        return std::make_unique<StorageGuard>(data, std::vector{scratch}, kind->format());
    }
    void store(const fs::path& database, const Entries& entries) const { kind->store(database, entries); }
    Entries entries_of(const fs::path& database) const { return kind->read(database); }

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
        // The mount hides whatever the data folder held before, so this has to be called before
        // anything is stored.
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

    // Remounting needs the mount made by small_disk(), and the kernel refuses it while a file
    // there is open for writing, so databases must be closed first.
    bool make_read_only() const { return mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

    const Format* kind = &kSqlite;
    fs::path root, data, scratch;
    std::vector<fs::path> mounts;
};

// The sequences every format goes through alike.
class EveryFormat : public StorageGuardTest, public ::testing::WithParamInterface<const Format*> {
protected:
    void SetUp() override {
        kind = GetParam();
        StorageGuardTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat, ::testing::Values(&kSqlite, &kLevelDb),
                         [](const auto& info) { return std::string(info.param->name); });

#define SKIP_UNLESS_MOUNTED(ok) \
    if (!(ok)) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root with CAP_SYS_ADMIN)"

TEST_P(EveryFormat, FirstStartLeavesTheFolderToTheEngine) {
    const auto guard = start();
    EXPECT_EQ(guard->folder(), data);
    EXPECT_TRUE(guard->keeps_changes());
    EXPECT_EQ(guard->notice(), StorageNotice::none);
    EXPECT_FALSE(fs::exists(backup().parent_path()));
}

// Nothing stored yet, but nothing written in this run would be kept either: the user is told.
TEST_P(EveryFormat, AFirstStartOnAFullDiskSaysChangesAreNotKept) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    fill_disk();
    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::disk_full);
    EXPECT_FALSE(guard->keeps_changes());
    ASSERT_FALSE(guard->folder().empty());
    EXPECT_NE(guard->folder(), data);
}

TEST_P(EveryFormat, AGoodDatabaseStaysAndAVerifiedCopyIsKeptBesideIt) {
    store(live(), kStored);
    {
        const auto guard = start();
        EXPECT_EQ(guard->folder(), data);
        EXPECT_TRUE(guard->keeps_changes());
        EXPECT_EQ(guard->notice(), StorageNotice::none);
    }
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);
    EXPECT_EQ(fs::status(backup()).permissions(), kind->backup_perms);
    EXPECT_EQ(fs::status(backup().parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(scratch)) << "private copies outlive the start";
}

// A process that ended mid-run leaves its last writes in the log beside the database.
TEST_F(StorageGuardTest, WritesStillInTheLogReachTheBackup) {
    const fs::path writer_dir = root / "writer";
    store(writer_dir / kName, {{"kx.theme", "\"light\""}});
    {
        const Database writer = open_db(writer_dir / kName);
        // Without automatic checkpoints, the entries written next stay in the log and the main
        // file still says "light". A backup made from the main file alone would show that one
        // entry instead of the four stored.
        exec(writer.get(), "PRAGMA wal_autocheckpoint=0");
        put(writer.get(), kStored);
        fs::create_directories(live().parent_path());
        // Copied while the writer is still open, since closing it would empty the log into the
        // main file and delete it.
        fs::copy_file(writer_dir / kName, live());
        fs::copy_file(writer_dir / (kName + "-wal"), live().string() + "-wal");
    }
    start();
    EXPECT_EQ(entries_of(backup()), kStored);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_P(EveryFormat, AVanishedEmptiedOrDamagedDatabaseIsPutBackAndTheDamagedBytesKept) {
    for (const auto& c : kind->damages) {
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

TEST_P(EveryFormat, ADamagedDatabaseWithoutACopyIsSetAsideNeverRemoved) {
    store(live(), kStored);
    kind->spoil(live());
    const std::string damaged = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->folder(), data);
    EXPECT_EQ(guard->notice(), StorageNotice::set_aside);
    EXPECT_FALSE(fs::exists(live()));  // the engine starts afresh instead of discarding it
    const auto aside = set_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(bytes(aside[0]), damaged);
}

TEST_P(EveryFormat, AnOlderCopyNeverReplacesANewerDatabase) {
    store(live(), {{"kx.theme", "\"light\""}});
    start();
    store(live(), kStored);  // the run after: newer entries
    start();
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);

    // A damaged copy is refreshed from the live database, never the other way round.
    kind->spoil(backup());
    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::none);
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);
}

TEST_P(EveryFormat, ADatabaseHeldByAnotherProcessIsOnlyReadFromACopy) {
    store(live(), kStored);
    start();
    const auto holder = kind->hold(live());
    const std::string before = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::unavailable);
    EXPECT_FALSE(guard->keeps_changes());
    ASSERT_FALSE(guard->folder().empty());
    EXPECT_NE(guard->folder(), data);
    EXPECT_EQ(entries_of(engine_database(guard->folder())), kStored);
    EXPECT_EQ(bytes(live()), before);
    EXPECT_TRUE(set_aside().empty());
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
    // Stands in for an engine process that writes after the guard has already removed its copy.
    fs::create_directories(late);
    const fs::path other = scratch / "brevanta-storage-0123456789abcdef-42";
    fs::create_directories(other);

    const auto guard = start();
    EXPECT_TRUE(guard->keeps_changes());
    std::vector<fs::path> left(fs::directory_iterator(scratch), fs::directory_iterator{});
    EXPECT_EQ(left, std::vector{other});
}

TEST_P(EveryFormat, AFullDiskRunsOnAPrivateCopyAndTouchesNothing) {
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
        EXPECT_EQ(entries_of(engine_database(copy)), kStored);
        // What the engine writes in this run goes to the copy.
        store(engine_database(copy), {{"kx.favs", "[]"}});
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
TEST_P(EveryFormat, AFullDiskWithADamagedDatabaseShowsTheBackupAndWaits) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    start();
    kind->spoil(live());
    fill_disk();
    const std::string damaged = bytes(live());
    {
        const auto guard = start();
        EXPECT_EQ(guard->notice(), StorageNotice::disk_full);
        EXPECT_EQ(entries_of(engine_database(guard->folder())), kStored);
    }
    EXPECT_EQ(bytes(live()), damaged);

    fs::remove(data / "fill");
    EXPECT_EQ(start()->notice(), StorageNotice::restored);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_P(EveryFormat, AReadOnlyFolderRunsOnAPrivateCopy) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    start();
    ASSERT_TRUE(make_read_only());
    const std::string before = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::read_only);
    EXPECT_FALSE(guard->keeps_changes());
    EXPECT_EQ(entries_of(engine_database(guard->folder())), kStored);
    EXPECT_EQ(bytes(live()), before);
}

TEST_P(EveryFormat, WithNowhereForACopyAFullDiskIsNotGivenToTheEngine) {
    SKIP_UNLESS_MOUNTED(small_disk(2048));
    store(live(), kStored);
    fill_disk();
    const StorageGuard guard(data, {root / "missing" / "folder"}, kind->format());
    EXPECT_TRUE(guard.folder().empty());
    EXPECT_EQ(guard.notice(), StorageNotice::disk_full);
    EXPECT_EQ(entries_of(live()), kStored);
}

TEST_F(StorageGuardTest, AReplacementThatFindsNoRoomLeavesTheOldFileWhole) {
    SKIP_UNLESS_MOUNTED(small_disk(256));
    const fs::path target = data / "target";
    std::ofstream(target) << "old contents";
    const fs::path big = root / "big";
    // 512 KiB cannot fit on the 256 KiB mount. The source lies outside it, so only the replacement
    // runs out of room.
    std::ofstream(big) << std::string(512 * 1024, 'n');

    EXPECT_EQ(brevanta::replace_atomically(big, target), std::errc::no_space_on_device);
    EXPECT_EQ(bytes(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator{}), 1) << "a temporary file stayed";
    EXPECT_EQ(brevanta::probe_room(data, 512 * 1024), std::errc::no_space_on_device);
    // 16 KiB fits beside the small target, which also shows that the failed attempts above gave
    // their space back.
    EXPECT_FALSE(brevanta::probe_room(data, 16 * 1024));
}

// --------------------------------------------------------------- checks that cannot be made

// The format of the web engine with faults put into its checks: a copy of the live database or of
// its backup that cannot be read, or a database another process holds where it lies.
struct Faults {
    bool live_copy = false, kept_copy = false, in_place = false;
};

brevanta::StoreFormat with_faults(Faults faults) {
    brevanta::StoreFormat format = brevanta::sqlite_local_storage();
    format.verify_copy = [faults](const fs::path& copy) {
        const bool kept = copy.parent_path().filename() != "live";
        if (kept ? faults.kept_copy : faults.live_copy) return brevanta::StoreVerdict::unavailable;
        return brevanta::verify_sqlite_copy(copy);
    };
    format.check_in_place = [faults](const fs::path& file) {
        return faults.in_place ? brevanta::StoreVerdict::unavailable : brevanta::check_sqlite_in_place(file);
    };
    return format;
}

// Where a start may put its private copies: the runtime folder, the temporary folder, or both in turn.
enum class Bases { runtime, runtime_then_temporary, temporary };

class UncheckedTest : public StorageGuardTest {
protected:
    std::unique_ptr<StorageGuard> start_with(const brevanta::StoreFormat& format, Bases bases) const {
        std::vector<fs::path> places;
        if (bases != Bases::temporary) places.push_back(runtime);
        if (bases != Bases::runtime) places.push_back(scratch);
        return std::make_unique<StorageGuard>(data, places, format);
    }

    // A runtime folder on a tmpfs with `free_pages` pages of 4 KiB left; false where mounting is refused.
    bool full_runtime(int free_pages) {
        runtime = root / "runtime";
        fs::create_directories(runtime);
        if (mount("tmpfs", runtime.c_str(), "tmpfs", 0, "size=256k") != 0) return false;
        mounts.push_back(runtime);
        {
            std::ofstream fill(runtime / "fill", std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
        }
        fs::resize_file(runtime / "fill", fs::file_size(runtime / "fill") - 4096u * free_pages);
        return true;
    }

    // What the engine does when it finds no database in the data folder: it starts afresh.
    void engine_runs(const StorageGuard& guard) const {
        if (guard.folder() == data && !fs::exists(live())) store(live(), {{"kx.theme", "\"light\""}});
    }

    fs::path runtime;
};

// A backup that is there but could not be checked is held: nothing on disk changes, and it is
// never replaced by the database the engine makes afresh. Once a private folder takes the copies
// (the next one in turn), the backup is put back.
TEST_F(UncheckedTest, ABackupThatCouldNotBeCheckedIsHeldNeverReplaced) {
    const struct {
        const char* fault;
        void (*damage)(const fs::path&);
        int free_pages;  // left in the runtime folder; negative: the copies fail for another reason
        Faults faults;
    } cases[] = {
        {"live gone, runtime folder full", [](const fs::path& f) { fs::remove(f); }, 0, {}},
        {"live damaged, room for its copy only",
         [](const fs::path& f) {
             write_bytes(f, "not a database at all");
             fs::resize_file(f, 512);
         },
         1,
         {}},
        {"live damaged, the backup's copy unreadable",
         [](const fs::path& f) { write_bytes(f, std::string(100, '\x5a')); },
         -1,
         {.kept_copy = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        for (const auto& point : mounts) umount2(point.c_str(), MNT_DETACH);
        mounts.clear();
        fs::remove_all(root);
        fs::create_directories(scratch);
        store(live(), kStored);
        start();
        c.damage(live());
        if (c.free_pages >= 0) SKIP_UNLESS_MOUNTED(full_runtime(c.free_pages));
        const std::string damaged = fs::exists(live()) ? bytes(live()) : "";

        const bool full = c.free_pages >= 0;
        for (int run = 0; run < 2; ++run) {
            const auto guard = start_with(with_faults(c.faults), full ? Bases::runtime : Bases::temporary);
            EXPECT_NE(guard->notice(), StorageNotice::set_aside) << "run " << run;
            EXPECT_NE(guard->notice(), StorageNotice::none) << "run " << run;
            EXPECT_FALSE(guard->keeps_changes()) << "run " << run;
            engine_runs(*guard);
        }
        EXPECT_EQ(entries_of(backup()), kStored);
        EXPECT_TRUE((fs::exists(live()) ? bytes(live()) : "") == damaged) << "the live file was changed";
        EXPECT_TRUE(set_aside().empty());

        {
            const auto guard = start_with(with_faults({}), full ? Bases::runtime_then_temporary : Bases::temporary);
            EXPECT_EQ(guard->notice(), StorageNotice::restored);
            engine_runs(*guard);
        }
        start();
        EXPECT_EQ(entries_of(live()), kStored);
        EXPECT_EQ(entries_of(backup()), kStored);
    }
}

// A damaged database without a usable backup is set aside and the engine starts afresh; the
// next start knows the live database is that fresh one and keeps the backup that was there.
TEST_P(EveryFormat, TheBackupOutlivesTheFreshDatabaseMadeAfterASetAside) {
    store(live(), kStored);
    start();
    kind->spoil(backup());
    kind->damages[2].apply(live());  // damaged otherwise than the backup, to tell their bytes apart
    const std::string old_backup = bytes(backup());
    EXPECT_EQ(start()->notice(), StorageNotice::set_aside);
    store(live(), {{"kx.theme", "\"light\""}});  // the engine starts afresh

    for (int run = 0; run < 2; ++run) start();
    EXPECT_EQ(entries_of(live()), (Entries{{"kx.theme", "\"light\""}}));
    EXPECT_EQ(entries_of(backup()), (Entries{{"kx.theme", "\"light\""}})) << "the fresh database is backed up too";
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(backup().parent_path())) kept += bytes(entry.path()) == old_backup;
    EXPECT_EQ(kept, 1) << "the old backup's bytes are kept";
}

// One generation before the current backup is kept: when the live database and its backup are
// both damaged, the one before puts the stored state back.
TEST_P(EveryFormat, ThePreviousBackupPutsBackWhatBothNewerCopiesLost) {
    const Entries older = {{"kx.theme", "\"light\""}};
    store(live(), older);
    start();
    store(live(), kStored);
    start();
    EXPECT_EQ(entries_of(backup()), kStored);
    kind->spoil(backup());
    kind->spoil(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::restored);
    EXPECT_EQ(entries_of(live()), older);
}

// When only the check where the database lies fails (another process holds it, the engine could
// not take its write lock, the first private folder has no room), the engine sees the live
// database as checked on its private copy, never the older backup.
TEST_F(UncheckedTest, TheLiveStateShowsWhenOnlyTheCheckInPlaceFails) {
    const Entries newer = {{"kx.theme", "\"light\""}, {"kx.help", "false"}};
    const struct {
        const char* fault;
        bool hold;
        bool full_first;
        Faults faults;
    } cases[] = {
        {"held by another process", true, false, {}},
        {"write lock refused", false, false, {.in_place = true}},
        {"the first private folder full", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        for (const auto& point : mounts) umount2(point.c_str(), MNT_DETACH);
        mounts.clear();
        fs::remove_all(root);
        fs::create_directories(scratch);
        store(live(), kStored);
        start();
        store(live(), newer);  // the run after the backup: newer entries
        Entries now = kStored;
        for (const auto& [key, value] : newer) now[key] = value;
        if (c.full_first) SKIP_UNLESS_MOUNTED(full_runtime(0));
        const Database holder = open_db(live());
        if (c.hold) exec(holder.get(), "BEGIN EXCLUSIVE");

        const auto guard =
            start_with(with_faults(c.faults), c.full_first ? Bases::runtime_then_temporary : Bases::temporary);
        ASSERT_FALSE(guard->folder().empty());
        EXPECT_EQ(entries_of(guard->folder() / "localstorage" / kName), now);
        if (c.hold) exec(holder.get(), "ROLLBACK");
    }
}

// When older data is shown the user reads so, with the backup's date; when nothing stored is
// shown, that it is left as it was. The backup is dated 2 January 2027 14:05 UTC: 20820 days after
// 1970-01-01 (57 × 365 + 14 leap days + 1) × 86400 s + 14 × 3600 s + 5 × 60 s = 1798898700 s.
TEST_F(UncheckedTest, TheNoticeSaysWhenOlderDataShowsAndGivesTheBackupsDate) {
    setenv("TZ", "UTC0", 1);
    tzset();
    const struct {
        const char* fault;
        void (*damage)(const fs::path&);
        Faults faults;
        StorageNotice notice;
        const char* says;
    } cases[] = {
        {"the live copy unreadable",
         [](const fs::path&) {},
         {.live_copy = true},
         StorageNotice::unchecked,
         "perubahan tidak akan disimpan pada sesi ini. Aplikasi menampilkan salinan cadangan tanggal 2 Januari "
         "2027 14.05: perubahan sesudahnya tidak tampil pada sesi ini."},
        {"the live database damaged",
         [](const fs::path& f) { write_bytes(f, std::string(100, '\x5a')); },
         {},
         StorageNotice::restored,
         "dari salinan terakhir yang utuh. Salinan itu bertanggal 2 Januari 2027 14.05."},
        {"every copy unreadable",
         [](const fs::path&) {},
         {.live_copy = true, .kept_copy = true},
         StorageNotice::unchecked,
         "sesi ini. Data tersimpan tidak ditampilkan pada sesi ini dan tidak diubah di disk."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(data);
        store(live(), kStored);
        start();
        const timespec dated[2] = {{1798898700, 0}, {1798898700, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, backup().c_str(), dated, 0), 0);
        c.damage(live());
        const auto guard = start_with(with_faults(c.faults), Bases::temporary);
        EXPECT_EQ(guard->notice(), c.notice);
        EXPECT_TRUE(guard->message().ends_with(c.says)) << guard->message();
    }
    unsetenv("TZ");
    tzset();
}

// The main file's header is damaged but its write-ahead log holds the newer pages whole (the
// first page among them): the log is folded in on a private copy, and that newer state is kept
// rather than the older backup. The file as it lay is set aside.
TEST_F(StorageGuardTest, ADamagedHeaderWithAWholeLogKeepsTheNewerData) {
    store(live(), {{"kx.theme", "\"light\""}});
    start();  // the backup holds the older state
    const fs::path writer_dir = root / "writer";
    fs::create_directories(writer_dir);
    const Database writer = open_db(writer_dir / kName);
    exec(writer.get(), "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0");
    put(writer.get(), kStored);  // the table is made in the log: the first page is there
    fs::remove(live());
    fs::copy_file(writer_dir / kName, live());
    fs::copy_file(writer_dir / (kName + "-wal"), live().string() + "-wal");
    write_bytes(live(), std::string(100, '\x5a'));
    const std::string damaged = bytes(live());

    const auto guard = start();
    EXPECT_EQ(guard->notice(), StorageNotice::repaired);
    EXPECT_TRUE(guard->keeps_changes());
    EXPECT_EQ(entries_of(live()), kStored);
    EXPECT_EQ(entries_of(backup()), kStored);
    bool kept = false;
    for (const auto& aside : set_aside()) kept |= bytes(aside) == damaged;
    EXPECT_TRUE(kept) << "the damaged file is kept";
}

// Protection that cannot work is not silent: a backup folder that is no folder, or a link to one
// elsewhere, is told once, and nothing is written through the link.
TEST_P(EveryFormat, AnUnusableBackupFolderIsToldAndNothingWritesThroughLinks) {
    const fs::path outside = root / "outside";
    const struct {
        const char* place;
        void (*make)(const fs::path& backup_folder, const fs::path& outside);
    } cases[] = {
        {"a file", [](const fs::path& b, const fs::path&) { std::ofstream(b) << "not a folder"; }},
        {"a link to a folder elsewhere",
         [](const fs::path& b, const fs::path& o) { fs::create_directory_symlink(o, b); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        fs::remove_all(data);
        fs::remove_all(outside);
        fs::create_directories(outside);
        store(live(), kStored);
        c.make(backup().parent_path(), outside);
        const auto guard = start();
        EXPECT_EQ(guard->notice(), StorageNotice::backup_off);
        EXPECT_FALSE(guard->message().empty());
        EXPECT_TRUE(guard->keeps_changes());
        EXPECT_EQ(guard->folder(), data);
        EXPECT_TRUE(fs::is_empty(outside)) << "written through the link";
    }
}

// A link inside the data folder where the start writes a file of its own (the room probe, the
// backup's temporary file) is replaced or refused, never written through.
TEST_F(StorageGuardTest, LinksInsideTheDataFolderAreNeverWrittenThrough) {
    const fs::path outside = root / "outside-file";
    for (const std::string& link :
         std::vector<std::string>{"localstorage/.room-probe", "localstorage-backup/." + kName + ".new",
                                  "localstorage-backup/" + kName}) {
        SCOPED_TRACE(link);
        fs::remove_all(data);
        std::ofstream(outside) << "someone else's file";
        store(live(), kStored);
        fs::create_directories(backup().parent_path());
        fs::create_symlink(outside, data / link);
        start();
        EXPECT_EQ(bytes(outside), "someone else's file");
        EXPECT_EQ(entries_of(backup()), kStored);
    }
}

}  // namespace
