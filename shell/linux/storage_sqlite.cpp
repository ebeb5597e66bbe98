#include "linux/storage_sqlite.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace brevanta {

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// How long a check waits for another connection to let go of the database.
constexpr int kBusyWaitMs = 1000;

StoreVerdict verdict_for(int code) {
    switch (code & 0xff) {
        case SQLITE_OK: return StoreVerdict::good;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StoreVerdict::damaged;
        default: return StoreVerdict::unavailable;
    }
}

// Every SQLite database starts with these 16 bytes; anything else is not one.
StoreVerdict check_header(const std::filesystem::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    if (!in) return StoreVerdict::unavailable;
    std::array<char, kMagic.size()> head{};
    in.read(head.data(), head.size());
    if (in.bad()) return StoreVerdict::unavailable;
    return std::string_view(head.data(), static_cast<std::size_t>(in.gcount())) == kMagic ? StoreVerdict::good
                                                                                          : StoreVerdict::damaged;
}

// Opens a database; `verdict` says why it could not be (a file that does not even start as a
// database is damaged). With `log_may_mend`, a file whose header is damaged is opened anyway when a
// write-ahead log lies beside it: the log may hold the first page whole, and the check that follows
// reads through it.
Database open(const std::filesystem::path& file, StoreVerdict& verdict, bool log_may_mend = false) {
    Database db(nullptr, sqlite3_close);
    verdict = check_header(file);
    std::error_code ec;
    if (verdict == StoreVerdict::damaged && log_may_mend && std::filesystem::exists(file.string() + "-wal", ec))
        verdict = StoreVerdict::good;
    if (verdict != StoreVerdict::good) return db;
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    db.reset(raw);
    verdict = verdict_for(code);
    if (verdict == StoreVerdict::good) {
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    }
    return db;
}

// Runs a check pragma, which answers the single row "ok" when all is well.
StoreVerdict run_check(sqlite3* db, const char* pragma) {
    sqlite3_stmt* raw = nullptr;
    if (int code = sqlite3_prepare_v2(db, pragma, -1, &raw, nullptr); code != SQLITE_OK) return verdict_for(code);
    Statement statement(raw, sqlite3_finalize);
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_ROW) return verdict_for(step);
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return answer && std::string_view(answer) == "ok" ? StoreVerdict::good : StoreVerdict::damaged;
}

StoreVerdict run(sqlite3* db, const char* sql) { return verdict_for(sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

}  // namespace

StoreFormat sqlite_local_storage() {
    return {"localstorage", ".localstorage", {"-wal", "-shm", "-journal"}, verify_sqlite_copy, check_sqlite_in_place};
}

StoreVerdict verify_sqlite_copy(const std::filesystem::path& file) {
    StoreVerdict opened = StoreVerdict::unavailable;
    const Database db = open(file, opened, true);
    if (opened != StoreVerdict::good) return opened;
    if (auto whole = run_check(db.get(), "PRAGMA integrity_check"); whole != StoreVerdict::good) return whole;
    // A private copy: flushing it to the disk would only slow the start.
    return run(db.get(), "PRAGMA synchronous=OFF; PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;");
}

StoreVerdict check_sqlite_in_place(const std::filesystem::path& file) {
    StoreVerdict opened = StoreVerdict::unavailable;
    const Database db = open(file, opened);
    if (opened != StoreVerdict::good) return opened;
    // The write lock the engine will take: refused while another process holds the database.
    if (auto free = run(db.get(), "BEGIN IMMEDIATE"); free != StoreVerdict::good) return free;
    const StoreVerdict whole = run_check(db.get(), "PRAGMA quick_check");
    run(db.get(), "ROLLBACK");
    return whole;
}

}  // namespace brevanta
