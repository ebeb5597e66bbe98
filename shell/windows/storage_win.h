// The storage step of the Windows backend: WebView2's local storage (a LevelDB folder in the user
// data folder) is checked and protected by the common guard before the engine opens it, and what
// the user is to know of it is told in a message box over the window as it opens.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/platform.h"
#include "common/storage_guard.h"

namespace brevanta::win {

// Where private copies go: the user's own temporary folder (GetTempPathW).
std::vector<std::filesystem::path> scratch_places();

// Guards the stored state in `web_data`, the folder WebView2 is given as its user data folder;
// `guard` keeps the private copy the choice may name until the engine has let go of it. Throws
// StartError when the engine would have nowhere to keep anything without touching stored data
// (WebView2 has no memory-only profile).
StorageChoice guard_web_view_storage(const std::filesystem::path& web_data, std::optional<StorageGuard>& guard);

// Tells the user the notice (UTF-8), when there is one, in a message box over `owner` (the main
// window, or none); returns once it is closed.
void show_storage_notice(HWND owner, const std::string& notice);

}  // namespace brevanta::win
