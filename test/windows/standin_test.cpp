// brevanta.exe under Wine against the stand-in WebView2 Runtime (test/windows/standin/standin.cpp),
// registered the way the runtime's updater registers one: what a runtime sees the shell do. Each run
// starts the real program, lets the stand-in play the page and the steps named, dismisses the
// failure message if one shows, and reads the stand-in's record once the program has ended.

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/files.h"
#include "windows/webhost_win.h"
#include "windows/webview2_runtime.h"

namespace {

using namespace brevanta::win;

constexpr char kHost[] = "https://app.brevanta.example";
constexpr char kStartPage[] = "https://app.brevanta.example/index.html";

// ---------------------------------------------------------------- files and the record

// A path of this machine as Wine sees it (its Z: drive is the root).
std::wstring wine_path(const std::string& unix_path) {
    std::wstring path = L"Z:" + utf16(unix_path);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::string read_all(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        if (!part.empty() && part.back() == '\r') part.pop_back();
        out.push_back(part);
    }
    return out;
}

bool starts_with_folder(std::string path, std::string folder) {
    for (auto* text : {&path, &folder}) std::transform(text->begin(), text->end(), text->begin(), ::tolower);
    return path.rfind(folder + "\\", 0) == 0;
}

using Line = std::vector<std::string>;

// The stand-in's record: one line per call or answer, its fields split.
struct Record {
    std::vector<Line> lines;

    std::vector<Line> all(const std::string& name) const {
        std::vector<Line> out;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                     [&](const Line& line) { return line.front() == name; });
        return out;
    }
    // The position of the first line `name` (with `field` as its second field when given), or npos.
    std::size_t index(const std::string& name, const std::string& field = {}) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].front() == name && (field.empty() || (lines[i].size() > 1 && lines[i][1] == field))) return i;
        return std::string::npos;
    }
    std::size_t count(const std::string& name, std::size_t from = 0, std::size_t to = std::string::npos) const {
        const auto end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(to, lines.size()));
        const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size()));
        return static_cast<std::size_t>(
            std::count_if(begin, end, [&](const Line& line) { return line.front() == name; }));
    }
};

struct AppRun {
    int exit_code = -1;
    std::string box;  // the failure message's text, when one showed
    Record record;
    std::wstring bodies;  // the folder of the response bodies
};

std::wstring temp_folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"brevanta-standin";
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return folder;
}

