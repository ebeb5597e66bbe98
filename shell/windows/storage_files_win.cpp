// The storage guard's file seam on Win32: CreateFileW with FILE_FLAG_OPEN_REPARSE_POINT so nothing
// is opened through a link or junction, FlushFileBuffers, MoveFileExW written through, private
// folders under a base the caller names (the user's own temporary folder).
#include "common/storage_files.h"

#include <windows.h>

#include <random>

namespace brevanta::storage_files {

namespace {

constexpr DWORD kDiskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack

// Windows' errors as the portable codes the guard reads.
std::error_code code_for(DWORD error) {
    switch (error) {
        case ERROR_SUCCESS: return {};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
        case kDiskQuotaExceeded: return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::device_or_resource_busy);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
        case ERROR_CANT_RESOLVE_FILENAME: return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        default: return std::make_error_code(std::errc::io_error);
    }
}

std::error_code last_error() { return code_for(GetLastError()); }

HANDLE handle_of(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// The entry's own attributes, as its folder lists it (never those of what a link leads to); a
// drive's root, which no folder lists, from GetFileAttributesW.
Kind kind_of(const std::filesystem::path& path) {
    WIN32_FIND_DATAW entry{};
    const HANDLE found = FindFirstFileW(path.c_str(), &entry);
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    if (found != INVALID_HANDLE_VALUE) {
        FindClose(found);
        attributes = entry.dwFileAttributes;
    } else if (path.wstring().find_first_of(L"*?") == std::wstring::npos) {
        attributes = GetFileAttributesW(path.c_str());
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Kind::missing : Kind::other;
    }
    if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) return Kind::other;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::folder : Kind::file;
}

// CREATE_NEW fails on anything already at the path, a link included; the reparse-point flag keeps
// the open itself from following one. A new file inherits its folder's access rules: the data
// folder's are the user's own.
NewFile::NewFile(const std::filesystem::path& path)
        : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                                              nullptr))) {
    if (handle_of(handle_) == INVALID_HANDLE_VALUE) error_ = last_error();
}

NewFile::~NewFile() { close(); }

std::error_code NewFile::write(const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD wrote = 0;
        if (!WriteFile(handle_of(handle_), data, chunk, &wrote, nullptr)) return last_error();
        if (wrote == 0) return std::make_error_code(std::errc::io_error);
        data += wrote;
        size -= wrote;
    }
    return {};
}

std::error_code NewFile::flush() { return FlushFileBuffers(handle_of(handle_)) ? std::error_code{} : last_error(); }

std::error_code NewFile::close() {
    if (handle_of(handle_) == INVALID_HANDLE_VALUE) return {};
    const HANDLE handle = handle_of(handle_);
    handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    return CloseHandle(handle) ? std::error_code{} : last_error();
}

// NTFS writes a folder's names with the rename (MOVEFILE_WRITE_THROUGH): nothing more to flush.
std::error_code flush_folder(const std::filesystem::path& folder) {
    return kind_of(folder) == Kind::folder ? std::error_code{}
                                           : std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? std::error_code{}
                                                                                                     : last_error();
}

// CreateDirectoryW fails on a name already taken (by anything, a link too): a fresh random name is
// tried until one is new. The folder inherits the base's access rules (the user's temporary
// folder, or the data folder: the user's alone).
std::optional<std::filesystem::path> make_private_folder_in(const std::filesystem::path& base,
                                                            const std::string& stem) {
    if (base.empty() || kind_of(base) != Kind::folder) return std::nullopt;
    std::random_device seed;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i) name += kLetters[seed() % (sizeof kLetters - 1)];
        const std::filesystem::path folder = base / name;
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

// Under the user's own temporary folder every folder is the user's: a real folder is enough.
bool our_folder(const std::filesystem::path& folder) { return kind_of(folder) == Kind::folder; }

std::optional<std::time_t> written_at(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // 100 ns ticks since 1601-01-01; 11644473600 s from then to 1970-01-01.
    const ULONGLONG ticks =
        (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return static_cast<std::time_t>(ticks / 10000000ull) - static_cast<std::time_t>(11644473600ll);
}

std::tm local_time(std::time_t when) {
    std::tm parts{};
    localtime_s(&parts, &when);
    return parts;
}

std::tm utc_time(std::time_t when) {
    std::tm parts{};
    gmtime_s(&parts, &when);
    return parts;
}

// LevelDB on Windows locks its whole LOCK file (LockFileEx); a file opened without sharing cannot
// even be opened.
std::error_code lock_free(const std::filesystem::path& file) {
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return last_error();
    OVERLAPPED whole{};
    std::error_code answer;
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
    else
        answer = last_error();
    CloseHandle(handle);
    return answer;
}

}  // namespace brevanta::storage_files
