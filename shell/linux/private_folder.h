// The per-user folders hold everything the user stored; other local users must not read them nor
// place anything in them (the single-instance socket lives there too).
#pragma once

#include <string>

namespace brevanta {

// Creates `path` and any missing parents as folders only their owner can enter (0700), and
// tightens `path` itself to 0700 when it already exists with looser modes. Throws StartError when
// `path` is not a folder or belongs to another user.
void make_private_folder(const std::string& path);

// From here on, files and folders this process and its children create are the user's alone
// (0600 / 0700), whatever umask the session started us with.
void create_files_private();

}  // namespace brevanta
