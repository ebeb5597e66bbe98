#include "common/storage_leveldb.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/storage_files.h"

namespace brevanta {

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------------------------ bytes

std::optional<std::string> read_all(const fs::path& path) {
    if (storage_files::kind_of(path) != storage_files::Kind::file) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A file that could not be read: damaged when it is not there, unknown when it is (held, unreadable).
StoreVerdict unread(const fs::path& path) {
    return storage_files::kind_of(path) == storage_files::Kind::missing ? StoreVerdict::damaged
                                                                        : StoreVerdict::unavailable;
}

std::uint32_t fixed32(std::string_view at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(at[static_cast<std::size_t>(i)]);
    return value;
}

std::uint64_t fixed64(std::string_view at) {
    return static_cast<std::uint64_t>(fixed32(at)) | (static_cast<std::uint64_t>(fixed32(at.substr(4))) << 32);
}

// Reads a base-128 varint (7 bits a byte, low first) off the front of `in`.
std::optional<std::uint64_t> varint(std::string_view& in, int max_bits = 64) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < max_bits && !in.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
}

std::optional<std::string_view> length_prefixed(std::string_view& in) {
    const auto size = varint(in, 32);
    if (!size || *size > in.size()) return std::nullopt;
    const std::string_view value = in.substr(0, *size);
    in.remove_prefix(*size);
    return value;
}

// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78), as LevelDB checksums its records and blocks.
std::uint32_t crc32c(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A stored checksum is masked: rotated right by 15 bits, plus a constant.
std::uint32_t unmask(std::uint32_t masked) {
    const std::uint32_t rotated = masked - 0xa282ead8u;
    return (rotated >> 17) | (rotated << 15);
}

// ------------------------------------------------------------------ log files

constexpr std::size_t kBlockSize = 32768;
constexpr std::size_t kHeaderSize = 7;  // checksum (4), length (2), type (1)
enum RecordType : unsigned char { kZero = 0, kFull = 1, kFirst = 2, kMiddle = 3, kLast = 4 };

// Reads a log file's records (fragments joined); nullopt when a checksum or the order of fragments
// fails. A record cut short by the end of the file is what a crash mid-write leaves: it ends the
// log, as it ends LevelDB's reading.
std::optional<std::vector<std::string>> read_log(std::string_view file) {
    std::vector<std::string> records;
    std::optional<std::string> partial;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t left_in_block = kBlockSize - at % kBlockSize;
        if (left_in_block < kHeaderSize) {  // the block's trailer: zeros
            at += left_in_block;
            continue;
        }
        if (file.size() - at < kHeaderSize) break;  // a header torn at the end
        const std::string_view header = file.substr(at, kHeaderSize);
        const std::size_t length = static_cast<unsigned char>(header[4]) | (static_cast<unsigned char>(header[5]) << 8);
        const auto type = static_cast<unsigned char>(header[6]);
        if (type == kZero && length == 0) {  // space made ready but never written: the rest of the block
            at += left_in_block;
            continue;
        }
        if (kHeaderSize + length > left_in_block) return std::nullopt;  // no record spans blocks
        if (at + kHeaderSize + length > file.size()) break;             // a record torn at the end
        const std::string_view payload = file.substr(at + kHeaderSize, length);
        if (unmask(fixed32(header)) != crc32c(file.substr(at + 6, 1 + length))) return std::nullopt;
        at += kHeaderSize + length;
        switch (type) {
            case kFull:
                if (partial) return std::nullopt;
                records.emplace_back(payload);
                break;
            case kFirst:
                if (partial) return std::nullopt;
                partial.emplace(payload);
                break;
            case kMiddle:
                if (!partial) return std::nullopt;
                partial->append(payload);
                break;
            case kLast:
                if (!partial) return std::nullopt;
                partial->append(payload);
                records.push_back(std::move(*partial));
                partial.reset();
                break;
            default: return std::nullopt;
        }
    }
    return records;
}

// ------------------------------------------------------------------ the manifest

using FileKey = std::pair<std::uint64_t, std::uint64_t>;  // level, number

// Applies one version edit to the set of live table files (number → size); false when it does not
// read as one.
bool apply_edit(std::string_view edit, std::map<FileKey, std::uint64_t>& live) {
    enum Tag {
        kComparator = 1,
        kLogNumber,
        kNextFile,
        kLastSequence,
        kCompactPointer,
        kDeleted,
        kNewFile,
        kPrevLogNumber = 9
    };
    while (!edit.empty()) {
        const auto tag = varint(edit, 32);
        if (!tag) return false;
        switch (*tag) {
            case kComparator:
                if (!length_prefixed(edit)) return false;
                break;
            case kLogNumber:
            case kNextFile:
            case kLastSequence:
            case kPrevLogNumber:
                if (!varint(edit)) return false;
                break;
            case kCompactPointer:
                if (!varint(edit, 32) || !length_prefixed(edit)) return false;
                break;
            case kDeleted: {
                const auto level = varint(edit, 32);
                const auto number = varint(edit);
                if (!level || !number) return false;
                live.erase({*level, *number});
                break;
            }
            case kNewFile: {
                const auto level = varint(edit, 32);
                const auto number = varint(edit);
                const auto size = varint(edit);
                if (!level || !number || !size || !length_prefixed(edit) || !length_prefixed(edit)) return false;
                live[{*level, *number}] = *size;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ tables

constexpr std::size_t kFooterSize = 48;  // two block handles, padding, the magic
constexpr std::uint64_t kTableMagic = 0xdb4775248b80fb57ull;
constexpr std::size_t kTrailerSize = 5;  // compression type (1), masked checksum (4)

struct Handle {
    std::uint64_t offset, size;
};

std::optional<Handle> handle(std::string_view& in) {
    const auto offset = varint(in);
    const auto size = varint(in);
    if (!offset || !size) return std::nullopt;
    return Handle{*offset, *size};
}

// Snappy's raw format (a length, then literals and back references), which LevelDB compresses
// blocks with; nullopt when the bytes do not read as it.
std::optional<std::string> unsnappy(std::string_view in) {
    const auto length = varint(in, 32);
    if (!length) return std::nullopt;
    std::string out;
    out.reserve(*length);
    while (!in.empty()) {
        const auto tag = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        std::size_t size = 0, offset = 0;
        if ((tag & 3) == 0) {  // a literal
            size = tag >> 2;
            if (size >= 60) {
                const std::size_t bytes = size - 59;
                if (in.size() < bytes) return std::nullopt;
                size = 0;
                for (std::size_t i = 0; i < bytes; ++i)
                    size |= static_cast<std::size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
                in.remove_prefix(bytes);
            }
            ++size;
            if (in.size() < size) return std::nullopt;
            out.append(in.substr(0, size));
            in.remove_prefix(size);
            continue;
        }
        const std::size_t offset_bytes = (tag & 3) == 1 ? 1 : (tag & 3) == 2 ? 2 : 4;
        if (in.size() < offset_bytes) return std::nullopt;
        for (std::size_t i = 0; i < offset_bytes; ++i)
            offset |= static_cast<std::size_t>(static_cast<unsigned char>(in[i])) << (8 * i);
        in.remove_prefix(offset_bytes);
        if ((tag & 3) == 1) {
            size = 4 + ((tag >> 2) & 7);
            offset |= static_cast<std::size_t>(tag >> 5) << 8;
        } else {
            size = 1 + (tag >> 2);
        }
        if (offset == 0 || offset > out.size()) return std::nullopt;
        for (std::size_t i = 0; i < size; ++i) out.push_back(out[out.size() - offset]);
    }
    if (out.size() != *length) return std::nullopt;
    return out;
}

// A block's contents once its checksum holds, uncompressed; nullopt otherwise.
std::optional<std::string> read_block(std::string_view table, Handle at) {
    if (at.offset > table.size() || at.size + kTrailerSize > table.size() - at.offset) return std::nullopt;
    const std::string_view contents = table.substr(at.offset, at.size);
    const std::string_view trailer = table.substr(at.offset + at.size, kTrailerSize);
    if (unmask(fixed32(trailer.substr(1))) != crc32c(table.substr(at.offset, at.size + 1))) return std::nullopt;
    switch (static_cast<unsigned char>(trailer[0])) {
        case 0: return std::string(contents);
        case 1: return unsnappy(contents);
        default: return std::nullopt;
    }
}

// The values of a block's entries (keys shared with the entry before, then restart points).
std::optional<std::vector<std::string_view>> block_values(std::string_view block) {
    if (block.size() < 4) return std::nullopt;
    const std::uint64_t restarts = fixed32(block.substr(block.size() - 4));
    if (restarts > (block.size() - 4) / 4) return std::nullopt;
    std::string_view entries = block.substr(0, block.size() - 4 - 4 * restarts);
    std::vector<std::string_view> values;
    while (!entries.empty()) {
        const auto shared = varint(entries, 32);
        const auto unshared = varint(entries, 32);
        const auto value_size = varint(entries, 32);
        if (!shared || !unshared || !value_size || *unshared + *value_size > entries.size()) return std::nullopt;
        values.push_back(entries.substr(*unshared, *value_size));
        entries.remove_prefix(*unshared + *value_size);
    }
    return values;
}

// A table reads whole: its footer's magic, and the checksum of its index, its meta index and every
// block they point at.
bool table_whole(std::string_view table) {
    if (table.size() < kFooterSize) return false;
    std::string_view footer = table.substr(table.size() - kFooterSize);
    if (fixed64(footer.substr(kFooterSize - 8)) != kTableMagic) return false;
    const auto meta = handle(footer);
    const auto index = handle(footer);
    if (!meta || !index) return false;
    for (const Handle& top : {*meta, *index}) {
        const auto block = read_block(table, top);
        if (!block) return false;
        const auto values = block_values(*block);
        if (!values) return false;
        for (std::string_view value : *values) {
            const auto inner = handle(value);
            if (!inner || !read_block(table, *inner)) return false;
        }
    }
    return true;
}

std::string table_name(std::uint64_t number, const char* suffix) {
    std::string digits = std::to_string(number);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return digits + suffix;
}

bool is_log_name(const std::string& name) {
    return name.size() > 4 && name.ends_with(".log") && name.find_first_not_of("0123456789") == name.size() - 4;
}

}  // namespace

StoreFormat leveldb_local_storage() {
    StoreFormat format{"EBWebView/Default/Local Storage", "leveldb", {}, verify_leveldb, check_leveldb_in_place};
    format.is_folder = true;
    // Outside the engine's own folders, which it may clear.
    format.backup = "local-storage-backup";
    return format;
}

StoreVerdict verify_leveldb(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return ec ? StoreVerdict::unavailable : StoreVerdict::damaged;
    const auto current = read_all(folder / "CURRENT");
    if (!current) return unread(folder / "CURRENT");
    if (current->size() < 2 || current->back() != '\n' || !current->starts_with("MANIFEST-"))
        return StoreVerdict::damaged;
    const std::string manifest_name = current->substr(0, current->size() - 1);
    if (manifest_name.find_first_of("/\\") != std::string::npos) return StoreVerdict::damaged;
    const auto manifest = read_all(folder / manifest_name);
    if (!manifest) return unread(folder / manifest_name);
    const auto edits = read_log(*manifest);
    if (!edits || edits->empty()) return StoreVerdict::damaged;
    std::map<FileKey, std::uint64_t> live;
    for (const auto& edit : *edits)
        if (!apply_edit(edit, live)) return StoreVerdict::damaged;

    for (const auto& [key, size] : live) {
        fs::path file = folder / table_name(key.second, ".ldb");
        if (storage_files::kind_of(file) == storage_files::Kind::missing)
            file = folder / table_name(key.second, ".sst");  // the older name
        const std::optional<std::string> table = read_all(file);
        if (!table) return unread(file);
        if (table->size() != size || !table_whole(*table)) return StoreVerdict::damaged;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_log_name(name)) continue;
        const auto log = read_all(it->path());
        if (!log) return unread(it->path());
        if (!read_log(*log)) return StoreVerdict::damaged;
    }
    return ec ? StoreVerdict::unavailable : StoreVerdict::good;
}

StoreVerdict check_leveldb_in_place(const fs::path& folder) {
    const fs::path lock = folder / "LOCK";
    if (storage_files::kind_of(lock) == storage_files::Kind::file && storage_files::lock_free(lock))
        return StoreVerdict::unavailable;
    return verify_leveldb(folder);
}

}  // namespace brevanta
