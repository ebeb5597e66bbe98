// Whether the web engine's database took what the page wrote, while the window is open. WebKitGTK
// takes a local-storage write and drops it when its own database write fails (a full, read-only or
// failing disk); the page reads the value back and is never told. The page tells the shell a
// digest of its "kx." entries a second after its last write (app/state/store-watch.js); the shell
// reads the same entries from the database on disk and compares. These are the pure parts and the
// database read; store_watch_gtk wires them to the window.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace brevanta {

// One entry as the engine keeps it, in UTF-16 code units.
struct StoredRow {
    std::u16string key;
    std::u16string value;
};

// The digest of the "kx." rows among `rows`, in code-unit order of their keys: FNV-1a 64 over the
// code units of each key, a NUL, its value and a NUL, one unit a step. The page computes the same.
std::uint64_t store_digest(std::vector<StoredRow> rows);

// The page's message, trusted for nothing: exactly 16 lower-case hex digits, else nothing.
std::optional<std::uint64_t> parse_digest(std::string_view message);

// The rows of the engine's local-storage database `file` (table ItemTable: key as text, value as a
// blob of UTF-16 code units, little-endian), read without writing anything. A database not made yet
// holds no rows; `error` is the SQLite result code when the file could not be read (SQLITE_OK else).
struct StoredRows {
    std::vector<StoredRow> rows;
    int error = 0;
};
StoredRows read_stored_rows(const std::filesystem::path& file);

// How long the engine may take to commit a write to its database after the page told its digest
// (measured with WebKitGTK 2.50: about half a second), with room for a busy machine.
inline constexpr std::chrono::milliseconds kCommitGrace{1500};

// What one comparison of the page's digest with the database's means.
enum class StoreCheck {
    matched,    // the database holds what the page holds
    recovered,  // it does again, after the user was told it did not
    waiting,    // not yet; the engine may still be committing
    confirm,    // still not after the commit delay: ask the page for its digest once more
    fault,      // the page's digest, told twice, is still not in the database: its writes were dropped
};

struct CheckFacts {
    bool same = false;                       // the database's digest equals the page's
    std::chrono::milliseconds since_told{};  // since the page's digest (or the rewrite) arrived
    bool confirmed = false;                  // the page told that digest again after the commit delay
    bool told_fault = false;                 // the user has been told that changes are not saved
};

StoreCheck decide(const CheckFacts& facts);

// Why the disk refuses, in words ("disk penuh"), from what a probe of its room met (none: a disk
// that takes a probe but dropped the engine's writes).
std::string_view fault_reason(std::error_code room);

// The line above the page while what the page wrote is not on disk.
std::string unsaved_text(std::error_code room);

// What closing the window now would lose.
std::string close_text(std::error_code room);

inline constexpr std::string_view kRecoveredText = "Penyimpanan pulih: semua perubahan sudah tersimpan.";

}  // namespace brevanta
