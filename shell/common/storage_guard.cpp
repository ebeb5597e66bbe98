#include "common/storage_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <utility>

#include "common/name_hash.h"
#include "common/storage_files.h"

namespace brevanta {

namespace fs = std::filesystem;
namespace files = storage_files;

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

bool is_there(const fs::path& path) { return files::kind_of(path) != files::Kind::missing; }

// Whether `folder` is a folder itself, not a link to one: what is written into it stays there.
bool real_folder(const fs::path& folder) { return files::kind_of(folder) == files::Kind::folder; }

std::error_code not_a_real_folder() { return std::make_error_code(std::errc::too_many_symbolic_link_levels); }

std::error_code read_error() { return std::make_error_code(std::errc::io_error); }

// Copies a file's bytes into a new file `to`, reporting the error the write met
// (std::filesystem::copy_file reports a disk that filled up as a plain input/output error).
// `to` is made the user's alone and flushed to the disk.
std::error_code copy_file_bytes(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return read_error();
    files::NewFile out(to);
    if (out.error()) return out.error();
    std::array<char, 64 * 1024> buffer{};
    std::error_code error;
    while (!error) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) error = read_error();
        if (got == 0 || error) break;
        error = out.write(buffer.data(), got);
    }
    if (!error) error = out.flush();
    if (auto closed = out.close(); closed && !error) error = closed;
    return error;
}

