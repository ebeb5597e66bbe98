// Finding and starting the WebView2 Runtime without the SDK's loader library: the registry keys
// Microsoft documents for detecting an installed runtime, and the runtime's own library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

#include "common/platform.h"
#include "windows/webview2.h"

namespace brevanta::win {

// The runtime's client key of Microsoft's updater, per machine (32-bit registry view) and per user.
inline constexpr wchar_t kRuntimeClientKey[] =
    L"Software\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
// Where the updater records the installed runtime's folder (value "EBWebView").
inline constexpr wchar_t kRuntimeStateKey[] =
    L"Software\\Microsoft\\EdgeUpdate\\ClientState\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

// True when `version` ("120.0.2210.91") names a runtime: four dot-separated numbers above 0.0.0.0.
bool is_installed_version(std::wstring_view version);

// The installed runtime's version ("pv"), per machine first, then per user; nothing when neither
// names one.
std::optional<std::wstring> installed_runtime_version();

// The runtime library inside the folder the updater records.
std::wstring runtime_library_path(std::wstring_view runtime_folder);

// The runtime library of the installed runtime, when the updater recorded its folder.
std::optional<std::wstring> installed_runtime_library();

// Starts creating a web view environment on `user_data_folder`; `handler` is called on this thread's
// message loop. Fails at once (an HRESULT) when there is no runtime library or it cannot be
// loaded. The library stays loaded for the life of the process.
HRESULT create_environment(const std::wstring& user_data_folder,
                           wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

// The web view could not be had: the runtime is missing, cannot be loaded or would not start.
struct RuntimeUnavailable : StartError {
    using StartError::StartError;
};

// The text of the message box shown when the application cannot start: the failure and its reason
// (when there is one), and, when the web view could not be had, that the WebView2 Runtime must be
// installed.
std::wstring failure_message(std::wstring_view reason, bool runtime_unavailable);

// Why the web view could not be had, in the user's words, for an HRESULT of its creation.
std::wstring runtime_failure_reason(HRESULT result);

// The failure for an HRESULT of the web view's creation: the HRESULT for the log, the reason above
// for the user.
RuntimeUnavailable runtime_unavailable(HRESULT result);

}  // namespace brevanta::win
