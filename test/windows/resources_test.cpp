// The resources of the built brevanta.exe: version 1.1.2.0 with the product name, the icon 32512,
// and the manifest that makes the window per-monitor DPI aware.

#include <string>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Takes this test program's own path and swaps the file name: C:\out\tests.exe gives
// C:\out\brevanta.exe, so the built program must lie in the same folder as the test.
std::wstring program() {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"brevanta.exe";
}

TEST(Resources, VersionAndProductName) {
    const std::wstring path = program();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    // A size of 0 means no version information could be read; the assertion ends the test before
    // an empty buffer is queried.
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    // VerQueryValueW hands out pointers into info, so the vector must stay alive and unchanged
    // while fixed and text are read, and neither is freed.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each 32-bit half packs two 16-bit numbers, the higher first: 0x00020000 is 2 and 0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);  // 1.1
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00020000u);  // .2.0
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00020000u);

    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\042104B0\\ProductName", reinterpret_cast<void**>(&text),
                               &length));
    EXPECT_EQ(std::wstring(text), L"Brevanta");
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\042104B0\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(std::wstring(text), L"1.1.2.0");
}

TEST(Resources, IconAndDpiAwareManifest) {
    HMODULE module =
        LoadLibraryExW(program().c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    for (int size : {16, 32, 48, 256}) {
        HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(32512), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size;
        if (icon) DestroyIcon(icon);
    }
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(bytes, SizeofResource(module, found));
    EXPECT_NE(manifest.find(
                  "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
                  "PerMonitor</dpiAwareness>"),
              std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    FreeLibrary(module);
}

}  // namespace