// Copies a database's part: a file, or a folder of files (and folders) made for this user alone.
// A link inside a folder is not followed into another folder.
std::error_code copy_bytes(const fs::path& from, const fs::path& to) {
    if (files::kind_of(from) != files::Kind::folder) return copy_file_bytes(from, to);
    std::error_code ec;
    if (!fs::create_directory(to, ec) || ec) return ec ? ec : std::make_error_code(std::errc::file_exists);
    fs::permissions(to, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (auto failed = copy_bytes(it->path(), to / it->path().filename())) return failed;
    if (ec) return ec;
    return files::flush_folder(to);
}

std::optional<std::string> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The names in a folder, in order.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Same bytes, or for folders the same names each with the same content.
bool same_content(const fs::path& a, const fs::path& b) {
    const files::Kind kind = files::kind_of(a);
    if (kind != files::kind_of(b)) return false;
    if (kind == files::Kind::folder) {
        const auto names = names_in(a);
        if (names != names_in(b)) return false;
        return std::all_of(names.begin(), names.end(),
                           [&](const std::string& name) { return same_content(a / name, b / name); });
    }
    const auto first = read_all(a);
    const auto second = read_all(b);
    return first && second && *first == *second;
}

// The size of a file, or of every file in a folder.
std::uintmax_t size_of(const fs::path& part) {
    std::error_code ec;
    if (files::kind_of(part) != files::Kind::folder) {
        const auto size = fs::file_size(part, ec);
        return ec ? 0 : size;
    }
    std::uintmax_t total = 0;
    for (fs::directory_iterator it(part, ec), end; !ec && it != end; it.increment(ec)) total += size_of(it->path());
    return total;
}

void remove_part(const fs::path& part) {
    std::error_code ignored;
    if (files::kind_of(part) == files::Kind::folder)
        fs::remove_all(part, ignored);
    else
        fs::remove(part, ignored);  // a link is removed, never followed
}

fs::path with_suffix(const fs::path& file, const std::string& suffix) { return file.string() + suffix; }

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

// Puts the finished copy `temporary` in place of `to`. A file is renamed over it; a folder cannot
// be, so the old one is first renamed aside and removed once the new one is in place (a start
// stopped between the two finds no current backup and uses the previous generation).
std::error_code install(const fs::path& temporary, const fs::path& to) {
    if (files::kind_of(temporary) != files::Kind::folder || !is_there(to)) {
        if (auto failed = files::rename_over(temporary, to)) return failed;
        return files::flush_folder(to.parent_path());
    }
    std::string name{"."};  // built in steps: GCC 12 warns falsely of "." + a string
    name += to.filename().string();
    name += ".old";
    const fs::path old = to.parent_path() / name;
    remove_part(old);
    if (auto failed = files::rename_over(to, old)) return failed;
    if (auto failed = files::rename_over(temporary, to)) {
        files::rename_over(old, to);
        return failed;
    }
    remove_part(old);
    return files::flush_folder(to.parent_path());
}

// Names of the databases found live or backed up. A temporary file of ours starts with a dot.
std::vector<std::string> database_names(const fs::path& live, const fs::path& kept, const StoreFormat& format) {
    std::set<std::string> names;
    for (const auto& folder : {live, kept}) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() >= format.suffix.size() && name.ends_with(format.suffix) && name.front() != '.')
                names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::uintmax_t stored_size(const fs::path& live, const std::vector<std::string>& names, const StoreFormat& format) {
    std::uintmax_t total = 0;
    for (const auto& name : names)
        for (const auto& part : parts_of(live / name, format)) total += size_of(part);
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
            if (!files::our_folder(it->path())) continue;
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

// Copies `file` (with its companions) into `copies` and checks the copy; the checked copy is left
// there as one self-contained file.
Found inspect(const fs::path& file, const fs::path& copies, const StoreFormat& format) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) return Found::missing;
    if (ec) return Found::unchecked;
    if (format.is_folder) {
        if (status.type() != fs::file_type::directory) return Found::damaged;
        if (fs::is_empty(file, ec)) return Found::empty;
    } else {
        const auto size = fs::file_size(file, ec);
        if (ec) return Found::unchecked;
        if (size == 0) return Found::empty;
    }
    if (ec) return Found::unchecked;

    fs::create_directories(copies, ec);
    const fs::path copy = copies / file.filename();
    for (const auto& part : parts_of(file, format)) {
        remove_part(copies / part.filename());  // an earlier look at the same file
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
    const std::tm parts = files::utc_time(now);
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
        if (auto failed = files::rename_over(part, kept / (base + suffix))) return failed;
    }
    if (auto synced = files::flush_folder(kept)) return synced;
    return files::flush_folder(from.parent_path());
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
    files::NewFile file(marker);
    if (file.error()) return file.error();
    if (auto failed = file.flush()) return failed;
    if (auto failed = file.close()) return failed;
    return files::flush_folder(marker.parent_path());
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

// Makes the current backup the previous generation (a second name for the same file, so that the
// current one is never missing; a copy for a folder), before a newer copy takes its place.
std::error_code keep_previous(const fs::path& current, const fs::path& previous) {
    std::string name{"."};
    name += previous.filename().string();
    name += ".new";
    const fs::path temporary = previous.parent_path() / name;
    remove_part(temporary);
    std::error_code ec;
    if (files::kind_of(current) == files::Kind::file) fs::create_hard_link(current, temporary, ec);
    if (ec || !is_there(temporary)) {
        remove_part(temporary);
        if (auto failed = copy_bytes(current, temporary)) {
            remove_part(temporary);
            return failed;
        }
    }
    if (auto failed = install(temporary, previous)) {
        remove_part(temporary);
        return failed;
    }
    return {};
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
    const std::tm parts = files::local_time(when);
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

fs::path backup_folder(const fs::path& data, const StoreFormat& format) {
    return data / (format.backup.empty() ? format.folder + "-backup" : format.backup);
}

std::error_code probe_room(const fs::path& folder, std::uintmax_t bytes) {
    const fs::path probe = folder / ".room-probe";
    std::error_code ec;
    fs::remove(probe, ec);  // left by an interrupted start (a link is removed, never followed)
    files::NewFile file(probe);
    if (file.error()) return file.error();
    static constexpr std::array<char, 64 * 1024> zeros{};
    std::error_code error;
    for (std::uintmax_t left = bytes; left > 0 && !error;) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(left, zeros.size()));
        error = file.write(zeros.data(), chunk);
        left -= chunk;
    }
    if (auto closed = file.close(); closed && !error) error = closed;
    fs::remove(probe, ec);
    return error;
}

std::error_code replace_atomically(const fs::path& from, const fs::path& to) {
    if (!real_folder(to.parent_path())) return not_a_real_folder();
    std::string name{"."};
    name += to.filename().string();
    name += ".new";
    const fs::path temporary = to.parent_path() / name;
    remove_part(temporary);  // left by an interrupted replacement; never a stored file
    // Stored data is the user's alone, whatever the mode of the file it is copied from.
    std::error_code ec = copy_bytes(from, temporary);
    if (!ec) ec = install(temporary, to);  // a link at `to` is replaced, never written through
    if (ec) remove_part(temporary);
    return ec;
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
        if (copy.older_from) older_from_ = files::written_at(*copy.older_from);
        hidden_ = copy.folder.empty() ? !names_empty_ : copy.something_hidden;
    };
    names_empty_ = names.empty();
    // Every database is looked at on copies in the first private folder that takes all of them;
    // when none does, the last one tried says what could be known.
    std::vector<Database> databases;
    for (const auto& base : scratch_bases) {
        if (scratch_) fs::remove_all(*scratch_, ec);
        scratch_ = files::make_private_folder_in(base, stem);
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
    if (mended.restored_from) older_from_ = files::written_at(*mended.restored_from);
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
