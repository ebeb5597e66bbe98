// The shell's half of the check that the engine's database took what the page wrote: the digest
// over the database's rows equals the page's (the same vector as test/app/store-watch.test.js), the
// rows are read from a real SQLite file laid out as WebKitGTK lays out local storage, the page's
// message is trusted for nothing, and one comparison's meaning is a table.

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linux/store_watch.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brevanta::CheckFacts;
using brevanta::StoreCheck;
using brevanta::StoredRow;

// Worked out by the definition with Python's arbitrary-size integers (FNV-1a 64: basis
// 0xcbf29ce484222325, prime 0x100000001b3, one UTF-16 code unit a step; key, NUL, value, NUL); the
// page's test pins the same numbers.
const std::vector<StoredRow> kVector = {
    {u"kx.favs", u"[\"steel-beam\"]"},
    {u"kx.in.steel-beam", u"{\"L\":7.125,\"name\":\"Balok \u00c4 \u00d7 \U0001F600\"}"},
    {u"kx.theme", u"\"dark\""},
};
constexpr std::uint64_t kVectorDigest = 0x3ae489cb892c8b91u;

TEST(StoreDigest, EqualsThePagesOverTheKxRowsInKeyOrder) {
    EXPECT_EQ(brevanta::store_digest({}), 0xcbf29ce484222325u);
    EXPECT_EQ(brevanta::store_digest(kVector), kVectorDigest);
    EXPECT_EQ(brevanta::store_digest({{u"kx.theme", u"\"dark\""}}), 0x06208d23a6ad9aadu);
    EXPECT_EQ(brevanta::store_digest({{u"kx.theme", u"\"dar\""}}), 0xa06ad47e064c9cf4u);
    // Rows come from the database in any order, beside entries that are not the interface's.
    std::vector<StoredRow> shuffled = {kVector[2], {u"zz.fill", u"xxxx"}, kVector[0], kVector[1], {u"kx", u"1"}};
    EXPECT_EQ(brevanta::store_digest(shuffled), kVectorDigest);
}

TEST(StoreDigest, TheMessageIsSixteenLowerCaseHexDigitsOrNothing) {
    EXPECT_EQ(brevanta::parse_digest("3ae489cb892c8b91"), kVectorDigest);
    EXPECT_EQ(brevanta::parse_digest("0000000000000000"), 0u);
    for (const char* bad : {"", "3ae489cb892c8b9", "3ae489cb892c8b911", "3AE489CB892C8B91", "3ae489cb892c8b9g",
                            "../../etc/passwd", "3ae489cb 892c8b9", "{\"digest\":1}"})
        EXPECT_FALSE(brevanta::parse_digest(bad)) << bad;
}

// A folder of the test's own, removed with it.
struct Folder {
    fs::path path;
    Folder() {
        std::string name = (fs::temp_directory_path() / "store-watch-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// A database as WebKitGTK makes one: write-ahead log, ItemTable with the value as UTF-16 bytes.
Database engine_database(const fs::path& file) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.string().c_str(), &raw);
    Database db(raw, sqlite3_close);
    sqlite3_exec(db.get(),
                 "PRAGMA journal_mode=WAL; CREATE TABLE ItemTable (key TEXT UNIQUE ON CONFLICT REPLACE, "
                 "value BLOB NOT NULL ON CONFLICT FAIL);",
                 nullptr, nullptr, nullptr);
    return db;
}

void put(sqlite3* db, const StoredRow& row) {
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO ItemTable VALUES (?, ?)", -1, &raw, nullptr), SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
    sqlite3_bind_text16(raw, 1, row.key.data(), static_cast<int>(row.key.size() * 2), SQLITE_TRANSIENT);
    std::string bytes;
    for (const char16_t unit : row.value) {
        bytes.push_back(static_cast<char>(unit & 0xff));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    sqlite3_bind_blob(raw, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(raw), SQLITE_DONE);
}

TEST(StoredRows, ReadsWhatTheEngineCommittedAndNotWhatItHasNot) {
    Folder folder;
    const fs::path file = folder.path / "brevanta_app_0.localstorage";
    EXPECT_EQ(brevanta::read_stored_rows(file).error, SQLITE_OK) << "a database not made yet holds nothing";
    EXPECT_TRUE(brevanta::read_stored_rows(file).rows.empty());

    Database db = engine_database(file);
    for (const auto& row : kVector) put(db.get(), row);
    put(db.get(), {u"zz.fill", u"xxxx"});
    auto read = brevanta::read_stored_rows(file);
    ASSERT_EQ(read.error, SQLITE_OK);
    EXPECT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(brevanta::store_digest(read.rows), kVectorDigest) << "committed rows are read through the log";

    // A write the engine has begun and not committed is not on disk yet.
    sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
    put(db.get(), {u"kx.theme", u"\"light\""});
    EXPECT_EQ(brevanta::store_digest(brevanta::read_stored_rows(file).rows), kVectorDigest);
    sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    EXPECT_NE(brevanta::store_digest(brevanta::read_stored_rows(file).rows), kVectorDigest);
}

TEST(StoredRows, AFileThatIsNotADatabaseIsAnErrorNotAnEmptyStore) {
    Folder folder;
    const fs::path file = folder.path / "brevanta_app_0.localstorage";
    { std::ofstream(file) << "not a database at all, and long enough to be read as a header"; }
    const auto read = brevanta::read_stored_rows(file);
    EXPECT_NE(read.error, SQLITE_OK);
    EXPECT_TRUE(read.rows.empty());
}

TEST(StoreCheck, OneComparisonMeans) {
    const auto grace = brevanta::kCommitGrace;
    struct Case {
        const char* what;
        CheckFacts facts;
        StoreCheck check;
    };
    const Case cases[] = {
        {"the database holds the page's entries", {true, 0ms, false, false}, StoreCheck::matched},
        {"it does again after the user was told", {true, 10s, true, true}, StoreCheck::recovered},
        {"the engine may still be committing", {false, grace - 1ms, false, false}, StoreCheck::waiting},
        {"still committing a rewrite during a fault", {false, 0ms, true, true}, StoreCheck::waiting},
        {"past the commit delay: ask the page once more", {false, grace, false, false}, StoreCheck::confirm},
        {"told twice and still not on disk", {false, grace, true, false}, StoreCheck::fault},
        {"a rewrite that did not take either", {false, grace + 5s, true, true}, StoreCheck::fault},
    };
    for (const auto& c : cases) EXPECT_EQ(brevanta::decide(c.facts), c.check) << c.what;
}

TEST(StoreCheck, TheUserIsToldWhyInWords) {
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_EQ(brevanta::unsaved_text(full),
              "Perubahan terakhir belum tersimpan: disk penuh. Aplikasi menyimpannya lagi begitu ada ruang.");
    EXPECT_EQ(brevanta::close_text(full), "Perubahan terakhir tidak tersimpan: disk penuh.");
    EXPECT_EQ(brevanta::fault_reason({EDQUOT, std::generic_category()}), "kuota disk habis");
    EXPECT_EQ(brevanta::unsaved_text(std::make_error_code(std::errc::read_only_file_system)),
              "Perubahan terakhir belum tersimpan: folder data tidak dapat ditulis. Aplikasi menyimpannya lagi "
              "begitu folder dapat ditulis kembali.");
    EXPECT_EQ(brevanta::unsaved_text({}),
              "Perubahan terakhir belum tersimpan: disk gagal menulis. Aplikasi mencoba menyimpannya lagi.");
}

}  // namespace
