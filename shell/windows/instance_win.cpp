#include "windows/instance_win.h"

#include "common/instance.h"
#include "common/name_hash.h"
#include "common/platform.h"

namespace brevanta::win {

namespace {

// Named after the folder in upper case: Windows paths ignore letter case.
std::wstring folder_tag(std::wstring_view folder) {
    std::wstring upper(folder);
    if (!upper.empty()) CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    const std::string hex = name_hash_hex(name_hash(upper));
    return {hex.begin(), hex.end()};
}

// Asks the owner's window to come to the front; true once it has answered that it did.
bool hand_over(const InstanceNames& names) {
    HWND window = FindWindowW(names.window_class.c_str(), nullptr);
    if (!window) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    AllowSetForegroundWindow(process);  // this start came from the user; the owner may take the front
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, bring_to_front_message(), 0, 0, SMTO_ABORTIFHUNG, 2000, &answer) &&
           static_cast<LRESULT>(answer) == kBroughtToFront;
}

}  // namespace

InstanceNames instance_names(std::wstring_view app_id, std::wstring_view data_folder) {
    const std::wstring name = std::wstring(app_id) + L"-" + folder_tag(data_folder);
    return {L"Local\\" + name, name + L".window"};
}

std::wstring running_mutex_name(std::wstring_view app_id) { return L"Local\\" + std::wstring(app_id) + L".running"; }

UINT bring_to_front_message() {
    static const UINT message = RegisterWindowMessageW(L"id.brevanta.Brevanta.bring-to-front");
    return message;
}

bool handle_bring_to_front(HWND window, UINT message, LRESULT& result) {
    if (message != bring_to_front_message() || message == 0) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    result = kBroughtToFront;
    return true;
}

Instance Instance::claim(const InstanceNames& names, std::wstring_view app_id, std::chrono::milliseconds patience) {
    HANDLE owned = nullptr;
    const bool owns = claim_or_hand_over(patience, [&](auto) {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, names.mutex.c_str());
        if (!mutex) throw StartError("the single-window mutex cannot be made", "kunci satu jendela tidak dapat dibuat");
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            owned = mutex;
            return ClaimTry::owned;
        }
        // Held by another start: ours must not keep the name alive once the owner is gone.
        CloseHandle(mutex);
        return hand_over(names) ? ClaimTry::presented : ClaimTry::unanswered;
    });
    if (!owns) return Instance(nullptr, nullptr);
    return Instance(owned, CreateMutexW(nullptr, FALSE, running_mutex_name(app_id).c_str()));
}

Instance::~Instance() {
    if (running_) CloseHandle(running_);
    if (mutex_) CloseHandle(mutex_);
}

}  // namespace brevanta::win
