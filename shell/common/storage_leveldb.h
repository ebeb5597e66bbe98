// WebView2's local storage as the storage guard sees it: Chromium keeps one LevelDB database, a
// folder of files, at EBWebView\Default\Local Storage\leveldb in the user data folder. The check is
// our own reading of LevelDB's published formats (its log, table and manifest layouts), portable:
// tested natively on Linux against databases made by LevelDB itself, used by the Windows backend.
#pragma once

#include <filesystem>

#include "common/storage_guard.h"

namespace brevanta {

StoreFormat leveldb_local_storage();

// Whether a LevelDB folder reads whole: CURRENT names a manifest that is there; the manifest and
// every .log file read as logs whose every record's checksum holds (a record torn at the end of a
// file, as a crash leaves it, is accepted, as LevelDB accepts it); the files the manifest names as
// live are there, of the size it gives, and each reads as a table whose every block's checksum
// holds and which ends with the table magic. Reads only.
StoreVerdict verify_leveldb(const std::filesystem::path& folder);

// The same where the database lies, after asking whether another process holds it (its LOCK
// locked, or its files opened without sharing).
StoreVerdict check_leveldb_in_place(const std::filesystem::path& folder);

}  // namespace brevanta