struct BoxSearch {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK find_box(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<BoxSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t type[16] = L"";
    GetClassNameW(window, type, 16);
    if (owner != search.process || std::wstring(type) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    search.found = window;
    return FALSE;
}

// Starts brevanta.exe with the stand-in playing `steps` (addresses for its "visit" and "fetch"
// steps given), dismisses a failure message as a user would, and reads the record once it ended.
AppRun run_brevanta(const std::string& steps, const std::string& visits = {}, const std::string& fetches = {}) {
    static int runs = 0;
    const std::wstring log =
        temp_folder() + L"\\run-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++runs) + L".log";
    SetEnvironmentVariableW(L"BREVANTA_STANDIN_LOG", log.c_str());
    SetEnvironmentVariableW(L"BREVANTA_STANDIN_STEPS", utf16(steps).c_str());
    SetEnvironmentVariableW(L"BREVANTA_STANDIN_VISITS", utf16(visits).c_str());
    SetEnvironmentVariableW(L"BREVANTA_STANDIN_FETCHES", utf16(fetches).c_str());

    AppRun run;
    run.bodies = log + L".bodies";
    std::wstring exe = wine_path(BREVANTA_EXE);
    std::wstring line = L"\"" + exe + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    // Wine now and then refuses to start a process with ERROR_INTERNAL_ERROR (seen once in a fresh
    // prefix, before brevanta.exe ran at all): that start is tried again; what the test checks is not.
    bool started = false;
    DWORD error = 0;
    for (int tries = 0; tries < 3 && !started; ++tries) {
        started =
            CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process);
        error = started ? 0 : GetLastError();
        if (!started && error != ERROR_INTERNAL_ERROR) break;
        if (!started) Sleep(500);
    }
    if (!started) {
        ADD_FAILURE() << "cannot start brevanta.exe: " << error;
        return run;
    }
    for (int tries = 0; tries < 900 && WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT; ++tries) {
        BoxSearch search{process.dwProcessId};
        EnumWindows(find_box, reinterpret_cast<LPARAM>(&search));
        if (!search.found) continue;
        wchar_t text[4096] = L"";
        GetDlgItemTextW(search.found, 0xFFFF, text, 4096);
        run.box = utf8(text);
        PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    }
    DWORD code = 0;
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        ADD_FAILURE() << "brevanta.exe did not end; steps: " << steps;
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    run.exit_code = static_cast<int>(code);
    for (const std::string& text : split(read_all(log), '\n'))
        if (!text.empty()) run.record.lines.push_back(split(text, '\t'));
    return run;
}

// ---------------------------------------------------------------- the runtime's registration

void clear_runtime_keys() {
    for (const wchar_t* key : {kRuntimeClientKey, kRuntimeStateKey}) {
        RegDeleteKeyExW(HKEY_CURRENT_USER, key, 0, 0);
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
    }
}

void set_value(HKEY root, REGSAM view, const wchar_t* key, const wchar_t* name, const std::wstring& value) {
    HKEY opened;
    ASSERT_EQ(RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
}

// One hive's registration: the version the updater records, and whether the folder it records holds
// the runtime library (a folder without it is a stale entry).
struct Registration {
    const wchar_t* version = nullptr;  // nothing: no keys in this hive
    bool library = true;
};

// Registers the stand-in in a hive as the updater would, in a folder of its own; returns the folder.
std::string register_runtime(bool per_user, Registration registration) {
    if (!registration.version) return {};
    const std::wstring folder = temp_folder() + (per_user ? L"\\user\\" : L"\\machine\\") + registration.version;
    const std::wstring library = runtime_library_path(folder);
    SHCreateDirectoryExW(nullptr, library.substr(0, library.find_last_of(L'\\')).c_str(), nullptr);
    DeleteFileW(library.c_str());
    if (registration.library) {
        EXPECT_TRUE(CopyFileW(wine_path(BREVANTA_STANDIN_DLL).c_str(), library.c_str(), FALSE));
    }
    const HKEY root = per_user ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const REGSAM view = per_user ? 0 : KEY_WOW64_32KEY;
    set_value(root, view, kRuntimeClientKey, L"pv", registration.version);
    set_value(root, view, kRuntimeStateKey, L"EBWebView", folder);
    return utf8(folder);
}

// The objects the shell handed the runtime (handlers, response streams) that others still held when
// the process ended: none once every reference the shell took is given back.
std::string still_held(const AppRun& run) {
    std::string handlers;
    int streams = 0;
    for (const Line& line : run.record.all("held")) {
        if (line.at(3) == "0") continue;
        if (line.at(1) == "stream")
            ++streams;
        else
            handlers += " " + line.at(2);
    }
    if (handlers.empty() && streams == 0) return {};
    return "handlers:" + (handlers.empty() ? " none" : handlers) + "; streams: " + std::to_string(streams);
}

// The runtime's objects the shell never released.
std::string still_alive(const AppRun& run) {
    std::string alive;
    for (const Line& line : run.record.all("alive"))
        if (line.at(2) != "0") alive += "\n  " + line.at(1) + " (" + line.at(2) + ")";
    return alive;
}

// ---------------------------------------------------------------- one visit, many checks

// Where the page may go (the virtual host only) and where it may not.
const struct {
    const char* uri;
    bool allowed;
} kVisits[] = {
    {"https://app.brevanta.example/index.html#/hitung/balok", true},
    {"https://app.brevanta.example/app/main.js?v=2", true},
    {"https://example.com/", false},
    {"http://app.brevanta.example/index.html", false},
    {"https://app.brevanta.example.evil.test/index.html", false},
    {"https://app.brevanta.example:8443/index.html", false},
    {"https://user@app.brevanta.example/index.html", false},
    {"file:///C:/Windows/win.ini", false},
    {"about:blank", false},
    {"javascript:alert(1)", false},
    {"data:text/html,hi", false},
    {"brevanta://app/index.html", false},
};

// Requests outside the page's own: what the runtime is given for them.
const struct {
    const char* uri;
    const char* status;
    const char* reason;
} kFetches[] = {
    {"https://app.brevanta.example/tidak-ada.js", "404", "Not Found"},
    {"https://app.brevanta.example/", "200", "OK"},  // the start page
};

// The runs the checks below share, each made once per process with the stand-in registered as
// this user's runtime: a visit with every step, and a page that keeps failing in two ways.
constexpr char kVisitSteps[] = "visit fetch resize move crash hang close";
constexpr char kCrashLoopSteps[] = "crash crash crash crash";
constexpr char kBrowserExitSteps[] = "browser-exit";

const AppRun& run_once(const std::string& steps) {
    static std::map<std::string, AppRun> runs;
    if (auto found = runs.find(steps); found != runs.end()) return found->second;
    clear_runtime_keys();
    register_runtime(true, {L"120.0.2210.91"});
    std::string visits, fetches;
    for (const auto& visit : kVisits) visits += std::string(visit.uri) + " ";
    for (const auto& fetch : kFetches) fetches += std::string(fetch.uri) + " ";
    AppRun run = run_brevanta(steps, visits, fetches);
    clear_runtime_keys();
    return runs.emplace(steps, std::move(run)).first->second;
}

class Visit : public ::testing::Test {
protected:
    static const AppRun& run() { return run_once(kVisitSteps); }
    static const Record& record() { return run().record; }
};

TEST_F(Visit, StartsTheEnvironmentOnTheUserDataFolder) {
    const auto entry = record().all("CreateWebViewEnvironmentWithOptionsInternal");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].at(1), "1");  // the runtime checks itself
    EXPECT_EQ(entry[0].at(2), "0");  // the installed runtime
    EXPECT_TRUE(entry[0].at(3).ends_with("\\AppData\\Local\\Brevanta")) << entry[0].at(3);
    EXPECT_EQ(entry[0].at(4), "no options");
    // Every handler answers its own identifier when the runtime asks for it.
    const auto asked = record().all("handler.QueryInterface");
    EXPECT_GE(asked.size(), 7u);
    for (const Line& line : asked) EXPECT_EQ(line.at(2), "0x00000000") << line.at(1);
    for (const Line& line : record().lines)
        EXPECT_TRUE(line.size() < 2 || line[1] != "unexpected") << "a method the stand-in leaves out: " << line[0];
    const auto controller = record().all("environment.CreateCoreWebView2Controller");
    ASSERT_EQ(controller.size(), 1u);
    EXPECT_EQ(controller[0].at(1), "Brevanta — Kalkulator Teknik Sipil, MEP & Arsitektur");
}

