// The web engine's local storage as the storage guard sees it: one SQLite database per origin,
// kept in write-ahead-log mode, in the "localstorage" folder of the engine's data folder.
#pragma once

#include <filesystem>

#include "common/storage_guard.h"

namespace brevanta {

StoreFormat sqlite_local_storage();

// Checks a private copy of a database whole and folds its log into the file.
StoreVerdict verify_sqlite_copy(const std::filesystem::path& file);

// Whether the database can be opened for writing where it lies (no other process holds it) and
// reads whole. Leaves its content as it was.
StoreVerdict check_sqlite_in_place(const std::filesystem::path& file);

}  // namespace brevanta
