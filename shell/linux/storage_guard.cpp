#include "linux/storage_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "common/name_hash.h"

#include <fcntl.h>
#include <unistd.h>

namespace brevanta {

namespace fs = std::filesystem;

namespace {

// What a look at one stored database (live or backed up) found.
enum class Found { missing, empty, damaged, good, unavailable };

// One database by name, as found live and in the backup folder.
struct Database {
    std::string name;
    Found live;
    Found kept;
};

std::error_code errno_code(int error) { return {error ? error : EIO, std::generic_category()}; }

std::FILE* open_file(const fs::path& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// Flushes a file, or a folder's list of names, to the disk.
std::error_code sync_to_disk(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return errno_code(errno);
    const int failed = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return failed ? errno_code(error) : std::error_code{};
}

// Copies a file's bytes, reporting the error the write met (std::filesystem::copy_file reports
// a disk that filled up as a plain input/output error).
std::error_code copy_bytes(const fs::path& from, const fs::path& to) {
    errno = 0;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(open_file(from, "rb"), std::fclose);
    if (!in) return errno_code(errno);
    std::FILE* out = open_file(to, "wb");
    if (!out) return errno_code(errno);
    std::array<char, 64 * 1024> buffer{};
    int error = 0;
    while (!error) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (got == 0) {
            if (std::ferror(in.get())) error = errno_code(errno).value();
            break;
        }
        if (std::fwrite(buffer.data(), 1, got, out) != got) error = errno_code(errno).value();
    }
    if (std::fflush(out) != 0 && !error) error = errno_code(errno).value();
    if (std::fclose(out) != 0 && !error) error = errno_code(errno).value();
    return error ? errno_code(error) : std::error_code{};
}

std::optional<std::string> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool same_content(const fs::path& a, const fs::path& b) {
    const auto first = read_all(a);
    const auto second = read_all(b);
    return first && second && *first == *second;
}

fs::path with_suffix(const fs::path& file, const std::string& suffix) { return file.string() + suffix; }

// The database file and every companion of it that exists.
std::vector<fs::path> parts_of(const fs::path& file, const StoreFormat& format) {
    std::vector<fs::path> parts;
    std::error_code ec;
    if (fs::exists(file, ec)) parts.push_back(file);
    for (const auto& suffix : format.companions)
        if (fs::exists(with_suffix(file, suffix), ec)) parts.push_back(with_suffix(file, suffix));
    return parts;
}

// Names of the databases found live or backed up. A temporary file of ours starts with a dot.
std::vector<std::string> database_names(const fs::path& live, const fs::path& kept, const StoreFormat& format) {
    std::set<std::string> names;
    for (const auto& folder : {live, kept}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() > format.suffix.size() && name.ends_with(format.suffix) && name.front() != '.')
                names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::uintmax_t stored_size(const fs::path& live, const std::vector<std::string>& names, const StoreFormat& format) {
    std::uintmax_t total = 0;
    for (const auto& name : names)
        for (const auto& part : parts_of(live / name, format)) {
            std::error_code ec;
            const auto size = fs::file_size(part, ec);
            if (!ec) total += size;
        }
    return total;
}

// Creates `folder` (and what leads to it) for this user alone, or finds it there.
std::error_code make_private_folder(const fs::path& folder) {
    std::error_code ec;
    if (fs::create_directories(folder, ec))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return ec;
}

// The private folders of one data folder share a name stem, so that a start can clear what the
// previous run on that data could not: the engine's processes may still write into its folder after
// the window has gone and the folder was removed. Only one run owns a data folder at a time.
std::string scratch_stem(const fs::path& data) {
    return "brevanta-storage-" + name_hash_hex(name_hash(data.string())) + "-";
}

void clear_old_scratch(const std::vector<fs::path>& bases, const std::string& stem) {
    for (const auto& base : bases) {
        std::error_code ec;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code ignored;
            const bool ours = it->path().filename().string().starts_with(stem);
            if (ours && it->symlink_status(ignored).type() == fs::file_type::directory)
                fs::remove_all(it->path(), ignored);
        }
    }
}

// A new folder only this user can enter, under the first base that takes one.
std::optional<fs::path> make_scratch(const std::vector<fs::path>& bases, const std::string& stem) {
    std::random_device random;
    for (const auto& base : bases) {
        if (base.empty()) continue;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const fs::path folder = base / (stem + std::to_string(random()));
            std::error_code ec;
            if (fs::create_directory(folder, ec)) {
                fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
                if (!ec) return folder;
                fs::remove(folder, ec);
                break;
            }
            if (ec) break;  // this base takes no folder; a name already taken is tried again
        }
    }
    return std::nullopt;
}

// Copies `file` (with its companions) into `copies` and checks the copy; the checked copy is left
// there as one self-contained file.
Found inspect(const fs::path& file, const fs::path& copies, const StoreFormat& format) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return Found::missing;
    if (ec) return Found::unavailable;
    const auto size = fs::file_size(file, ec);
    if (ec) return Found::unavailable;
    if (size == 0) return Found::empty;

