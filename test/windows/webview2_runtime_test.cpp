// Finding the WebView2 Runtime through the updater's registry keys, with fake keys written into
// Wine's registry (this user's and the machine's 32-bit view), and what the user is told without it.

#include <string>

#include <gtest/gtest.h>

#include "windows/webview2_runtime.h"

namespace {

using namespace brevanta::win;

// The runtime's keys as a test leaves them: removed before and after each test.
class RuntimeKeys : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static void clear() {
        for (const wchar_t* key : {kRuntimeClientKey, kRuntimeStateKey}) {
            RegDeleteKeyExW(HKEY_CURRENT_USER, key, 0, 0);
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
        }
    }
    static void set(HKEY root, REGSAM view, const wchar_t* key, const wchar_t* name, const std::wstring& value) {
        HKEY opened;
        ASSERT_EQ(RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(opened);
    }
    static void set_user(const wchar_t* key, const wchar_t* name, const std::wstring& value) {
        set(HKEY_CURRENT_USER, 0, key, name, value);
    }
    static void set_machine(const wchar_t* key, const wchar_t* name, const std::wstring& value) {
        set(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, key, name, value);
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

TEST_F(RuntimeKeys, NoKeysNoRuntime) {
    EXPECT_FALSE(installed_runtime_version());
    EXPECT_FALSE(installed_runtime_library());
}

TEST_F(RuntimeKeys, PerUserVersionCounts) {
    set_user(kRuntimeClientKey, L"pv", L"120.0.2210.91");
    EXPECT_EQ(installed_runtime_version().value_or(L""), L"120.0.2210.91");
}

TEST_F(RuntimeKeys, MachineVersionInThe32BitViewComesFirst) {
    set_machine(kRuntimeClientKey, L"pv", L"121.0.1.2");
    set_user(kRuntimeClientKey, L"pv", L"120.0.2210.91");
    EXPECT_EQ(installed_runtime_version().value_or(L""), L"121.0.1.2");
}

TEST_F(RuntimeKeys, ZeroVersionMeansUninstalled) {
    // The updater leaves pv at 0.0.0.0 once the runtime is removed.
    set_machine(kRuntimeClientKey, L"pv", L"0.0.0.0");
    EXPECT_FALSE(installed_runtime_version());
    set_user(kRuntimeClientKey, L"pv", L"120.0.2210.91");
    EXPECT_EQ(installed_runtime_version().value_or(L""), L"120.0.2210.91");
}

TEST_F(RuntimeKeys, LibraryInsideTheRecordedFolder) {
    const std::wstring folder = L"C:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\120.0.2210.91";
    set_user(kRuntimeStateKey, L"EBWebView", folder);
    EXPECT_EQ(installed_runtime_library().value_or(L""), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
    EXPECT_EQ(runtime_library_path(folder + L"\\"), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
}

TEST_F(RuntimeKeys, CreationFailsAtOnceWithoutTheRuntime) {
    EXPECT_EQ(create_environment(L"C:\\data", nullptr), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));  // 0x80070002
    set_user(kRuntimeClientKey, L"pv", L"120.0.2210.91");
    set_user(kRuntimeStateKey, L"EBWebView", L"C:\\nowhere\\120.0.2210.91");
    EXPECT_EQ(create_environment(L"C:\\data", nullptr), HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));  // 0x8007007E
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

TEST(FailureMessage, OtherFailuresDoNotBlameTheRuntime) {
    EXPECT_EQ(failure_message(L"Brevanta yang sudah berjalan tidak menjawab", false),
              L"gagal menjalankan aplikasi Brevanta\n\nBrevanta yang sudah berjalan tidak menjawab");
}

}  // namespace
