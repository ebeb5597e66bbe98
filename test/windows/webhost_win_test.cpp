// What the Windows window answers on its virtual host and where it may go, decided without a web view.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "common/platform.h"

#include "windows/webhost_win.h"

namespace brevanta {
// Declared by hand, so name, namespace and return type must match the generated definition or the
// test program does not link.
FileTable fixture_files();  // generated from test/shell/fixtures
}

namespace {

using brevanta::win::allow_navigation;
using brevanta::win::answer;

// The default configuration moved onto the virtual host. The request and navigation tests all
// decide against this one constant, so a change of host shows up in each of them.
const brevanta::AppConfig web = brevanta::win::with_virtual_host(brevanta::AppConfig{});
// The adjacent literals join into a single header line without a line break. The view points at
// static storage and stays valid for the whole run.
const std::wstring_view policy =
    L"Content-Security-Policy: default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; "
    L"script-src 'self'";

TEST(VirtualHost, StartPageAndFilterAreOnTheHttpsHost) {
    EXPECT_EQ(brevanta::start_url(web), "https://app.brevanta.example/index.html");
    EXPECT_EQ(brevanta::win::request_filter(web), L"https://app.brevanta.example/*");
}

// The cases fix how a URI becomes a table name. An empty path and a lone slash both mean the index
// page, query and fragment are dropped, and percent escapes are decoded: %69ndex.html becomes
// index.html. Names are case-sensitive, a decoded zero byte does not cut the name short, and .. is
// not resolved to a file. Scheme, host and port must all match before the path counts; in the @
// case the real host is what follows the @.
TEST(VirtualHost, RequestsAnswerFromTheTable) {
    const struct {
        const wchar_t* uri;
        int status;
        const wchar_t* type;
        bool page;  // carries the policy header
    } cases[] = {
        {L"https://app.brevanta.example/index.html", 200, L"text/html; charset=utf-8", true},
        {L"https://app.brevanta.example/", 200, L"text/html; charset=utf-8", true},
        {L"https://app.brevanta.example", 200, L"text/html; charset=utf-8", true},
        {L"https://app.brevanta.example/index.html?x=1#top", 200, L"text/html; charset=utf-8", true},
        {L"https://app.brevanta.example/%69ndex.html", 200, L"text/html; charset=utf-8", true},
        {L"https://app.brevanta.example/style.css", 200, L"text/css; charset=utf-8", false},
        {L"https://app.brevanta.example/calcs/sample.js", 200, L"text/javascript; charset=utf-8", false},
        {L"https://app.brevanta.example/app/app.js?v=2", 200, L"text/javascript; charset=utf-8", false},
        // not in the table
        {L"https://app.brevanta.example/missing.js", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example/notes.txt", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example/../index.html", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example/INDEX.HTML", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example/index.html%00", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example/%E2%80%94.js", 404, L"text/plain; charset=utf-8", false},
        // the right path elsewhere gets no file
        {L"https://app.brevanta.example.com/index.html", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example:8443/index.html", 404, L"text/plain; charset=utf-8", false},
        {L"http://app.brevanta.example/index.html", 404, L"text/plain; charset=utf-8", false},
        {L"https://evil.example/index.html", 404, L"text/plain; charset=utf-8", false},
        {L"https://app.brevanta.example@evil.example/index.html", 404, L"text/plain; charset=utf-8", false},
    };
    // Each check prints the URI, since one loop runs all the cases and the line number alone would
    // not tell which failed.
    for (const auto& c : cases) {
        const auto reply = answer(web, brevanta::fixture_files(), c.uri);
        const std::string uri = brevanta::win::utf8(c.uri);
        EXPECT_EQ(reply.status, c.status) << uri;
        EXPECT_EQ(reply.reason, c.status == 200 ? L"OK" : L"Not Found") << uri;
        // Position 0, not merely found: Content-Type has to be the first header.
        EXPECT_EQ(reply.headers.find(std::wstring(L"Content-Type: ") + c.type), 0u) << uri;
        EXPECT_EQ(reply.headers.find(policy) != std::wstring::npos, c.page) << uri;
        // The check above looks for the exact policy; this one looks for the header name alone, so
        // a style sheet, script or 404 answer carrying some other policy fails too.
        EXPECT_EQ(reply.headers.find(L"Content-Security-Policy") != std::wstring::npos, c.page) << uri;
        if (c.status == 200) {
            EXPECT_FALSE(reply.body.empty()) << uri;
        }
    }
}

// Compares the whole header text, which fixes what the searches above leave open: one CRLF between
// the two headers and none after the last.
TEST(VirtualHost, HeadersAreLinesJoinedByCrLf) {
    const auto reply = answer(web, brevanta::fixture_files(), L"https://app.brevanta.example/index.html");
    EXPECT_EQ(reply.headers, std::wstring(L"Content-Type: text/html; charset=utf-8\r\n") + std::wstring(policy));
}

// Follows the same file by two routes, the full URI through answer and the bare path through
// respond, so the host layer must pass the body on unchanged.
TEST(VirtualHost, PageBodyIsTheFileOnDisk) {
    const auto reply = answer(web, brevanta::fixture_files(), L"https://app.brevanta.example/index.html");
    const auto direct = brevanta::respond(brevanta::fixture_files(), "/index.html");
    EXPECT_TRUE(reply.body == direct.body);
}

// Only the exact origin passes, whatever path or fragment follows. A longer host that merely
// begins with the right name, another port, and the name placed before an @ are refused, which a
// plain prefix comparison without the closing slash would let through. The blob address contains
// the origin but does not start with it, and an empty address is refused as well.
TEST(Navigation, OnlyTheVirtualHostIsAllowed) {
    const struct {
        const wchar_t* uri;
        bool allowed;
    } cases[] = {
        {L"https://app.brevanta.example/index.html", true},
        {L"https://app.brevanta.example/", true},
        {L"https://app.brevanta.example/index.html#calc/beton", true},
        {L"https://app.brevanta.example.com/", false},
        {L"https://app.brevanta.example:444/", false},
        {L"https://app.brevanta.example@evil.example/", false},
        {L"http://app.brevanta.example/", false},
        {L"https://example.com/", false},
        {L"brevanta://app/index.html", false},  // the Linux origin means nothing here
        {L"file:///C:/Windows/win.ini", false},
        {L"about:blank", false},
        {L"data:text/html,<p>x</p>", false},
        {L"javascript:alert(1)", false},
        {L"blob:https://app.brevanta.example/1234", false},
        {L"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(allow_navigation(web, c.uri), c.allowed) << brevanta::win::utf8(c.uri);
}

TEST(UserDataFolder, UnderLocalApplicationData) {
    using brevanta::win::user_data_folder;
    // With or without a trailing backslash the result has exactly one separator before Brevanta;
    // the third case shows that another drive and a space in the path are kept as given.
    EXPECT_EQ(user_data_folder(L"C:\\Users\\Sari\\AppData\\Local"), L"C:\\Users\\Sari\\AppData\\Local\\Brevanta");
    EXPECT_EQ(user_data_folder(L"C:\\Users\\Sari\\AppData\\Local\\"), L"C:\\Users\\Sari\\AppData\\Local\\Brevanta");
    EXPECT_EQ(user_data_folder(L"D:\\Profil Bersama\\Local"), L"D:\\Profil Bersama\\Local\\Brevanta");
}

TEST(UserDataFolder, MadeOrFoundButNeverAFile) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path root =
        std::filesystem::path(temp) / (L"brevanta-folder-" + std::to_wstring(GetCurrentProcessId()));
    std::filesystem::remove_all(root);
    const std::wstring nested = (root / L"Local" / L"Brevanta").wstring();

    EXPECT_NO_THROW(brevanta::win::make_folder(nested)) << "made with the folders above it";
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_NO_THROW(brevanta::win::make_folder(nested)) << "found made";

    const std::wstring taken = (root / L"Taken" / L"Brevanta").wstring();
    std::filesystem::create_directories(root / L"Taken");
    std::ofstream(std::filesystem::path(taken)) << "not a folder";
    EXPECT_THROW(brevanta::win::make_folder(taken), brevanta::StartError) << "a file named Brevanta";
    EXPECT_THROW(brevanta::win::make_folder((root / L"Taken" / L"Brevanta" / L"below").wstring()), brevanta::StartError)
        << "below a file";
    std::filesystem::remove_all(root);
}

// Relies on the default title containing U+2014. That is one UTF-16 unit but three bytes in UTF-8
// (E2 80 94), so widening byte by byte would fail the search, and the way back must restore the
// same bytes.
TEST(Text, Utf8RoundTrip) {
    const std::string title(brevanta::AppConfig{}.title);
    const std::wstring wide = brevanta::win::utf16(title);
    EXPECT_NE(wide.find(L'\u2014'), std::wstring::npos);
    EXPECT_EQ(brevanta::win::utf8(wide), title);
}

}  // namespace
