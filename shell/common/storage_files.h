// The few file operations of the storage guard that differ between systems, behind one seam:
// POSIX calls in linux/storage_files_posix.cpp, Win32 in windows/storage_files_win.cpp. Every
// error is a std::generic_category() code (no_space_on_device, read_only_file_system,
// permission_denied, device_or_resource_busy …), so the guard reads it the same on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace brevanta::storage_files {

// What is at a path, never through a link: a link, a junction or any other reparse point, or a
// device, is `other`.
enum class Kind { missing, file, folder, other };
Kind kind_of(const std::filesystem::path& path);

// A file made anew for writing: never a link, nor a file that was there before; the user's alone.
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The error creating it met, or none.
    const std::error_code& error() const { return error_; }
    std::error_code write(const char* data, std::size_t size);
    // Its bytes on the disk (fsync, FlushFileBuffers).
    std::error_code flush();
    std::error_code close();

private:
    std::intptr_t handle_;
    std::error_code error_;
};

// Flushes a folder's list of names to the disk, where the system has such a flush (Windows
// writes a rename through with the rename itself).
std::error_code flush_folder(const std::filesystem::path& folder);

// Renames `from` over the file `to` (or to a new name), written through to the disk.
std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to);

// A new folder only this user can enter, under `base`, named `stem` and a fresh ending.
std::optional<std::filesystem::path> make_private_folder_in(const std::filesystem::path& base, const std::string& stem);

// Whether `folder` is a real folder (no link) of this user, so that clearing it touches only
// what is ours.
bool our_folder(const std::filesystem::path& folder);

// When a file or folder was last written, as the system's clock reads it.
std::optional<std::time_t> written_at(const std::filesystem::path& path);

// The broken-down time in the local zone, and in UTC.
std::tm local_time(std::time_t when);
std::tm utc_time(std::time_t when);

// Whether another process holds a lock on `file` (LevelDB's LOCK while its database is open):
// device_or_resource_busy when one does, another error when it could not be told, none when free.
std::error_code lock_free(const std::filesystem::path& file);

}  // namespace brevanta::storage_files
