// The embedded tables against the files on disk, and the answers respond() gives.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/files.h"

namespace brevanta {
FileTable fixture_files();  // generated from test/shell/fixtures
}

namespace {

using brevanta::FileTable;
using brevanta::Reply;
using brevanta::respond;
namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the table must hold, worked out from the folders on disk: the .html, .css, .js and .woff2
// files directly inside web/ (served at the root), core/, svg/ and calcs/, and every one under
// app/ and its subfolders (served as /app/<folder>/<file>).
std::map<std::string, fs::path> expected_files(const fs::path& root) {
    std::map<std::string, fs::path> files;
    const auto take = [&](const std::string& dir, const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || name.starts_with('.')) return;
        if (ext != ".html" && ext != ".css" && ext != ".js" && ext != ".woff2") return;
        const std::string inside = entry.path().lexically_relative(root / dir).generic_string();
        if (inside.starts_with('.') || inside.find("/.") != std::string::npos) return;
        files[dir == "web" ? "/" + name : "/" + dir + "/" + inside] = entry.path();
    };
    for (std::string dir : {"web", "core", "svg", "app", "calcs"}) {
        if (!fs::is_directory(root / dir)) continue;
        if (dir == "app") {
            for (const auto& entry : fs::recursive_directory_iterator(root / dir)) take(dir, entry);
        } else {
            for (const auto& entry : fs::directory_iterator(root / dir)) take(dir, entry);
        }
    }
    return files;
}

std::vector<std::string> paths_of(FileTable table) {
    std::vector<std::string> paths;
    for (const auto& file : table) paths.emplace_back(file.path);
    return paths;
}

const std::string_view* header(const Reply& reply, std::string_view name) {
    for (const auto& [key, value] : reply.headers)
        if (key == name) return &value;
    return nullptr;
}

void expect_same_as_disk(FileTable table, const fs::path& root) {
    const auto expected = expected_files(root);
    std::vector<std::string> want;
    for (const auto& [path, source] : expected) want.push_back(path);
    EXPECT_EQ(paths_of(table), want) << "table is not the sorted list of files under " << root;

    for (const auto& [path, source] : expected) {
        const Reply reply = respond(table, path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_TRUE(reply.body == read_file(source)) << path << " differs from " << source;
    }
}

TEST(EmbeddedTable, InterfaceFilesAreExactlyTheSourceFiles) {
    expect_same_as_disk(brevanta::interface_files(), BREVANTA_UI_ROOT);
}

TEST(EmbeddedTable, FixtureFilesAreExactlyTheSourceFiles) {
    expect_same_as_disk(brevanta::fixture_files(), BREVANTA_FIXTURE_ROOT);
}

// Spelt out once, so a mistake shared by the build and expected_files() still shows:
// notes.txt is not an interface file, svg/ does not exist, core/empty.js has no bytes.
TEST(EmbeddedTable, FixtureTableListsItsFiveInterfaceFiles) {
    EXPECT_EQ(paths_of(brevanta::fixture_files()),
              (std::vector<std::string>{"/app/app.js", "/calcs/sample.js", "/core/empty.js", "/index.html",
                                        "/style.css"}));
    const Reply empty = respond(brevanta::fixture_files(), "/core/empty.js");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
}

TEST(Respond, ContentTypeFollowsTheKindOfFile) {
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/", "text/html; charset=utf-8"},
        {"/style.css", "text/css; charset=utf-8"},
        {"/app/app.js", "text/javascript; charset=utf-8"},
        {"/calcs/sample.js", "text/javascript; charset=utf-8"},
    };
    for (const auto& c : cases) {
        const Reply reply = respond(brevanta::fixture_files(), c.path);
        EXPECT_EQ(reply.status, 200) << c.path;
        EXPECT_EQ(reply.content_type, c.type) << c.path;
        ASSERT_NE(header(reply, "Content-Type"), nullptr) << c.path;
        EXPECT_EQ(*header(reply, "Content-Type"), c.type) << c.path;
    }
}

TEST(Respond, RootAndEscapedNamesServeTheirFiles) {
    const fs::path web = fs::path(BREVANTA_FIXTURE_ROOT) / "web";
    const struct {
        const char* path;
        fs::path file;
    } cases[] = {
        {"/", web / "index.html"},
        {"/%69ndex.html", web / "index.html"},
        {"/index%2Ehtml", web / "index.html"},
        {"/index%2ehtml", web / "index.html"},
        {"%2Fstyle.css", web / "style.css"},
    };
    for (const auto& c : cases) {
        const Reply reply = respond(brevanta::fixture_files(), c.path);
        EXPECT_EQ(reply.status, 200) << c.path;
        EXPECT_TRUE(reply.body == read_file(c.file)) << c.path;
    }
}

