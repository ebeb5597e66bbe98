// The check of a LevelDB folder (WebView2's local storage) against databases LevelDB itself made:
// whole ones read good, each kind of damage reads damaged, and what a crash leaves at the end of a
// log (a record cut short) reads good, as LevelDB itself reads it.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/storage_leveldb.h"
#include "leveldb_fixture.h"

namespace {

namespace fs = std::filesystem;
using brevanta::StoreVerdict;
using brevanta::verify_leveldb;
using brevanta::test::Entries;
using brevanta::test::files_ending;

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void flip_byte(const fs::path& file, std::uintmax_t at) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekg(static_cast<std::streamoff>(at));
    char byte = 0;
    io.get(byte);
    io.seekp(static_cast<std::streamoff>(at));
    io.put(static_cast<char>(byte ^ 0x20));
}

// Enough entries for several data blocks (4 KiB each), values that compress (Snappy) and some that do not.
Entries many_entries() {
    Entries entries;
    std::mt19937 noise(7);
    for (int i = 0; i < 400; ++i) {
        std::string value =
            "{\"p\":" + std::to_string(i) + ",\"l\":4,\"t\":0.12,\"note\":\"" + std::string(40, 'a') + "\"}";
        for (int j = 0; j < 20; ++j) value += static_cast<char>('a' + noise() % 26);
        entries["kx.in.calc-" + std::to_string(i)] = value;
    }
    return entries;
}

class LevelDbCheck : public ::testing::Test {
public:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("brevanta-leveldb-" + std::to_string(std::random_device{}())) / "leveldb";
        ASSERT_TRUE(brevanta::test::put_leveldb(folder, many_entries()));
        // Newer writes still in the log beside the tables.
        ASSERT_TRUE(brevanta::test::put_leveldb(folder, {{"kx.theme", "\"dark\""}, {"kx.favs", "[]"}}, false));
        ASSERT_FALSE(files_ending(folder, ".ldb").empty());
        ASSERT_EQ(verify_leveldb(folder), StoreVerdict::good);
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    fs::path table() const { return files_ending(folder, ".ldb").front(); }
    // The manifest CURRENT names.
    fs::path manifest() const {
        const std::string name = text_of(folder / "CURRENT");
        return folder / name.substr(0, name.size() - 1);
    }
    fs::path log() const {
        for (const auto& file : files_ending(folder, ".log"))
            if (fs::file_size(file) > 0) return file;
        return {};
    }

    fs::path folder;
};

TEST_F(LevelDbCheck, EachKindOfDamageReadsDamaged) {
    const struct {
        const char* fault;
        void (*apply)(const LevelDbCheck&);
    } cases[] = {
        {"a byte flipped in a table's first data block", [](const LevelDbCheck& t) { flip_byte(t.table(), 100); }},
        {"a byte flipped in a table's index",
         [](const LevelDbCheck& t) { flip_byte(t.table(), fs::file_size(t.table()) - 60); }},
        {"a table cut short", [](const LevelDbCheck& t) { fs::resize_file(t.table(), fs::file_size(t.table()) - 10); }},
        {"a table missing", [](const LevelDbCheck& t) { fs::remove(t.table()); }},
        {"a byte flipped in the manifest", [](const LevelDbCheck& t) { flip_byte(t.manifest(), 12); }},
        {"CURRENT names a manifest that is not there", [](const LevelDbCheck& t) { fs::remove(t.manifest()); }},
        {"CURRENT missing", [](const LevelDbCheck& t) { fs::remove(t.folder / "CURRENT"); }},
        {"a byte flipped in a log record", [](const LevelDbCheck& t) { flip_byte(t.log(), 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TearDown();
        SetUp();
        c.apply(*this);
        EXPECT_EQ(verify_leveldb(folder), StoreVerdict::damaged);
    }
}

// A crash mid-write leaves the log's last record cut short; LevelDB drops it and opens the rest.
TEST_F(LevelDbCheck, ALogRecordTornAtTheEndReadsGood) {
    for (const int cut : {1, 5, 9}) {
        SCOPED_TRACE(cut);
        TearDown();
        SetUp();
        const fs::path file = log();
        ASSERT_FALSE(file.empty());
        fs::resize_file(file, fs::file_size(file) - static_cast<std::uintmax_t>(cut));
        EXPECT_EQ(verify_leveldb(folder), StoreVerdict::good);
        EXPECT_EQ(brevanta::test::leveldb_entries(folder).size(), many_entries().size() + 1)
            << "LevelDB itself keeps all but the torn record";
    }
}

// LevelDB locks its LOCK file while a process has the database open; a check where it lies says
// so, and a free one reads it as a copy would.
TEST_F(LevelDbCheck, ADatabaseOpenInAnotherProcessIsUnavailableWhereItLies) {
    EXPECT_EQ(brevanta::check_leveldb_in_place(folder), StoreVerdict::good);
    {
        const brevanta::test::HeldInAnotherProcess holder(folder);
        ASSERT_TRUE(holder.opened);
        EXPECT_EQ(brevanta::check_leveldb_in_place(folder), StoreVerdict::unavailable);
        EXPECT_EQ(verify_leveldb(folder), StoreVerdict::good) << "a copy's check never asks for the lock";
    }
    EXPECT_EQ(brevanta::check_leveldb_in_place(folder), StoreVerdict::good);
}

}  // namespace
