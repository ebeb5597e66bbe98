// The Windows side of the one-window rule (common/instance.h). The first start holds a named mutex
// and owns the window; a later start finds the owner's window by its class, asks it to come to the
// front, and ends. The web view keeps one user data folder for one process, so the storage is never
// opened twice.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <windows.h>

#include "common/instance.h"

namespace brevanta::win {

// Names for the owner of `data_folder`: the mutex (in the session's Local\ namespace) and the class
// of its main window. The same folder, however spelt in letter case, gives the same names; another
// user's folder gives others.
struct InstanceNames {
    std::wstring mutex;
    std::wstring window_class;
};
InstanceNames instance_names(std::wstring_view app_id, std::wstring_view data_folder);

// The mutex every owner holds besides its own, named after the application alone, so that the
// installer and the uninstaller (which know no data folder) see a running Brevanta of this session
// before they replace or remove its program: "Local\id.brevanta.Brevanta.running".
std::wstring running_mutex_name(std::wstring_view app_id);

// The message a later start sends to the owner's window, and the owner's answer once its window is
// at the front.
UINT bring_to_front_message();
inline constexpr LRESULT kBroughtToFront = 0x42524556;

// Owner side: restores and raises `window` when `message` is the request; true when it was.
bool handle_bring_to_front(HWND window, UINT message, LRESULT& result);

class Instance final : public brevanta::Instance {
public:
    // Takes the mutex, or has its owner's window come to the front (then owner() is false). While the
    // owner has no window yet (it is starting) or does not answer, tries again until `patience` has
    // passed, then throws StartError (common/instance.h). An owner that ended has freed the mutex.
    // The owner also holds running_mutex_name(`app_id`).
    static Instance claim(const InstanceNames& names, std::wstring_view app_id, std::chrono::milliseconds patience);

    Instance(Instance&& other) noexcept : mutex_(other.mutex_), running_(other.running_) {
        other.mutex_ = nullptr;
        other.running_ = nullptr;
    }
    Instance& operator=(Instance&&) = delete;
    ~Instance() override;

    bool owner() const override { return mutex_ != nullptr; }
    // The owner's window answers later starts itself (handle_bring_to_front in its procedure), so
    // there is nothing to start here.
    void serve(std::function<void()>) override {}

private:
    Instance(HANDLE mutex, HANDLE running) : mutex_(mutex), running_(running) {}
    HANDLE mutex_;
    HANDLE running_;  // may be missing: only the installer looks at it
};

}  // namespace brevanta::win
