#include "linux/store_watch.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace brevanta {

namespace {

constexpr std::uint64_t kBasis = 0xcbf29ce484222325u;
constexpr std::uint64_t kPrime = 0x100000001b3u;
constexpr std::u16string_view kPrefix = u"kx.";
// How long a read waits for the engine to let go of the database.
constexpr int kBusyWaitMs = 200;

void feed(std::uint64_t& hash, std::u16string_view text) {
    for (const char16_t unit : text) {
        hash ^= unit;
        hash *= kPrime;
    }
    hash *= kPrime;  // the NUL: xor with zero changes nothing
}

// A blob of little-endian UTF-16 code units (an odd last byte cannot be one and is left out).
std::u16string units_of(const void* data, int bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::u16string text;
    text.reserve(static_cast<std::size_t>(bytes) / 2);
    for (int i = 0; i + 1 < bytes; i += 2) text.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    return text;
}

}  // namespace

std::uint64_t store_digest(std::vector<StoredRow> rows) {
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const StoredRow& row) { return row.key.compare(0, kPrefix.size(), kPrefix) != 0; }),
               rows.end());
    std::sort(rows.begin(), rows.end(), [](const StoredRow& a, const StoredRow& b) { return a.key < b.key; });
    std::uint64_t hash = kBasis;
    for (const auto& row : rows) {
        feed(hash, row.key);
        feed(hash, row.value);
    }
    return hash;
}

std::optional<std::uint64_t> parse_digest(std::string_view message) {
    if (message.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : message) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

StoredRows read_stored_rows(const std::filesystem::path& file) {
    StoredRows read;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (ec) read.error = SQLITE_CANTOPEN;
        return read;
    }
    sqlite3* raw = nullptr;
    read.error = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    if (read.error != SQLITE_OK) return read;
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    sqlite3_stmt* statement_raw = nullptr;
    read.error = sqlite3_prepare_v2(db.get(), "SELECT key, value FROM ItemTable", -1, &statement_raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(statement_raw, sqlite3_finalize);
    if (read.error != SQLITE_OK) return read;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        StoredRow row;
        if (const void* key = sqlite3_column_text16(statement.get(), 0))
            row.key.assign(static_cast<const char16_t*>(key),
                           static_cast<std::size_t>(sqlite3_column_bytes16(statement.get(), 0)) / 2);
        row.value = units_of(sqlite3_column_blob(statement.get(), 1), sqlite3_column_bytes(statement.get(), 1));
        read.rows.push_back(std::move(row));
    }
    read.error = step == SQLITE_DONE ? SQLITE_OK : step;
    if (read.error != SQLITE_OK) read.rows.clear();
    return read;
}

StoreCheck decide(const CheckFacts& facts) {
    if (facts.same) return facts.told_fault ? StoreCheck::recovered : StoreCheck::matched;
    if (facts.since_told < kCommitGrace) return StoreCheck::waiting;
    return facts.confirmed ? StoreCheck::fault : StoreCheck::confirm;
}

std::string_view fault_reason(std::error_code room) {
    if (room == std::errc::no_space_on_device) return "disk penuh";
    if (room.value() == EDQUOT && room.category() == std::generic_category()) return "kuota disk habis";
    if (room == std::errc::read_only_file_system || room == std::errc::permission_denied)
        return "folder data tidak dapat ditulis";
    return "disk gagal menulis";
}

std::string unsaved_text(std::error_code room) {
    const std::string head = "Perubahan terakhir belum tersimpan: " + std::string(fault_reason(room)) + ".";
    if (room == std::errc::read_only_file_system || room == std::errc::permission_denied)
        return head + " Aplikasi menyimpannya lagi begitu folder dapat ditulis kembali.";
    if (room) return head + " Aplikasi menyimpannya lagi begitu ada ruang.";
    return head + " Aplikasi mencoba menyimpannya lagi.";
}

std::string close_text(std::error_code room) {
    return "Perubahan terakhir tidak tersimpan: " + std::string(fault_reason(room)) + ".";
}

}  // namespace brevanta
