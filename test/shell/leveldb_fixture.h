// Real LevelDB databases for the tests, made and read by LevelDB itself (libleveldb, tests only: the
// program never links it), the way Chromium keeps local storage: keys and values in one database.
#pragma once

#include <leveldb/db.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Another process with the database open (LevelDB's lock is the process's: one in this process
// would not show), until this goes. `opened`: whether that process opened it.
class HeldInAnotherProcess {
public:
    explicit HeldInAnotherProcess(const std::filesystem::path& folder) {
        if (pipe(ready_) != 0 || pipe(done_) != 0) return;
        holder_ = fork();
        if (holder_ == 0) {
            const auto db = open_leveldb(folder, false);
            char byte = db ? '1' : '0';
            (void)!write(ready_[1], &byte, 1);
            (void)!read(done_[0], &byte, 1);
            _exit(0);
        }
        char byte = 0;
        opened = holder_ > 0 && read(ready_[0], &byte, 1) == 1 && byte == '1';
    }
    ~HeldInAnotherProcess() {
        if (holder_ > 0) {
            (void)!write(done_[1], "x", 1);
            int status = 0;
            waitpid(holder_, &status, 0);
        }
        for (const int fd : {ready_[0], ready_[1], done_[0], done_[1]})
            if (fd >= 0) close(fd);
    }
    HeldInAnotherProcess(const HeldInAnotherProcess&) = delete;
    HeldInAnotherProcess& operator=(const HeldInAnotherProcess&) = delete;

    bool opened = false;

private:
    int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
    pid_t holder_ = -1;
};

}  // namespace brevanta::test
