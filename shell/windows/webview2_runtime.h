// Finding and starting the WebView2 Runtime without the SDK's loader library: the registry keys
// Microsoft documents for detecting an installed runtime, and the runtime's own library.
#pragma once

#include <exception>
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

// The runtime library inside a runtime's folder (the folder of its version, holding msedgewebview2.exe).
std::wstring runtime_library_path(std::wstring_view runtime_folder);

// A runtime whose library is there: its version ("pv"; empty for a folder given by the
// environment) and its library.
struct Runtime {
    std::wstring version;
    std::wstring library;
};

// The environment variables through which a user or an administrator points the web view elsewhere;
// Microsoft's loader honours both.
inline constexpr wchar_t kBrowserFolderVariable[] = L"WEBVIEW2_BROWSER_EXECUTABLE_FOLDER";
inline constexpr wchar_t kUserDataFolderVariable[] = L"WEBVIEW2_USER_DATA_FOLDER";

// The runtime, found as Microsoft's loader finds it. A folder named by WEBVIEW2_BROWSER_EXECUTABLE_FOLDER
// is the only one looked at. Otherwise the updater's keys, per user first, then per machine (32-bit
// view): the version and the folder are taken from the same hive, and a hive counts only when its
// version is above 0.0.0.0 and the library in its folder is there, so a stale entry in one hive
// (left by a removed or broken install) never hides a working runtime in the other.
std::optional<Runtime> find_runtime();

// The folder the web view keeps its state in: WEBVIEW2_USER_DATA_FOLDER when set, else `ours`.
std::wstring web_view_data_folder(const std::wstring& ours);

// Starts creating a web view environment of `runtime` on `user_data_folder`; `handler` is called on
// this thread's message loop. Fails at once (an HRESULT) when the library cannot be loaded. The
// library stays loaded for the life of the process.
HRESULT create_environment(const Runtime& runtime, const std::wstring& user_data_folder,
                           wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

// The web view could not be had: the runtime is missing, cannot be loaded or would not start.
struct RuntimeUnavailable : StartError {
    using StartError::StartError;
};

// The text of the message box shown when the application cannot start: the failure and its reason
// (when there is one), and, when the web view could not be had, that the WebView2 Runtime must be
// installed.
std::wstring failure_message(std::wstring_view reason, bool runtime_unavailable);

// True when `result` says the runtime is missing or its library cannot be loaded.
bool runtime_missing(HRESULT result);

// Why the runtime could not be had, in the user's words, for an HRESULT of finding or loading it.
std::wstring runtime_failure_reason(HRESULT result);

// The failure for an HRESULT of finding or loading the runtime: the HRESULT for the log, the
// reason above for the user.
RuntimeUnavailable runtime_unavailable(HRESULT result);

// The steps of making the web view once the runtime is loaded, for saying which one failed.
enum class WebViewStep { environment, controller, view };

// The failure of `step` with `result`: RuntimeUnavailable when `result` says the runtime is missing
// (runtime_missing), otherwise a StartError naming the step, without the hint to install a runtime
// that is there.
std::exception_ptr web_view_failure(WebViewStep step, HRESULT result);

}  // namespace brevanta::win
