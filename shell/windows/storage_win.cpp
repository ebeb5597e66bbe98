#include "windows/storage_win.h"

#include <windows.h>

#include <array>

#include "common/storage_leveldb.h"
#include "windows/webhost_win.h"

namespace brevanta::win {

std::vector<std::filesystem::path> scratch_places() {
    std::array<wchar_t, MAX_PATH + 1> temporary{};
    const DWORD length = GetTempPathW(static_cast<DWORD>(temporary.size()), temporary.data());
    if (length == 0 || length >= temporary.size()) return {};
    return {std::filesystem::path(std::wstring(temporary.data(), length))};
}

StorageChoice guard_web_view_storage(const std::filesystem::path& web_data, std::optional<StorageGuard>& guard) {
    const StorageGuard& storage = guard.emplace(web_data, scratch_places(), leveldb_local_storage());
    if (storage.folder().empty())
        throw StartError("no private folder for a run that must not touch the stored state", storage.message());
    return {storage.folder(), storage.message()};
}

void show_storage_notice(HWND owner, const std::string& notice) {
    if (notice.empty()) return;
    const std::wstring text = utf16(notice);
    MessageBoxW(owner, text.c_str(), L"Brevanta", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace brevanta::win