TEST_F(Visit, ServesThePageAndEveryFileItLoadsByteForByte) {
    const struct {
        const char* suffix;
        const char* type;
    } types[] = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".woff2", "font/woff2"},
    };
    const std::string policy = "Content-Security-Policy: " + std::string(brevanta::kContentSecurityPolicy);

    std::vector<Line> requests = record().all("request");
    std::erase_if(requests, [](const Line& line) {
        return std::any_of(std::begin(kFetches), std::end(kFetches),
                           [&](const auto& fetch) { return line.at(1) == fetch.uri; });
    });
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().at(1), kStartPage);

    // The embedded table's list, as the build made it: address path, then the file it was made from.
    std::vector<std::string> table;
    for (const std::string& entry : split(read_all(wine_path(BREVANTA_TABLE_LIST)), '\n')) {
        if (entry.empty()) continue;
        const auto fields = split(entry, '\t');
        const std::string uri = kHost + fields.at(0);
        table.push_back(uri);
        const auto asked = std::find_if(requests.begin(), requests.end(), [&](const Line& l) { return l[1] == uri; });
        ASSERT_NE(asked, requests.end()) << "the page never loads " << uri;
        for (const Line& line : requests) {
            if (line.at(1) != uri) continue;
            ASSERT_GE(line.size(), 7u) << "no answer for " << uri;
            EXPECT_EQ(line.at(2), "200") << uri;
            EXPECT_EQ(line.at(3), "OK") << uri;
            EXPECT_TRUE(read_all(run().bodies + L"\\" + utf16(line.at(4))) == read_all(wine_path(fields.at(1))))
                << "the body of " << uri << " differs from " << fields.at(1);
            std::vector<std::string> expected;
            for (const auto& kind : types)
                if (uri.ends_with(kind.suffix)) expected.push_back(std::string("Content-Type: ") + kind.type);
            if (uri.ends_with(".html")) expected.push_back(policy);
            EXPECT_EQ(std::vector<std::string>(line.begin() + 6, line.end()), expected) << uri;
        }
    }
    for (const Line& line : requests)
        EXPECT_NE(std::find(table.begin(), table.end(), line.at(1)), table.end())
            << "the page asks for a file the table lacks: " << line.at(1);
}

