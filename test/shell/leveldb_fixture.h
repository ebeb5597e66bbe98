// Real LevelDB databases for the tests, made and read by LevelDB itself (libleveldb, tests only: the
// program never links it), the way Chromium keeps local storage: keys and values in one database.
#pragma once

#include <leveldb/db.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace brevanta::test {

using Entries = std::map<std::string, std::string>;

inline std::unique_ptr<leveldb::DB> open_leveldb(const std::filesystem::path& folder, bool create = true) {
    leveldb::Options options;
    options.create_if_missing = create;
    leveldb::DB* raw = nullptr;
    if (!leveldb::DB::Open(options, folder.string(), &raw).ok()) return nullptr;
    return std::unique_ptr<leveldb::DB>(raw);
}

// Writes the entries; with `to_tables` they are compacted out of the log into table files.
inline bool put_leveldb(const std::filesystem::path& folder, const Entries& entries, bool to_tables = true) {
    std::filesystem::create_directories(folder.parent_path());
    const auto db = open_leveldb(folder);
    if (!db) return false;
    for (const auto& [key, value] : entries)
        if (!db->Put(leveldb::WriteOptions(), key, value).ok()) return false;
    if (to_tables) db->CompactRange(nullptr, nullptr);
    return true;
}

// The entries of a database, read from a copy so that its folder is not touched; empty when it
// does not open.
inline Entries leveldb_entries(const std::filesystem::path& folder) {
    const auto copy =
        std::filesystem::temp_directory_path() / ("brevanta-read-" + std::to_string(std::random_device{}()));
    std::error_code ec;
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive, ec);
    Entries found;
    if (!ec) {
        leveldb::Options options;
        options.paranoid_checks = true;
        leveldb::DB* raw = nullptr;
        if (leveldb::DB::Open(options, copy.string(), &raw).ok()) {
            const std::unique_ptr<leveldb::DB> db(raw);
            const std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
            for (it->SeekToFirst(); it->Valid(); it->Next()) found[it->key().ToString()] = it->value().ToString();
        }
    }
    std::filesystem::remove_all(copy, ec);
    return found;
}

// The folder's files whose names end with `suffix`.
inline std::vector<std::filesystem::path> files_ending(const std::filesystem::path& folder, const std::string& suffix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(suffix)) found.push_back(entry.path());
    return found;
}

}  // namespace brevanta::test
