// Test helper: one start of the application as far as the one-window hand-over goes.
//   instance_probe.exe owner <app id> <data folder> <ms before the window shows>
//       must own; exits 0 once a later start has brought its window to the front, 3 after 30 s
//   instance_probe.exe second <app id> <data folder>
//       exits 0 when it handed over to the owner, 4 when it owned instead, 5 when no owner answered
//   instance_probe.exe running <app id>
//       exits 0 when an owner of the application runs (its running mutex is there), 1 when not

#include <windows.h>

#include <cstdlib>
#include <string>

#include "windows/instance_win.h"
#include "common/platform.h"

namespace {

using namespace std::chrono_literals;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT answer = 0;
    if (brevanta::win::handle_bring_to_front(window, message, answer)) {
        PostQuitMessage(0);
        return answer;
    }
    if (message == WM_TIMER) PostQuitMessage(3);
    return DefWindowProcW(window, message, wparam, lparam);
}

int own(const brevanta::win::InstanceNames& names, const std::wstring& app_id, int delay) {
    const auto instance = brevanta::win::Instance::claim(names, app_id, 2s);
    if (!instance.owner()) return 4;
    Sleep(delay);  // a window that is not there yet: the later start must wait for it
    WNDCLASSW type{};
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = names.window_class.c_str();
    RegisterClassW(&type);
    HWND window = CreateWindowW(names.window_class.c_str(), L"probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, type.hInstance, nullptr);
    SetTimer(window, 1, 30000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return static_cast<int>(message.wParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"running") {
        HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, brevanta::win::running_mutex_name(argv[2]).c_str());
        if (!mutex) return 1;
        CloseHandle(mutex);
        return 0;
    }
    if (argc < 4) return 2;
    const std::wstring role = argv[1];
    const std::wstring app_id = argv[2];
    const auto names = brevanta::win::instance_names(app_id, argv[3]);
    try {
        if (role == L"owner") return own(names, app_id, argc > 4 ? _wtoi(argv[4]) : 0);
        return brevanta::win::Instance::claim(names, app_id, 10s).owner() ? 4 : 0;
    } catch (const brevanta::StartError&) {
        return 5;
    }
}