    fs::create_directories(copies, ec);
    const fs::path copy = copies / file.filename();
    for (const auto& part : parts_of(file, format)) {
        fs::copy_file(part, copies / part.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return Found::unavailable;
    }
    switch (format.verify_copy(copy)) {
        case StoreVerdict::good: return Found::good;
        case StoreVerdict::damaged: return Found::damaged;
        case StoreVerdict::unavailable: break;
    }
    return Found::unavailable;
}

std::string time_stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return text.data();
}

// Moves a database that cannot be used (with its companions, which would otherwise be read into
// whatever takes its place) into the backup folder under a name of its own. Renames within the
// data folder need no room.
std::error_code set_aside(const fs::path& file, const fs::path& kept, const StoreFormat& format) {
    const auto parts = parts_of(file, format);
    if (parts.empty()) return {};
    std::error_code ec;
    if (auto failed = make_private_folder(kept)) return failed;
    std::string base = file.filename().string() + ".damaged-" + time_stamp();
    for (int n = 2; fs::exists(kept / base, ec); ++n)
        base = file.filename().string() + ".damaged-" + time_stamp() + "-" + std::to_string(n);
    for (const auto& part : parts) {
        const std::string suffix = part.filename().string().substr(file.filename().string().size());
        fs::rename(part, kept / (base + suffix), ec);
        if (ec) return ec;
    }
    if (auto synced = sync_to_disk(kept, true)) return synced;
    return sync_to_disk(file.parent_path(), true);
}

StorageNotice reason_for(const std::error_code& ec) {
    if (ec == std::errc::no_space_on_device) return StorageNotice::disk_full;
#ifdef EDQUOT
    if (ec == std::error_code(EDQUOT, std::generic_category())) return StorageNotice::quota_full;
#endif
    if (ec == std::errc::read_only_file_system || ec == std::errc::permission_denied ||
        ec == std::errc::operation_not_permitted)
        return StorageNotice::read_only;
    return StorageNotice::unavailable;
}

// The live folder, the backup folder and the private folder holding the checked copies.
struct Places {
    fs::path live, kept, scratch;
};

// Checks every database and its backup on copies (left in the private folder). With `room`, a
// database is also checked where it lies: a copy may have caught another process mid-write, or
// miss that another process holds the file.
std::vector<Database> look_at(const std::vector<std::string>& names, const Places& at, bool room,
                              const StoreFormat& format) {
    std::vector<Database> databases;
    for (const auto& name : names) {
        Found live = inspect(at.live / name, at.scratch / "live", format);
        if (room && (live == Found::good || live == Found::damaged)) {
            const StoreVerdict in_place = format.check_in_place(at.live / name);
            if (in_place == StoreVerdict::unavailable || (live == Found::damaged && in_place == StoreVerdict::good))
                live = Found::unavailable;
        }
        databases.push_back({name, live, inspect(at.kept / name, at.scratch / "kept", format)});
    }
    return databases;
}

// Mends a data folder that has room: the backup follows a good database (only a verified one), and
// a missing, empty or damaged one is put back from a good backup after what is left of it is set
// aside. A damaged one without a backup is set aside, so the engine starts afresh instead of
// discarding it. Returns the error that stopped it.
std::error_code mend(const std::vector<Database>& databases, const Places& at, const StoreFormat& format,
                     StorageNotice& notice) {
    for (const auto& db : databases) {
        const fs::path file = at.live / db.name;
        const fs::path verified_live = at.scratch / "live" / db.name;
        if (db.live == Found::good) {
            if (db.kept == Found::good && same_content(verified_live, at.kept / db.name)) continue;
            if (!make_private_folder(at.kept))
                replace_atomically(verified_live, at.kept / db.name);  // a failure leaves the old backup whole
            continue;
        }
        const bool restore = db.kept == Found::good;
        if (!restore && db.live != Found::damaged) continue;  // nothing lost, nothing to put back
        if (auto failed = set_aside(file, at.kept, format)) return failed;
        if (!restore) {
            notice = StorageNotice::set_aside;
            continue;
        }
        if (auto failed = make_private_folder(at.live)) return failed;
        if (auto failed = replace_atomically(at.scratch / "kept" / db.name, file)) return failed;
        if (notice == StorageNotice::none) notice = StorageNotice::restored;
    }
    return {};
}

// A folder for the engine in the private folder holding the best checked copy of each database
// (the live one if good, else its backup); empty when none could be made.
fs::path copy_for_engine(const fs::path& scratch, const std::vector<Database>& databases, const StoreFormat& format) {
    fs::path engine = scratch / "engine";
    std::error_code failed;
    fs::create_directories(engine / format.folder, failed);
    if (failed) return {};
    for (const auto& db : databases) {
        const fs::path source = db.live == Found::good   ? scratch / "live" / db.name
                                : db.kept == Found::good ? scratch / "kept" / db.name
                                                         : fs::path{};
        if (!source.empty()) fs::copy_file(source, engine / format.folder / db.name, failed);
    }
    return engine;
}

}  // namespace

