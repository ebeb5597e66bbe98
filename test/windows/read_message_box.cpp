// Test helper: waits for a message box with the given title, prints its text (UTF-8) and presses
// its OK button, as a user reading it would.
//   read_message_box.exe <title> [seconds to wait, default 60] [milliseconds to leave it shown]
//                        [class prefix of a window that must not be shown beside it]
// Exits 0 when a box was read and dismissed, 2 when none showed in time, 4 when it was read and
// dismissed but a shown window's class began with the prefix.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK look(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    wchar_t type[64], title[256];
    GetClassNameW(window, type, 64);
    GetWindowTextW(window, title, 256);
    if (std::wstring(type) == L"#32770" && search.title == title && IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Looks for a shown top-level window whose class begins with `prefix`.
struct Beside {
    std::wstring prefix;
    std::wstring found{};
};

BOOL CALLBACK look_beside(HWND window, LPARAM data) {
    auto& beside = *reinterpret_cast<Beside*>(data);
    wchar_t type[256];
    GetClassNameW(window, type, 256);
    if (IsWindowVisible(window) && std::wstring(type).rfind(beside.prefix, 0) == 0) {
        beside.found = type;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 3;
    Search search{argv[1]};
    const int seconds = argc > 2 ? _wtoi(argv[2]) : 60;
    const int shown = argc > 3 ? _wtoi(argv[3]) : 0;
    for (int tries = 0; !search.found && tries < seconds * 10; ++tries) {
        EnumWindows(look, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(100);
    }
    if (!search.found) return 2;
    wchar_t text[4096] = L"";
    GetDlgItemTextW(search.found, 0xFFFF, text, 4096);  // the message's static text
    char utf8[16384] = "";
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::fputs(utf8, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    Sleep(shown);
    Beside beside{argc > 4 ? argv[4] : L""};
    if (!beside.prefix.empty()) EnumWindows(look_beside, reinterpret_cast<LPARAM>(&beside));
    PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    // Gone before this ends, so that a reader started next never finds this box again.
    for (int tries = 0; IsWindow(search.found) && tries < 100; ++tries) Sleep(50);
    if (beside.found.empty()) return 0;
    std::fwprintf(stderr, L"also shown: a window of class %ls\n", beside.found.c_str());
    return 4;
}