TEST(Respond, PolicyHeaderOnlyOnTheHtmlPage) {
    const std::string_view policy =
        "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";
    for (const char* path : {"/index.html", "/"}) {
        const Reply page = respond(brevanta::fixture_files(), path);
        ASSERT_NE(header(page, "Content-Security-Policy"), nullptr) << path;
        EXPECT_EQ(*header(page, "Content-Security-Policy"), policy) << path;
    }
    for (const char* path : {"/style.css", "/app/app.js", "/core/empty.js", "/missing.html"})
        EXPECT_EQ(header(respond(brevanta::fixture_files(), path), "Content-Security-Policy"), nullptr) << path;
}

TEST(Respond, AnythingNotInTheTableIsNotFound) {
    using namespace std::string_view_literals;
    const std::string_view paths[] = {
        "",    // no path at all
        "//",  // the root, doubled
        "//index.html",
        "/index.html?x=1",  // the query belongs to the address, not the path
        "/index.html#top",
        "/../index.html",  // no path arithmetic: only exact keys
        "/app/../index.html",
        "/./index.html",
        "/index.html/",
        "/INDEX.HTML",      // keys are case-sensitive
        "index.html",       // relative
        "/web/index.html",  // web/ is served at the root, not under its name
        "/notes.txt",       // beside the page on disk, but not an interface file
        "/web/notes.txt",
        "/app",  // folders are not files
        "/app/",
        "/svg/svg.js",  // the folder is missing in the fixture
        "/index.htm",
        "/index.html\0"sv,  // embedded NUL
        "/index.html%00",
        "/%2569ndex.html",  // escapes are resolved once, not twice
        "/index.html%",     // broken escapes
        "/index.html%2",
        "/%zzindex.html",
        "/app%2F..%2Findex.html",
    };
    for (std::string_view path : paths) {
        const Reply reply = respond(brevanta::fixture_files(), path);
        EXPECT_EQ(reply.status, 404) << '"' << path << '"';
        EXPECT_EQ(reply.content_type, "text/plain; charset=utf-8") << path;
    }
}

TEST(Respond, EmptyTableAnswersNotFound) {
    EXPECT_EQ(respond(FileTable{}, "/").status, 404);
    EXPECT_EQ(respond(FileTable{}, "/index.html").status, 404);
}

// A damaged entry must fail loudly, never serve a truncated or padded file.
TEST(Respond, DamagedEntryIsAServerError) {
    const brevanta::EmbeddedFile good =
        *std::find_if(brevanta::fixture_files().begin(), brevanta::fixture_files().end(),
                      [](const auto& file) { return file.path == "/calcs/sample.js"; });
    const unsigned char garbage[] = {0xff, 0xfe, 0xfd, 0x00, 0x13};
    const brevanta::EmbeddedFile damaged[] = {
        {"/a.js", garbage, 40},                                           // not a Brotli stream
        {"/b.js", good.brotli, good.size + 1},                            // expands to fewer bytes than recorded
        {"/c.js", good.brotli, good.size - 1},                            // expands to more bytes than recorded
        {"/d.js", good.brotli.first(good.brotli.size() / 2), good.size},  // cut short
    };
    for (const auto& file : damaged) {
        const Reply reply = respond(FileTable(&file, 1), file.path);
        EXPECT_EQ(reply.status, 500) << file.path;
        EXPECT_EQ(header(reply, "Content-Security-Policy"), nullptr) << file.path;
    }
}

TEST(ContentTypeFor, OnlyPagesStyleSheetsScriptsAndFonts) {
    EXPECT_EQ(brevanta::content_type_for("/x.html"), "text/html; charset=utf-8");
    EXPECT_EQ(brevanta::content_type_for("/report-sans.woff2"), "font/woff2");
    EXPECT_EQ(brevanta::content_type_for("/x.css"), "text/css; charset=utf-8");
    EXPECT_EQ(brevanta::content_type_for("/x.js"), "text/javascript; charset=utf-8");
    for (const char* path :
         {"/x.txt", "/x.json", "/x.mjs", "/x.htm", "/x.js.map", "/xjs", "/x.JS", "/x.woff", "/x.ttf", ""})
        EXPECT_FALSE(brevanta::content_type_for(path).has_value()) << path;
}

}  // namespace