TEST_F(Visit, AnswersAddressesOutsideThePageWithTheirStatus) {
    for (const auto& fetch : kFetches) {
        const auto found = std::find_if(record().lines.begin(), record().lines.end(),
                                        [&](const Line& l) { return l[0] == "request" && l.at(1) == fetch.uri; });
        ASSERT_NE(found, record().lines.end()) << fetch.uri;
        ASSERT_GE(found->size(), 7u) << fetch.uri;
        EXPECT_EQ(found->at(2), fetch.status) << fetch.uri;
        EXPECT_EQ(found->at(3), fetch.reason) << fetch.uri;
        const bool page = std::string(fetch.status) == "200";
        EXPECT_EQ(found->size(), page ? 8u : 7u) << "the policy header belongs to the page only: " << fetch.uri;
    }
}

TEST_F(Visit, RefusesNavigationOffTheFilesAndEveryNewWindow) {
    for (const auto& visit : kVisits) {
        for (const char* kind : {"navigation", "frame-navigation"}) {
            const auto found = std::find_if(record().lines.begin(), record().lines.end(),
                                            [&](const Line& l) { return l[0] == kind && l.at(1) == visit.uri; });
            ASSERT_NE(found, record().lines.end()) << kind << " " << visit.uri;
            EXPECT_EQ(found->at(2), visit.allowed ? "allowed" : "cancelled") << kind << " " << visit.uri;
        }
        const auto window = std::find_if(record().lines.begin(), record().lines.end(),
                                         [&](const Line& l) { return l[0] == "new-window" && l.at(1) == visit.uri; });
        ASSERT_NE(window, record().lines.end()) << visit.uri;
        EXPECT_EQ(window->at(2), "handled") << visit.uri;
        EXPECT_EQ(window->at(3), "none") << visit.uri;
    }
}

TEST_F(Visit, SettingsBeforeThePageLoads) {
#ifdef NDEBUG
    const std::string developer = "0";
#else
    const std::string developer = "1";
#endif
    const struct {
        const char* setting;
        std::string value;
    } expected[] = {
        {"IsZoomControlEnabled", "0"},         {"IsStatusBarEnabled", "0"},
        {"IsWebMessageEnabled", "0"},          {"AreHostObjectsAllowed", "0"},
        {"AreDevToolsEnabled", developer},     {"AreDefaultContextMenusEnabled", developer},
        {"IsReputationCheckingRequired", "0"},  // no page address goes out to be checked
    };
    const std::size_t navigate = record().index("webview.Navigate");
    ASSERT_NE(navigate, std::string::npos);
    EXPECT_EQ(record().lines[navigate].at(1), kStartPage);
    for (const auto& setting : expected) {
        const std::size_t at = record().index("settings.put", setting.setting);
        ASSERT_NE(at, std::string::npos) << setting.setting << " is never set";
        EXPECT_EQ(record().lines[at].at(2), setting.value) << setting.setting;
        EXPECT_LT(at, navigate) << setting.setting << " is set after the page starts loading";
    }
    const std::size_t filter = record().index("webview.AddWebResourceRequestedFilter");
    ASSERT_NE(filter, std::string::npos);
    EXPECT_EQ(record().lines[filter].at(1), "https://app.brevanta.example/*");
    EXPECT_LT(filter, navigate);
}