std::string_view notice_text(StorageNotice notice) {
    switch (notice) {
        case StorageNotice::none: return "";
        case StorageNotice::disk_full:
            return "Ruang disk penuh: perubahan tidak akan disimpan sampai ruang dikosongkan.";
        case StorageNotice::quota_full:
            return "Kuota disk habis: perubahan tidak akan disimpan sampai ruang dikosongkan.";
        case StorageNotice::read_only:
            return "Folder data tidak dapat ditulis: perubahan tidak akan disimpan sampai folder dapat ditulis "
                   "kembali.";
        case StorageNotice::unavailable:
            return "Data tersimpan sedang dipakai atau tidak dapat dibaca: perubahan tidak akan disimpan pada "
                   "sesi ini.";
        case StorageNotice::restored:
            return "Data tersimpan yang hilang atau rusak telah dipulihkan dari salinan terakhir yang utuh.";
        case StorageNotice::set_aside:
            return "Data tersimpan rusak dan tidak ada salinan yang utuh: berkas lama disisihkan dan aplikasi "
                   "mulai dengan pengaturan bawaan.";
    }
    return "";
}

fs::path backup_folder(const fs::path& data, const StoreFormat& format) { return data / (format.folder + "-backup"); }

std::error_code probe_room(const fs::path& folder, std::uintmax_t bytes) {
    const fs::path probe = folder / ".room-probe";
    errno = 0;
    std::FILE* file = open_file(probe, "wb");
    if (!file) return errno_code(errno);
    static constexpr std::array<char, 64 * 1024> zeros{};
    int error = 0;
    for (std::uintmax_t left = bytes; left > 0 && !error;) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(left, zeros.size()));
        if (std::fwrite(zeros.data(), 1, chunk, file) != chunk) error = errno_code(errno).value();
        left -= chunk;
    }
    if (std::fflush(file) != 0 && !error) error = errno_code(errno).value();
    if (std::fclose(file) != 0 && !error) error = errno_code(errno).value();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return error ? errno_code(error) : std::error_code{};
}

std::error_code replace_atomically(const fs::path& from, const fs::path& to) {
    std::string name{"."};
    name += to.filename().string();
    name += ".new";
    const fs::path temporary = to.parent_path() / name;
    std::error_code ec;
    fs::remove(temporary, ec);  // left by an interrupted replacement; never a stored file
    ec = copy_bytes(from, temporary);
    // Stored data is the user's alone, whatever the mode of the file it is copied from.
    if (!ec) fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (!ec) ec = sync_to_disk(temporary, false);
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return ec;
    }
    return sync_to_disk(to.parent_path(), true);
}

StorageGuard::StorageGuard(const fs::path& data, const std::vector<fs::path>& scratch_bases, const StoreFormat& format)
        : folder_(data) {
    const fs::path live = data / format.folder;
    const fs::path kept = backup_folder(data, format);
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return;  // a first start: the engine makes the folder
    const auto names = database_names(live, kept, format);
    const fs::path probe_at = fs::is_directory(live, ec) ? live : data;
    const std::error_code no_room = probe_room(probe_at, kStorageHeadroom + stored_size(live, names, format));
    const std::string stem = scratch_stem(data);
    clear_old_scratch(scratch_bases, stem);
    if (names.empty() && !no_room) return;  // nothing stored yet, and room to store it

    // A run whose changes are not kept: the engine gets `folder` (a private copy, or none).
    auto run_on = [this](StorageNotice reason, fs::path folder) {
        keeps_changes_ = false;
        notice_ = reason;
        folder_ = std::move(folder);
    };
    scratch_ = make_scratch(scratch_bases, stem);
    if (!scratch_) {
        // Nothing can be checked without a private folder: a folder with room is left to the
        // engine as it is, one without is not given to it at all.
        if (no_room) run_on(reason_for(no_room), {});
        return;
    }
    const Places at{live, kept, *scratch_};
    // Nothing is changed on disk until every database has been looked at.
    const auto databases = look_at(names, at, !no_room, format);
    const bool held = std::any_of(databases.begin(), databases.end(),
                                  [](const Database& db) { return db.live == Found::unavailable; });
    if (no_room || held) {
        run_on(no_room ? reason_for(no_room) : StorageNotice::unavailable,
               copy_for_engine(*scratch_, databases, format));
        return;
    }
    if (const auto failed = mend(databases, at, format, notice_)) {
        run_on(reason_for(failed), copy_for_engine(*scratch_, databases, format));
        return;
    }
    fs::remove_all(*scratch_, ec);
    scratch_.reset();
}

StorageGuard::~StorageGuard() {
    if (!scratch_) return;
    std::error_code ignored;
    fs::remove_all(*scratch_, ignored);
}

}  // namespace brevanta
