// Finding the WebView2 Runtime through the updater's registry keys, with fake keys written into
// Wine's registry (this user's and the machine's 32-bit view), and what the user is told without it.

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "windows/webhost_win.h"
#include "windows/webview2_runtime.h"

namespace {

using namespace brevanta::win;

// The runtime's keys and the two environment variables as a test leaves them: removed before and
// after each test; runtime folders are made in a temporary folder of the test's own.
class RuntimeKeys : public ::testing::Test {
protected:
    std::filesystem::path root;

    void SetUp() override {
        clear();
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        root = std::filesystem::path(temp) / (L"brevanta-runtime-" + std::to_wstring(GetCurrentProcessId()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override {
        clear();
        std::filesystem::remove_all(root);
    }

    static void clear() {
        for (const wchar_t* key : {kRuntimeClientKey, kRuntimeStateKey}) {
            RegDeleteKeyExW(HKEY_CURRENT_USER, key, 0, 0);
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
        }
        SetEnvironmentVariableW(kBrowserFolderVariable, nullptr);
        SetEnvironmentVariableW(kUserDataFolderVariable, nullptr);
    }
    static void set(HKEY root, REGSAM view, const wchar_t* key, const wchar_t* name, const std::wstring& value) {
        HKEY opened;
        ASSERT_EQ(RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(opened);
    }
    // A runtime's folder under the test's folder; its library (an empty file: it is only looked
    // for, never loaded) when `library`.
    std::wstring runtime_folder(const std::wstring& name, bool library) const {
        const auto folder = root / name;
        std::filesystem::create_directories(folder / L"EBWebView" / L"x64");
        if (library) std::ofstream(folder / L"EBWebView" / L"x64" / L"EmbeddedBrowserWebView.dll").put('\0');
        return folder.wstring();
    }
};

TEST(RuntimeVersion, OnlyFourNumbersAboveZero) {
    const struct {
        const wchar_t* pv;
        bool installed;
    } cases[] = {
        {L"120.0.2210.91", true},
        {L"0.0.0.1", true},
        {L"1.0.0.0", true},
        {L"0.0.0.0", false},
        {L"", false},
        {L"120.0.2210", false},
        {L"120.0.2210.91.1", false},
        {L"120..2210.91", false},
        {L"a.b.c.d", false},
        {L"120.0.2210.91 ", false},
        {L"-1.0.0.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_installed_version(c.pv), c.installed) << std::wstring(c.pv).size();
}

// What one hive of the updater's keys records: "pv", and the folder in "EBWebView" with or
// without its library (nullptr: no such value).
struct Hive {
    const wchar_t* pv;
    const wchar_t* folder;
    bool library;
};
constexpr Hive kNone{nullptr, nullptr, false};
constexpr Hive kHealthy{L"120.0.2210.91", L"120.0.2210.91", true};

TEST_F(RuntimeKeys, FoundAsTheLoaderFindsIt) {
    const struct {
        const char* name;
        Hive user, machine;
        const wchar_t* found;  // "user", "machine", or nullptr: no runtime
    } cases[] = {
        {"no keys", kNone, kNone, nullptr},
        {"per user only", kHealthy, kNone, L"user"},
        {"per machine only", kNone, kHealthy, L"machine"},
        {"both: per user first", kHealthy, kHealthy, L"user"},
        {"machine pv 0.0.0.0, healthy user", kHealthy, {L"0.0.0.0", L"121.0.1.2", true}, L"user"},
        {"machine folder without the library, healthy user", kHealthy, {L"121.0.1.2", L"121.0.1.2", false}, L"user"},
        {"machine stale both ways, healthy user", kHealthy, {L"0.0.0.0", L"121.0.1.2", false}, L"user"},
        {"user pv 0.0.0.0, healthy machine", {L"0.0.0.0", L"120.0.2210.91", true}, kHealthy, L"machine"},
        {"user folder without the library, healthy machine", {L"120.0.1.1", L"120.0.1.1", false}, kHealthy, L"machine"},
        {"user pv without a folder, healthy machine", {L"120.0.1.1", nullptr, false}, kHealthy, L"machine"},
        {"version and folder in different hives",
         {L"120.0.1.1", nullptr, false},
         {nullptr, L"120.0.1.1", true},
         nullptr},
        {"folder with the library but no version", {nullptr, L"120.0.1.1", true}, kNone, nullptr},
        {"both stale", {L"0.0.0.0", L"1.0.0.0", true}, {L"121.0.1.2", L"121.0.1.2", false}, nullptr},
    };
    for (const auto& c : cases) {
        clear();
        std::filesystem::remove_all(root);
        for (const auto& [hive, name, key_root, view] :
             {std::tuple{c.user, L"user", HKEY_CURRENT_USER, REGSAM{0}},
              std::tuple{c.machine, L"machine", HKEY_LOCAL_MACHINE, REGSAM{KEY_WOW64_32KEY}}}) {
            if (hive.pv) set(key_root, view, kRuntimeClientKey, L"pv", hive.pv);
            if (hive.folder)
                set(key_root, view, kRuntimeStateKey, L"EBWebView",
                    runtime_folder(std::wstring(name) + L"\\" + hive.folder, hive.library));
        }
        const auto runtime = find_runtime();
        if (!c.found) {
            EXPECT_FALSE(runtime) << c.name << ": found " << utf8(runtime->library);
            continue;
        }
        ASSERT_TRUE(runtime) << c.name;
        const Hive& hive = std::wstring(c.found) == L"user" ? c.user : c.machine;
        EXPECT_EQ(runtime->version, hive.pv) << c.name;
        EXPECT_EQ(runtime->library, runtime_library_path((root / c.found / hive.folder).wstring())) << c.name;
    }
}

TEST_F(RuntimeKeys, BrowserFolderVariableIsTheOnlyPlaceLookedAt) {
    const std::wstring user = runtime_folder(L"user\\120.0.2210.91", true);
    set(HKEY_CURRENT_USER, 0, kRuntimeClientKey, L"pv", L"120.0.2210.91");
    set(HKEY_CURRENT_USER, 0, kRuntimeStateKey, L"EBWebView", user);

    const std::wstring fixed = runtime_folder(L"fixed", true);
    SetEnvironmentVariableW(kBrowserFolderVariable, (fixed + L"\\").c_str());
    auto runtime = find_runtime();
    ASSERT_TRUE(runtime);
    EXPECT_EQ(runtime->library, fixed + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
    EXPECT_EQ(runtime->version, L"");

    // A folder without the library is not replaced by the installed runtime: the user asked for it.
    SetEnvironmentVariableW(kBrowserFolderVariable, runtime_folder(L"empty", false).c_str());
    EXPECT_FALSE(find_runtime());

    SetEnvironmentVariableW(kBrowserFolderVariable, L"");  // set but empty: as if not set
    runtime = find_runtime();
    ASSERT_TRUE(runtime);
    EXPECT_EQ(runtime->library, runtime_library_path(user));
}

TEST_F(RuntimeKeys, UserDataFolderVariableReplacesOurs) {
    EXPECT_EQ(web_view_data_folder(L"C:\\Users\\Sari\\AppData\\Local\\Brevanta"),
              L"C:\\Users\\Sari\\AppData\\Local\\Brevanta");
    SetEnvironmentVariableW(kUserDataFolderVariable, L"D:\\Data Web");
    EXPECT_EQ(web_view_data_folder(L"C:\\Users\\Sari\\AppData\\Local\\Brevanta"), L"D:\\Data Web");
    SetEnvironmentVariableW(kUserDataFolderVariable, L"");
    EXPECT_EQ(web_view_data_folder(L"C:\\x"), L"C:\\x");
}

TEST(RuntimeLibrary, InsideTheVersionFolder) {
    const std::wstring folder = L"C:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\120.0.2210.91";
    EXPECT_EQ(runtime_library_path(folder), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
    EXPECT_EQ(runtime_library_path(folder + L"\\"), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
}

TEST_F(RuntimeKeys, CreationFailsAtOnceWhenTheLibraryCannotBeLoaded) {
    // Gone since it was found: 0x8007007E. There but no library (damaged): it cannot be loaded either.
    const std::wstring gone = runtime_library_path(L"C:\\nowhere\\120.0.2210.91");
    EXPECT_EQ(create_environment({L"120.0.2210.91", gone}, L"C:\\data", nullptr),
              HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
    const std::wstring damaged = runtime_library_path(runtime_folder(L"damaged", true));
    const HRESULT result = create_environment({L"120.0.2210.91", damaged}, L"C:\\data", nullptr);
    EXPECT_TRUE(FAILED(result));
    EXPECT_NE(runtime_failure_reason(result).find(L"tidak dapat dimuat"), std::wstring::npos)
        << std::hex << static_cast<unsigned long>(result);
}

TEST(FailureMessage, NamesTheFailureTheReasonAndTheRuntime) {
    const std::wstring text = failure_message(runtime_failure_reason(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)), true);
    EXPECT_EQ(text.find(L"gagal menjalankan aplikasi Brevanta\n\n"), 0u);
    EXPECT_NE(text.find(L"WebView2 Runtime tidak ditemukan"), std::wstring::npos);
    EXPECT_NE(text.find(L"0x80070002"), std::wstring::npos);
    EXPECT_NE(text.find(L"WebView2 Runtime harus terpasang"), std::wstring::npos);
    EXPECT_NE(runtime_failure_reason(HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND))
                  .find(L"tidak dapat dimuat (kode 0x8007007E)"),
              std::wstring::npos);
    EXPECT_NE(runtime_failure_reason(E_ACCESSDENIED).find(L"0x80070005"), std::wstring::npos);
}

// Once the runtime is loaded, a step that fails says which one did; only a result saying the
// runtime is missing brings the hint to install it.
TEST(FailureMessage, EachStepSaysWhatFailed) {
    const struct {
        WebViewStep step;
        HRESULT result;
        bool runtime_missing;
        const char* diagnostic;
        const char* for_user;
    } cases[] = {
        {WebViewStep::controller, E_ACCESSDENIED, false,
         "the WebView2 controller cannot be created: HRESULT 0x80070005",
         "Tampilan web WebView2 tidak dapat dibuat (kode 0x80070005)."},
        {WebViewStep::controller, HRESULT_FROM_WIN32(ERROR_INVALID_STATE), false,
         "the WebView2 controller cannot be created: HRESULT 0x8007139F",
         "Tampilan web WebView2 tidak dapat dibuat (kode 0x8007139F)."},
        {WebViewStep::environment, E_FAIL, false, "the WebView2 environment cannot be created: HRESULT 0x80004005",
         "WebView2 Runtime tidak dapat dimulai (kode 0x80004005)."},
        {WebViewStep::view, E_NOINTERFACE, false,
         "the WebView2 web view or its settings cannot be had: HRESULT 0x80004002",
         "Tampilan web WebView2 tidak dapat disiapkan (kode 0x80004002)."},
        {WebViewStep::environment, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), true,
         "the WebView2 runtime cannot be had: HRESULT 0x80070002",
         "WebView2 Runtime tidak ditemukan di komputer ini (kode 0x80070002)."},
        {WebViewStep::controller, HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), true,
         "the WebView2 runtime cannot be had: HRESULT 0x8007007E",
         "WebView2 Runtime tidak dapat dimuat (kode 0x8007007E)."},
    };
    for (const auto& c : cases) {
        try {
            std::rethrow_exception(web_view_failure(c.step, c.result));
        } catch (const brevanta::StartError& error) {
            const bool missing = dynamic_cast<const RuntimeUnavailable*>(&error) != nullptr;
            EXPECT_EQ(missing, c.runtime_missing) << c.diagnostic;
            EXPECT_STREQ(error.what(), c.diagnostic);
            EXPECT_EQ(error.for_user(), c.for_user) << c.diagnostic;
            const std::wstring box = failure_message(utf16(error.for_user()), missing);
            EXPECT_EQ(box.find(L"harus terpasang") != std::wstring::npos, c.runtime_missing) << c.diagnostic;
        }
    }
}

// Compares the whole text: with false, nothing may follow the reason.
TEST(FailureMessage, OtherFailuresDoNotBlameTheRuntime) {
    EXPECT_EQ(failure_message(L"Brevanta yang sudah berjalan tidak menjawab", false),
              L"gagal menjalankan aplikasi Brevanta\n\nBrevanta yang sudah berjalan tidak menjawab");
}

}  // namespace