TEST_F(Visit, TheViewFillsTheWindowAsItChanges) {
    const auto made = record().all("environment.CreateCoreWebView2Controller");
    ASSERT_EQ(made.size(), 1u);
    const std::size_t first = record().index("controller.put_Bounds");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, record().index("webview.Navigate"));
    EXPECT_EQ(record().lines[first].at(1), made[0].at(2)) << "the first bounds are not the window's inner area";
    EXPECT_NE(record().index("controller.put_IsVisible", "1"), std::string::npos);
    const auto resized = record().all("resized");
    ASSERT_EQ(resized.size(), 2u);
    for (const Line& line : resized) EXPECT_EQ(line.at(2), line.at(1)) << "bounds after WM_SIZE";
    EXPECT_NE(resized[0].at(1), resized[1].at(1));
}

TEST_F(Visit, MovingTheWindowTellsTheView) {
    // Without the notice, drop-down lists open where the window was.
    const auto moved = record().all("moved");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(moved[0].at(1), "0") << "no NotifyParentWindowPositionChanged on WM_MOVE";
}

TEST_F(Visit, ACrashedPageLoadsAgainAndAHungOneIsLeftAlone) {
    const std::size_t crash = record().index("step", "crash");
    const std::size_t hang = record().index("step", "hang");
    const std::size_t close = record().index("step", "close");
    ASSERT_NE(crash, std::string::npos);
    ASSERT_NE(hang, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    EXPECT_EQ(record().count("webview.Reload", 0, crash), 0u);
    EXPECT_EQ(record().count("webview.Reload", crash, hang), 1u);
    EXPECT_EQ(record().count("page-loaded", crash, hang), 1u) << "the page was not served again";
    EXPECT_EQ(record().count("webview.Reload", hang), 0u);
}

TEST_F(Visit, ClosesTheViewAndReleasesTheRuntimesObjects) {
    EXPECT_EQ(run().exit_code, 0);
    EXPECT_EQ(run().box, "");
    EXPECT_EQ(record().count("controller.Close"), 1u);
    EXPECT_EQ(record().count("unloaded"), 1u) << "the stand-in never reached its end";
    EXPECT_EQ(still_alive(run()), "");
}

// ---------------------------------------------------------------- a page that keeps failing

TEST(Guard, AFailingPageIsGivenUp) {
    const struct {
        const char* steps;
        std::size_t reloads;
        const char* told;
    } cases[] = {
        // Three reloads a minute, then the window is given up.
        {kCrashLoopSteps, 3, "Halaman berhenti berulang kali."},
        {kBrowserExitSteps, 0, "WebView2 berhenti bekerja."},
    };
    for (const auto& c : cases) {
        const AppRun& run = run_once(c.steps);
        EXPECT_EQ(run.record.count("webview.Reload"), c.reloads) << c.steps;
        EXPECT_EQ(run.exit_code, 1) << c.steps;
        EXPECT_NE(run.box.find("gagal menjalankan aplikasi Brevanta"), std::string::npos) << c.steps << ": " << run.box;
        EXPECT_NE(run.box.find(c.told), std::string::npos) << c.steps << ": " << run.box;
        EXPECT_EQ(run.record.count("controller.Close"), 1u) << c.steps;
        EXPECT_EQ(still_alive(run), "") << c.steps;
    }
}

// ---------------------------------------------------------------- what the shell lets go of

// Every handler the shell gave the runtime and every response stream is freed once the shell ends,
// whether the window was closed or given up; a handler kept alive keeps its page's files with it.
TEST(Release, HandlersAndStreamsAreFreedAtTheEnd) {
    for (const char* steps : {kVisitSteps, kCrashLoopSteps, kBrowserExitSteps}) {
        const AppRun& run = run_once(steps);
        const auto held = run.record.all("held");
        const auto handlers =
            std::count_if(held.begin(), held.end(), [](const Line& line) { return line.at(1) == "handler"; });
        const auto streams =
            std::count_if(held.begin(), held.end(), [](const Line& line) { return line.at(1) == "stream"; });
        EXPECT_EQ(handlers, 6) << steps;  // environment, controller, requests, navigation, new window, failure
        EXPECT_EQ(static_cast<std::size_t>(streams), run.record.count("environment.CreateWebResourceResponse"))
            << steps;
        EXPECT_EQ(still_held(run), "") << steps << ": still referenced by the shell at its end";
    }
}

// ---------------------------------------------------------------- which runtime is loaded

class Lookup : public ::testing::Test {
protected:
    void SetUp() override { clear_runtime_keys(); }
    void TearDown() override { clear_runtime_keys(); }
};

enum Expected { kUser, kMachine, kNone };

struct LookupCase {
    const char* name;
    Registration user;
    Registration machine;
    Expected loaded;
};

// Registers the runtimes of each case, starts the program and checks which library was loaded.
void expect_loaded(const LookupCase& c) {
    clear_runtime_keys();
    const std::string user = register_runtime(true, c.user);
    const std::string machine = register_runtime(false, c.machine);
    const AppRun run = run_brevanta("close");
    const auto loaded = run.record.all("loaded");
    if (c.loaded == kNone) {
        EXPECT_TRUE(loaded.empty()) << c.name;
        EXPECT_EQ(run.exit_code, 1) << c.name;
        EXPECT_NE(run.box.find("WebView2 Runtime"), std::string::npos) << c.name << ": " << run.box;
        return;
    }
    ASSERT_EQ(loaded.size(), 1u) << c.name << ": no runtime loaded; told " << run.box;
    EXPECT_TRUE(starts_with_folder(loaded[0].at(1), c.loaded == kUser ? user : machine))
        << c.name << ": loaded " << loaded[0].at(1);
    EXPECT_EQ(run.exit_code, 0) << c.name;
    EXPECT_EQ(run.record.count("page-loaded"), 1u) << c.name;
}

TEST_F(Lookup, EitherHiveAloneIsFound) {
    const LookupCase cases[] = {
        {"per user only", {L"120.0.2210.91"}, {}, kUser},
        {"per machine only (32-bit view)", {}, {L"121.0.2277.83"}, kMachine},
        {"only a stale machine entry", {}, {L"0.0.0.0", false}, kNone},
    };
    for (const auto& c : cases) expect_loaded(c);
}

TEST_F(Lookup, PerUserFirstAndAStaleEntryGivesWay) {
    // As Microsoft's loader: per user first, then per machine; the version and the folder from the
    // same hive; a hive whose entry is stale (0.0.0.0, or a folder without the library) gives way
    // to the other.
    const LookupCase cases[] = {
        {"both: per user first", {L"120.0.2210.91"}, {L"121.0.2277.83"}, kUser},
        {"stale machine entry (0.0.0.0, no library)", {L"120.0.2210.91"}, {L"0.0.0.0", false}, kUser},
        {"machine folder without the library", {L"120.0.2210.91"}, {L"121.0.2277.83", false}, kUser},
        {"user folder without the library", {L"120.0.2210.91", false}, {L"121.0.2277.83"}, kMachine},
        {"user version 0.0.0.0", {L"0.0.0.0"}, {L"121.0.2277.83"}, kMachine},
    };
    for (const auto& c : cases) expect_loaded(c);
}

}  // namespace
