// The storage guard's file seam on POSIX: O_NOFOLLOW, fsync of files and folders, mkdtemp.
#include "common/storage_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brevanta::storage_files {

namespace {

std::error_code errno_code(int error) { return {error ? error : EIO, std::generic_category()}; }

int fd_of(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

Kind kind_of(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::missing : Kind::other;
    if (S_ISREG(info.st_mode)) return Kind::file;
    if (S_ISDIR(info.st_mode)) return Kind::folder;
    return Kind::other;
}

NewFile::NewFile(const std::filesystem::path& path)
        : handle_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    // Stored data is the user's alone, whatever umask the session started with.
    if (handle_ < 0 || ::fchmod(fd_of(handle_), 0600) != 0) error_ = errno_code(errno);
}

NewFile::~NewFile() { close(); }

std::error_code NewFile::write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t wrote = ::write(fd_of(handle_), data, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return errno_code(errno);
        data += wrote;
        size -= static_cast<std::size_t>(wrote);
    }
    return {};
}

std::error_code NewFile::flush() { return ::fsync(fd_of(handle_)) == 0 ? std::error_code{} : errno_code(errno); }

std::error_code NewFile::close() {
    if (handle_ < 0) return {};
    const int fd = fd_of(handle_);
    handle_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : errno_code(errno);
}

std::error_code flush_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno_code(errno);
    const int failed = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    return failed ? errno_code(error) : std::error_code{};
}

std::error_code rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : errno_code(errno);
}

std::optional<std::filesystem::path> make_private_folder_in(const std::filesystem::path& base,
                                                            const std::string& stem) {
    if (base.empty()) return std::nullopt;
    std::string pattern = (base / (stem + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

bool our_folder(const std::filesystem::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

std::optional<std::time_t> written_at(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info.st_mtime;
}

std::tm local_time(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    return parts;
}

std::tm utc_time(std::time_t when) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    return parts;
}

std::error_code lock_free(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno_code(errno);
    // F_GETLK answers with a lock another process holds that a write lock would meet.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const int asked = ::fcntl(fd, F_GETLK, &probe);
    const int error = errno;
    ::close(fd);
    if (asked != 0) return errno_code(error);
    return probe.l_type == F_UNLCK ? std::error_code{} : std::make_error_code(std::errc::device_or_resource_busy);
}

}  // namespace brevanta::storage_files
