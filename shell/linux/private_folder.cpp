#include "linux/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <glib.h>

#include "linux/descriptor.h"
#include "common/platform.h"

namespace brevanta {

namespace {

constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

StartError failure(const char* what, const std::string& path) {
    return StartError(std::string(what) + " " + path + ": " + std::strerror(errno));
}

}  // namespace

void make_private_folder(const std::string& path) {
    if (g_mkdir_with_parents(path.c_str(), 0700) != 0) throw failure("cannot create", path);
    // Checked and tightened through one handle, so what is checked is what is tightened.
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) throw failure("cannot open", path);
    struct stat info {};
    if (fstat(folder.get(), &info) != 0) throw failure("cannot read", path);
    if (info.st_uid != geteuid()) throw StartError("the folder " + path + " belongs to another user");
    if ((info.st_mode & kGroupAndOthers) != 0 && fchmod(folder.get(), 0700) != 0)
        throw failure("cannot make private", path);
}

void create_files_private() { umask(kGroupAndOthers); }

}  // namespace brevanta
