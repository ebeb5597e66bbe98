#include "windows/webview2_runtime.h"

#include <cstdio>
#include <cwchar>

#include "common/config.h"
#include "windows/webhost_win.h"

namespace brevanta::win {

namespace {

// `view` is KEY_WOW64_32KEY for the 32-bit view of the machine's keys, or 0.
std::optional<std::wstring> read_string(HKEY root, const wchar_t* key, const wchar_t* name, REGSAM view) {
    HKEY opened;
    if (RegOpenKeyExW(root, key, 0, KEY_QUERY_VALUE | view, &opened) != ERROR_SUCCESS) return {};
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    const LSTATUS status = RegGetValueW(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, buffer, &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) return {};
    return std::wstring(buffer);
}

std::optional<std::wstring> environment_value(const wchar_t* name) {
    DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    if (value.empty()) return {};
    return value;
}

bool is_file(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The runtime one hive records, when it is whole: a version above 0.0.0.0 and the library there.
std::optional<Runtime> recorded_runtime(HKEY root, REGSAM view) {
    auto version = read_string(root, kRuntimeClientKey, L"pv", view);
    if (!version || !is_installed_version(*version)) return {};
    const auto folder = read_string(root, kRuntimeStateKey, L"EBWebView", view);
    if (!folder || folder->empty()) return {};
    std::wstring library = runtime_library_path(*folder);
    if (!is_file(library)) return {};
    return Runtime{std::move(*version), std::move(library)};
}

}  // namespace

bool is_installed_version(std::wstring_view version) {
    unsigned long parts[4];
    int seen = 0;
    bool above_zero = false;
    std::size_t at = 0;
    while (seen < 4) {
        std::size_t end = at;
        while (end < version.size() && version[end] >= L'0' && version[end] <= L'9') ++end;
        if (end == at || end - at > 9) return false;
        parts[seen] = std::wcstoul(std::wstring(version.substr(at, end - at)).c_str(), nullptr, 10);
        above_zero = above_zero || parts[seen] > 0;
        ++seen;
        if (seen < 4 && (end >= version.size() || version[end] != L'.')) return false;
        at = end + 1;
        if (seen == 4 && end != version.size()) return false;
    }
    return above_zero;
}

std::wstring runtime_library_path(std::wstring_view runtime_folder) {
    std::wstring path(runtime_folder);
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return path + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll";
}

std::optional<Runtime> find_runtime() {
    if (const auto folder = environment_value(kBrowserFolderVariable)) {
        std::wstring library = runtime_library_path(*folder);
        if (!is_file(library)) return {};
        return Runtime{L"", std::move(library)};
    }
    if (auto runtime = recorded_runtime(HKEY_CURRENT_USER, 0)) return runtime;
    return recorded_runtime(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY);  // the updater is a 32-bit program
}

std::wstring web_view_data_folder(const std::wstring& ours) {
    return environment_value(kUserDataFolderVariable).value_or(ours);
}

HRESULT create_environment(const Runtime& runtime, const std::wstring& user_data_folder,
                           wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
    HMODULE module = LoadLibraryExW(runtime.library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) return HRESULT_FROM_WIN32(GetLastError());
    auto entry = reinterpret_cast<wv2::CreateEnvironmentEntry>(
        reinterpret_cast<void*>(GetProcAddress(module, wv2::kCreateEnvironmentExport)));
    if (!entry) return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    // true: the runtime checks itself; 0: the installed (evergreen) runtime; no options.
    return entry(true, 0, user_data_folder.c_str(), nullptr, handler);
}

bool runtime_missing(HRESULT result) {
    for (const DWORD error :
         {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_MOD_NOT_FOUND, ERROR_PROC_NOT_FOUND, ERROR_BAD_EXE_FORMAT})
        if (result == HRESULT_FROM_WIN32(error)) return true;
    return false;
}

std::wstring hresult_text(HRESULT result) {
    wchar_t code[16];
    std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
    return code;
}

std::wstring runtime_failure_reason(HRESULT result) {
    const std::wstring code = L" (kode " + hresult_text(result) + L").";
    if (result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND))
        return L"WebView2 Runtime tidak ditemukan di komputer ini" + code;
    if (runtime_missing(result)) return L"WebView2 Runtime tidak dapat dimuat" + code;
    return L"WebView2 Runtime tidak dapat dimulai" + code;
}

RuntimeUnavailable runtime_unavailable(HRESULT result) {
    return RuntimeUnavailable("the WebView2 runtime cannot be had: HRESULT " + utf8(hresult_text(result)),
                              utf8(runtime_failure_reason(result)));
}

std::exception_ptr web_view_failure(WebViewStep step, HRESULT result) {
    if (runtime_missing(result)) return std::make_exception_ptr(runtime_unavailable(result));
    struct Words {
        const char* diagnostic;
        const wchar_t* for_user;
    };
    const Words words =
        step == WebViewStep::environment
            ? Words{"the WebView2 environment cannot be created", L"WebView2 Runtime tidak dapat dimulai"}
        : step == WebViewStep::controller
            ? Words{"the WebView2 controller cannot be created", L"Tampilan web WebView2 tidak dapat dibuat"}
            : Words{"the WebView2 web view or its settings cannot be had",
                    L"Tampilan web WebView2 tidak dapat disiapkan"};
    const std::wstring code = hresult_text(result);
    return std::make_exception_ptr(StartError(std::string(words.diagnostic) + ": HRESULT " + utf8(code),
                                              utf8(std::wstring(words.for_user) + L" (kode " + code + L").")));
}

std::wstring failure_message(std::wstring_view reason, bool runtime_unavailable) {
    const std::wstring text = utf16(kFailureMessage) + (reason.empty() ? L"" : L"\n\n" + std::wstring(reason));
    if (!runtime_unavailable) return text;
    return text +
           L"\n\nMicrosoft Edge WebView2 Runtime harus terpasang agar Brevanta dapat berjalan. Pasang WebView2 "
           L"Runtime dari Microsoft, lalu jalankan Brevanta lagi.";
}

}  // namespace brevanta::win
