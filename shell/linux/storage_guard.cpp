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
#include <sys/stat.h>
#include <unistd.h>

namespace brevanta {

namespace fs = std::filesystem;

namespace {

// What a look at one stored database (live or backed up) found. `unchecked`: it is there, but no
// private copy of it could be made and read (no room in the private folder, a read error), so
// nothing is known of it. `repaired`: the file as it lies does not read, its private copy does
// once the write-ahead log is folded in.
enum class Found { missing, empty, damaged, good, unchecked, repaired };

// One database by name, as found live, in the backup folder and in the generation before.
struct Database {
    std::string name;
    Found live;
    bool held;  // the check where it lies failed (another process holds it, no write lock)
    Found kept;
    Found previous;
};

std::error_code errno_code(int error) { return {error ? error : EIO, std::generic_category()}; }

// A new file for writing that is never a link, nor a file that was there before.
int create_new(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Whether `folder` is a folder itself, not a link to one: what is written into it stays there.
bool real_folder(const fs::path& folder) {
    std::error_code ec;
    return fs::symlink_status(folder, ec).type() == fs::file_type::directory;
}

std::error_code not_a_real_folder() { return std::make_error_code(std::errc::too_many_symbolic_link_levels); }

// Flushes a file, or a folder's list of names, to the disk.
std::error_code sync_to_disk(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno_code(errno);
    const int failed = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return failed ? errno_code(error) : std::error_code{};
}

// Writes every byte to `fd`; the error the write met, or none.
std::error_code write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return errno_code(errno);
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return {};
}

// Copies a file's bytes into a new file `to`, reporting the error the write met
// (std::filesystem::copy_file reports a disk that filled up as a plain input/output error).
// `to` is made the user's alone and flushed to the disk.
std::error_code copy_bytes(const fs::path& from, const fs::path& to) {
    errno = 0;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(from.c_str(), "rb"), std::fclose);
    if (!in) return errno_code(errno);
    const int out = create_new(to);
    if (out < 0) return errno_code(errno);
    std::array<char, 64 * 1024> buffer{};
    std::error_code error;
    while (!error) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (got == 0) {
            if (std::ferror(in.get())) error = errno_code(errno);
            break;
        }
        error = write_all(out, buffer.data(), got);
    }
    if (!error && ::fchmod(out, 0600) != 0) error = errno_code(errno);
    if (!error && ::fsync(out) != 0) error = errno_code(errno);
    if (::close(out) != 0 && !error) error = errno_code(errno);
    return error;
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

bool is_there(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// The generation of the backup before the current one, and the record that the live database
// was set aside without a backup to put in its place (so the one the engine makes next is fresh).
const std::string kPrevious = ".previous";
const std::string kSetAside = ".set-aside";

// The database file and every companion of it that exists.
std::vector<fs::path> parts_of(const fs::path& file, const StoreFormat& format) {
    std::vector<fs::path> parts;
    if (is_there(file)) parts.push_back(file);
    for (const auto& suffix : format.companions)
        if (is_there(with_suffix(file, suffix))) parts.push_back(with_suffix(file, suffix));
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

// Creates `folder` (and what leads to it) for this user alone, or finds it there; a link in its
// place is refused, so nothing written into it lands outside the data folder.
std::error_code make_private_folder(const fs::path& folder) {
    std::error_code ec;
    if (fs::create_directories(folder, ec))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return ec;
    return real_folder(folder) ? std::error_code{} : not_a_real_folder();
}

// The private folders of one data folder share a name stem, so that a start can clear what the
// previous run on that data could not: the engine's processes may still write into its folder after
// the window has gone and the folder was removed. Only one run owns a data folder at a time.
std::string scratch_stem(const fs::path& data) {
    return "brevanta-storage-" + name_hash_hex(name_hash(data.string())) + "-";
}

// Only folders of this user are cleared: a folder of that name another user placed in a shared
// temporary folder is not ours to empty.
void clear_old_scratch(const std::vector<fs::path>& bases, const std::string& stem) {
    for (const auto& base : bases) {
        std::error_code ec;
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->path().filename().string().starts_with(stem)) continue;
            struct stat info {};
            if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
                continue;
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

// A new folder only this user can enter under `base` (mkdtemp: a fresh name, mode 0700).
std::optional<fs::path> make_scratch(const fs::path& base, const std::string& stem) {
    if (base.empty()) return std::nullopt;
    std::string pattern = (base / (stem + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

// Copies `file` (with its companions) into `copies` and checks the copy; the checked copy is left
// there as one self-contained file.
Found inspect(const fs::path& file, const fs::path& copies, const StoreFormat& format) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return Found::missing;
    if (ec) return Found::unchecked;
    const auto size = fs::file_size(file, ec);
    if (ec) return Found::unchecked;
    if (size == 0) return Found::empty;

    fs::create_directories(copies, ec);
    const fs::path copy = copies / file.filename();
    for (const auto& part : parts_of(file, format)) {
        fs::remove(copies / part.filename(), ec);  // an earlier look at the same file
        if (copy_bytes(part, copies / part.filename())) return Found::unchecked;
    }
    switch (format.verify_copy(copy)) {
        case StoreVerdict::good: return Found::good;
        case StoreVerdict::damaged: return Found::damaged;
        case StoreVerdict::unavailable: break;
    }
    return Found::unchecked;
}

std::string time_stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &parts);
    return text.data();
}

// Renames what is at `from` (with its companions) into the backup folder under a name of its own,
// `<name>.<why>-<time>`; never removed. Renames within the data folder need no room.
std::error_code keep_aside(const fs::path& from, const std::string& name, const std::string& why, const fs::path& kept,
                           const StoreFormat& format) {
    const auto parts = parts_of(from, format);
    if (parts.empty()) return {};
    if (auto failed = make_private_folder(kept)) return failed;
    std::string base = name + "." + why + "-" + time_stamp();
    for (int n = 2; is_there(kept / base); ++n) base = name + "." + why + "-" + time_stamp() + "-" + std::to_string(n);
    for (const auto& part : parts) {
        const std::string suffix = part.filename().string().substr(from.filename().string().size());
        std::error_code ec;
        fs::rename(part, kept / (base + suffix), ec);
        if (ec) return ec;
    }
    if (auto synced = sync_to_disk(kept, true)) return synced;
    return sync_to_disk(from.parent_path(), true);
}

// Moves a database that cannot be used (with its companions, which would otherwise be read into
// whatever takes its place) into the backup folder.
std::error_code set_aside(const fs::path& file, const fs::path& kept, const StoreFormat& format) {
    return keep_aside(file, file.filename().string(), "damaged", kept, format);
}

// Records beside the backup that the live database was set aside with nothing to put in its place.
std::error_code mark_set_aside(const fs::path& marker) {
    if (is_there(marker)) return {};
    if (auto failed = make_private_folder(marker.parent_path())) return failed;
    const int fd = create_new(marker);
    if (fd < 0) return errno_code(errno);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) return errno_code(error);
    return sync_to_disk(marker.parent_path(), true);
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

// Checks every database and its backups on copies (left in the private folder). With `room`, a
// database is also checked where it lies: a copy may have caught another process mid-write, or
// miss that another process holds the file.
std::vector<Database> look_at(const std::vector<std::string>& names, const Places& at, bool room,
                              const StoreFormat& format) {
    std::vector<Database> databases;
    for (const auto& name : names) {
        const fs::path copies = at.scratch / "live";
        Found live = inspect(at.live / name, copies, format);
        bool held = false;
        if (room && (live == Found::good || live == Found::damaged)) {
            const StoreVerdict in_place = format.check_in_place(at.live / name);
            held = in_place == StoreVerdict::unavailable;
            // A copy that caught a write half done is taken once more; still damaged, nothing is known.
            if (live == Found::damaged && in_place == StoreVerdict::good) {
                live = inspect(at.live / name, copies, format);
                if (live == Found::damaged) live = Found::unchecked;
            }
            if (live == Found::good && in_place == StoreVerdict::damaged) live = Found::repaired;
        }
        const Found kept = inspect(at.kept / name, at.scratch / "kept", format);
        const Found previous = inspect(at.kept / (name + kPrevious), at.scratch / "previous", format);
        databases.push_back({name, live, held, kept, previous});
    }
    return databases;
}

bool usable(Found found) { return found == Found::good || found == Found::repaired; }

// Whether what is known of a database is too little to change anything on disk: a copy that could
// not be made of the live database, or of a backup that may be the only good one.
bool undecided(const Database& db) {
    if (db.live == Found::unchecked || db.kept == Found::unchecked) return true;
    return db.previous == Found::unchecked && !usable(db.live) && db.kept != Found::good;
}

// The checked copy a database is put back from (the newest good backup), or none.
struct Source {
    fs::path copy;    // in the private folder
    fs::path stored;  // the backup it was made from, whose time says how old it is
};

std::optional<Source> backup_of(const Database& db, const Places& at) {
    if (db.kept == Found::good) return Source{at.scratch / "kept" / db.name, at.kept / db.name};
    if (db.previous == Found::good)
        return Source{at.scratch / "previous" / (db.name + kPrevious), at.kept / (db.name + kPrevious)};
    return std::nullopt;
}

std::optional<std::time_t> written_at(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return info.st_mtime;
}

// Makes the current backup the previous generation (a second name for the same file, so that the
// current one is never missing), before a newer copy takes its place.
std::error_code keep_previous(const fs::path& current, const fs::path& previous) {
    std::string name{"."};
    name += previous.filename().string();
    name += ".new";
    const fs::path temporary = previous.parent_path() / name;
    std::error_code ec;
    fs::remove(temporary, ec);
    fs::create_hard_link(current, temporary, ec);
    if (ec) {
        fs::remove(temporary, ec);
        if (auto failed = copy_bytes(current, temporary)) {
            fs::remove(temporary, ec);
            return failed;
        }
    }
    fs::rename(temporary, previous, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return ec;
    }
    return sync_to_disk(previous.parent_path(), true);
}

// The backup follows a good live database: the old backup stays as the previous generation. A live
// database the engine made afresh after a set-aside never replaces what was backed up before it:
// those copies are kept for good under names of their own first. A failure leaves the backups whole
// and is returned.
std::error_code back_up(const Database& db, const fs::path& verified, const Places& at, const StoreFormat& format) {
    const fs::path current = at.kept / db.name;
    const fs::path marker = at.kept / (db.name + kSetAside);
    if (auto failed = make_private_folder(at.kept)) return failed;
    Found kept = db.kept;
    if (is_there(marker)) {
        for (const fs::path& old : {current, at.kept / (db.name + kPrevious)})
            if (auto failed = keep_aside(old, old.filename().string(), "before-set-aside", at.kept, format))
                return failed;
        std::error_code ec;
        fs::remove(marker, ec);
        if (ec) return ec;
        kept = Found::missing;
    }
    if (kept == Found::good && same_content(verified, current)) return {};
    if (kept == Found::good)
        if (auto failed = keep_previous(current, at.kept / (db.name + kPrevious))) return failed;
    return replace_atomically(verified, current);
}

// What mending the data folder did: the error that stopped it, whether the backup could not be
// kept, and the backup put back (whose time the user is told).
struct Mended {
    std::error_code failed;
    bool backup_off = false;
    std::optional<fs::path> restored_from;
};

// Mends a data folder that has room: the backup follows a good database (only a verified one), and
// a missing, empty or damaged one is put back from the newest good backup after what is left of it
// is set aside. A damaged one without a backup is set aside (and that recorded), so the engine
// starts afresh instead of discarding it. A database whose copy reads whole only with its log
// folded in is replaced by that copy, the file as it lay set aside.
Mended mend(const std::vector<Database>& databases, const Places& at, const StoreFormat& format,
            StorageNotice& notice) {
    Mended result;
    for (const auto& db : databases) {
        const fs::path file = at.live / db.name;
        const fs::path verified_live = at.scratch / "live" / db.name;
        if (db.live == Found::repaired) {
            if ((result.failed = set_aside(file, at.kept, format))) return result;
            if ((result.failed = replace_atomically(verified_live, file))) return result;
            if (notice == StorageNotice::none) notice = StorageNotice::repaired;
        }
        if (usable(db.live)) {
            if (back_up(db, verified_live, at, format)) result.backup_off = true;
            continue;
        }
        const auto source = backup_of(db, at);
        if (!source && db.live != Found::damaged) continue;  // nothing lost, nothing to put back
        if (!source && (result.failed = mark_set_aside(at.kept / (db.name + kSetAside)))) return result;
        if ((result.failed = set_aside(file, at.kept, format))) return result;
        if (!source) {
            notice = StorageNotice::set_aside;
            continue;
        }
        if ((result.failed = make_private_folder(at.live))) return result;
        if ((result.failed = replace_atomically(source->copy, file))) return result;
        if (notice == StorageNotice::none || notice == StorageNotice::repaired) notice = StorageNotice::restored;
        result.restored_from = source->stored;
    }
    return result;
}

// What the engine is given when nothing on disk may change: a folder in the private folder holding
// the best checked copy of each database (the live one if it reads whole, else its newest good
// backup), or none when no such folder could be made.
struct EngineCopy {
    fs::path folder;
    std::optional<fs::path> older_from;  // a backup shown in place of the live database
    bool something_hidden = false;       // a stored database the engine does not see
};

EngineCopy copy_for_engine(const Places& at, const std::vector<Database>& databases, const StoreFormat& format) {
    EngineCopy result{at.scratch / "engine", std::nullopt, false};
    const fs::path engine = result.folder / format.folder;
    std::error_code failed;
    fs::create_directories(engine, failed);
    if (failed) return {{}, std::nullopt, true};
    for (const auto& db : databases) {
        const auto source = usable(db.live) ? Source{at.scratch / "live" / db.name, {}} : backup_of(db, at);
        if (!source) {
            result.something_hidden |= db.live != Found::missing;
            continue;
        }
        // A rename within the private folder needs no room there.
        fs::rename(source->copy, engine / db.name, failed);
        if (failed) {
            result.something_hidden = true;
            continue;
        }
        if (!source->stored.empty()) result.older_from = source->stored;
    }
    return result;
}

constexpr std::array<const char*, 12> kMonths = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                                 "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

}  // namespace

std::string backup_date(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    std::array<char, 8> clock{};
    std::snprintf(clock.data(), clock.size(), "%02d.%02d", parts.tm_hour % 100, parts.tm_min % 100);
    return std::to_string(parts.tm_mday) + " " + kMonths[static_cast<std::size_t>(parts.tm_mon) % 12] + " " +
           std::to_string(parts.tm_year + 1900) + " " + clock.data();
}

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
        case StorageNotice::unchecked:
            return "Data tersimpan tidak dapat diperiksa karena folder sementara penuh atau tidak dapat dibaca: "
                   "perubahan tidak akan disimpan pada sesi ini.";
        case StorageNotice::restored:
            return "Data tersimpan yang hilang atau rusak telah dipulihkan dari salinan terakhir yang utuh.";
        case StorageNotice::repaired:
            return "Data tersimpan yang rusak telah diperbaiki dari catatan tulisnya; berkas lama disisihkan.";
        case StorageNotice::set_aside:
            return "Data tersimpan rusak dan tidak ada salinan yang utuh: berkas lama disisihkan dan aplikasi "
                   "mulai dengan pengaturan bawaan.";
        case StorageNotice::backup_off:
            return "Folder cadangan tidak dapat ditulis: data tersimpan tidak dicadangkan sampai folder itu dapat "
                   "ditulis kembali.";
    }
    return "";
}

fs::path backup_folder(const fs::path& data, const StoreFormat& format) { return data / (format.folder + "-backup"); }

std::error_code probe_room(const fs::path& folder, std::uintmax_t bytes) {
    const fs::path probe = folder / ".room-probe";
    std::error_code ec;
    fs::remove(probe, ec);  // left by an interrupted start (a link is removed, never followed)
    const int fd = create_new(probe);
    if (fd < 0) return errno_code(errno);
    static constexpr std::array<char, 64 * 1024> zeros{};
    std::error_code error;
    for (std::uintmax_t left = bytes; left > 0 && !error;) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(left, zeros.size()));
        error = write_all(fd, zeros.data(), chunk);
        left -= chunk;
    }
    if (::close(fd) != 0 && !error) error = errno_code(errno);
    fs::remove(probe, ec);
    return error;
}

