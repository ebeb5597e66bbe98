// Keeps what the web engine stores safe across starts. Before the engine opens its databases,
// each one is checked on a private copy; a verified copy is kept beside it; a database that
// vanished, shrank to nothing or is damaged is put back from that copy (the damaged file is set
// aside, never removed); and when the folder cannot take writes safely (disk full, quota used up,
// read-only, database held by another process) the engine runs on private copies, so nothing
// stored is touched. Portable: what differs between systems (flushing, links, private folders) is
// behind common/storage_files.h. Each engine's layout and check is a StoreFormat: WebKitGTK's SQLite
// files (linux/storage_sqlite), WebView2's LevelDB folder (common/storage_leveldb).
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// What a check of one database found.
enum class StoreVerdict {
    good,         // readable and whole
    damaged,      // the file itself is broken
    unavailable,  // it could not be checked now (held by another process, unreadable, no room)
};

// How the web engine lays out one kind of database under its data folder, and how to check one.
// A database is one file with companions beside it (SQLite and its journals), or a folder whose
// files are all of it (LevelDB), copied, set aside and put back whole.
struct StoreFormat {
    std::string folder;                   // the engine's folder of databases, under the data folder
    std::string suffix;                   // how a database's name ends (a file's, or a folder's)
    std::vector<std::string> companions;  // suffixes of the files that belong to a database (journals)
    // Checks a private copy (its companions copied beside it) and folds it into one file that
    // holds the whole database; the copy may be changed.
    std::function<StoreVerdict(const std::filesystem::path&)> verify_copy;
    // Checks the database where it lies, as the engine is about to open it: whether another
    // process holds it and whether it reads whole. Only called when the folder has room.
    std::function<StoreVerdict(const std::filesystem::path&)> check_in_place;
    bool is_folder = false;  // a database is a folder of files, not one file
    std::string backup{};    // the backup folder under the data folder; empty: `folder` + "-backup"
};

// Why the user is told something at start.
enum class StorageNotice {
    none,
    disk_full,    // changes are not kept until space is freed
    quota_full,   // the same, for a disk quota
    read_only,    // the data folder cannot be written
    unavailable,  // the stored data is held by another process or cannot be read
    unchecked,    // no private copy of the stored data could be made to check it (no room, read errors)
    restored,     // a vanished or damaged database was put back from its verified copy
    repaired,     // a database that read whole only with its write-ahead log folded in was put back so
    set_aside,    // a damaged database had no verified copy: it was set aside, the start is fresh
    backup_off,   // the backup folder cannot be written: no verified copy is kept
};

// The sentence shown to the user for `notice` (empty for none).
std::string_view notice_text(StorageNotice notice);

// A backup's time as the user reads it, in local time: "2 Januari 2027 14.05".
std::string backup_date(std::time_t when);

// Free room a start asks of the data folder beyond the size of its databases: what the engine
// needs to open them (journal, shared index) with a wide margin.
inline constexpr std::uintmax_t kStorageHeadroom = 1u << 20;

// Where a backed-up copy of the databases of `format` is kept, under the data folder.
std::filesystem::path backup_folder(const std::filesystem::path& data, const StoreFormat& format);

// Writes `bytes` of zeros to a temporary file in `folder` and removes it: the error a write of
// that size meets there (no room, quota, read-only), or none.
std::error_code probe_room(const std::filesystem::path& folder, std::uintmax_t bytes);

// Copies `from` over `to` so that `to` is at every moment either the old file or the whole new
// one: a temporary file beside `to`, flushed to the disk, then renamed over it. A folder is copied
// whole the same way; the old one is renamed aside first (a folder cannot be renamed over) and
// removed once the new one is in place.
std::error_code replace_atomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Checks and protects the databases of `format` under the data folder `data` at start. Private
// copies go into a new folder under the first of `scratch_bases` that takes one (removed with
// the guard). Never throws for a disk state; never removes or shortens a stored file.
class StorageGuard {
public:
    StorageGuard(const std::filesystem::path& data, const std::vector<std::filesystem::path>& scratch_bases,
                 const StoreFormat& format);
    ~StorageGuard();
    StorageGuard(const StorageGuard&) = delete;
    StorageGuard& operator=(const StorageGuard&) = delete;

    // The data folder the engine is to use: `data` itself, a private copy of the stored state
    // whose changes are not kept, or empty when none could be made (the engine keeps nothing).
    const std::filesystem::path& folder() const { return folder_; }
    // Whether what the engine writes in this run is kept.
    bool keeps_changes() const { return keeps_changes_; }
    StorageNotice notice() const { return notice_; }
    // What the user is told: the notice's sentence, and when older data is shown the backup's date,
    // or when nothing stored is shown, that it is left as it was (empty for none).
    std::string message() const;

private:
    std::filesystem::path folder_;
    bool keeps_changes_ = true;
    StorageNotice notice_ = StorageNotice::none;
    std::optional<std::time_t> older_from_;  // the time of the backup shown instead of newer data
    bool hidden_ = false;                    // stored data the engine does not see in this run
    bool names_empty_ = true;
    std::optional<std::filesystem::path> scratch_;  // removed with the guard
};

}  // namespace brevanta