std::error_code replace_atomically(const fs::path& from, const fs::path& to) {
    if (!real_folder(to.parent_path())) return not_a_real_folder();
    std::string name{"."};
    name += to.filename().string();
    name += ".new";
    const fs::path temporary = to.parent_path() / name;
    std::error_code ec;
    fs::remove(temporary, ec);  // left by an interrupted replacement; never a stored file
    // Stored data is the user's alone, whatever the mode of the file it is copied from.
    ec = copy_bytes(from, temporary);
    if (!ec) fs::rename(temporary, to, ec);  // a link at `to` is replaced, never written through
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
    const fs::path probe_at = real_folder(live) ? live : data;
    std::error_code no_room = probe_room(probe_at, kStorageHeadroom + stored_size(live, names, format));
    if (!no_room && is_there(live) && !real_folder(live)) no_room = not_a_real_folder();
    const std::string stem = scratch_stem(data);
    clear_old_scratch(scratch_bases, stem);
    if (names.empty() && !no_room) return;  // nothing stored yet, and room to store it

    // A run whose changes are not kept: the engine gets a private copy, or none (memory only).
    auto run_on = [this](StorageNotice reason, const EngineCopy& copy) {
        keeps_changes_ = false;
        notice_ = reason;
        folder_ = copy.folder;
        if (copy.older_from) older_from_ = written_at(*copy.older_from);
        hidden_ = copy.folder.empty() ? !names_empty_ : copy.something_hidden;
    };
    names_empty_ = names.empty();
    // Every database is looked at on copies in the first private folder that takes all of them;
    // when none does, the last one tried says what could be known.
    std::vector<Database> databases;
    for (const auto& base : scratch_bases) {
        if (scratch_) fs::remove_all(*scratch_, ec);
        scratch_ = make_scratch(base, stem);
        if (!scratch_) continue;
        // Nothing is changed on disk until every database has been looked at.
        databases = look_at(names, {live, kept, *scratch_}, !no_room, format);
        if (std::none_of(databases.begin(), databases.end(), undecided)) break;
    }
    if (!scratch_) {
        // Nothing can be checked without a private folder: the engine keeps everything in memory.
        run_on(no_room ? reason_for(no_room) : StorageNotice::unchecked, {});
        return;
    }
    const Places at{live, kept, *scratch_};
    const bool held = std::any_of(databases.begin(), databases.end(), [](const Database& db) { return db.held; });
    const bool unknown = std::any_of(databases.begin(), databases.end(), undecided);
    if (no_room || held || unknown) {
        const StorageNotice reason = no_room ? reason_for(no_room)
                                     : held  ? StorageNotice::unavailable
                                             : StorageNotice::unchecked;
        run_on(reason, copy_for_engine(at, databases, format));
        return;
    }
    const Mended mended = mend(databases, at, format, notice_);
    if (mended.failed) {
        run_on(reason_for(mended.failed), copy_for_engine(at, databases, format));
        return;
    }
    if (mended.restored_from) older_from_ = written_at(*mended.restored_from);
    if (mended.backup_off && notice_ == StorageNotice::none) notice_ = StorageNotice::backup_off;
    fs::remove_all(*scratch_, ec);
    scratch_.reset();
}

StorageGuard::~StorageGuard() {
    if (!scratch_) return;
    std::error_code ignored;
    fs::remove_all(*scratch_, ignored);
}

std::string StorageGuard::message() const {
    std::string text{notice_text(notice_)};
    if (older_from_ && notice_ == StorageNotice::restored)
        text += " Salinan itu bertanggal " + backup_date(*older_from_) + ".";
    else if (older_from_)
        text += " Aplikasi menampilkan salinan cadangan tanggal " + backup_date(*older_from_) +
                ": perubahan sesudahnya tidak tampil pada sesi ini.";
    else if (hidden_ && !keeps_changes_)
        text += " Data tersimpan tidak ditampilkan pada sesi ini dan tidak diubah di disk.";
    return text;
}

}  // namespace brevanta
