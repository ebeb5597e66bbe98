#include "common/files.h"

#include <algorithm>
#include <array>

#include <brotli/decode.h>

namespace brevanta {

namespace {

struct Kind {
    std::string_view suffix;
    std::string_view content_type;
};

constexpr std::array kKinds{
    Kind{".html", "text/html; charset=utf-8"},
    Kind{".css", "text/css; charset=utf-8"},
    Kind{".js", "text/javascript; charset=utf-8"},
    Kind{".woff2", "font/woff2"},
};

constexpr std::string_view kPlainText = "text/plain; charset=utf-8";

Reply plain(int status, std::string_view text) {
    return {status, kPlainText, std::string(text), {{"Content-Type", kPlainText}}};
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Addresses carry paths percent-encoded; the table holds them as plain file names. Web views and
// HTTP servers differ in which escapes they resolve before us, so resolve them all here.
std::optional<std::string> percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

const EmbeddedFile* find(FileTable table, std::string_view path) {
    auto it = std::lower_bound(table.begin(), table.end(), path,
                               [](const EmbeddedFile& file, std::string_view p) { return file.path < p; });
    return it != table.end() && it->path == path ? &*it : nullptr;
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
    std::string out(file.size, '\0');
    size_t decoded = out.size();
    auto result = BrotliDecoderDecompress(file.brotli.size(), file.brotli.data(), &decoded,
                                          reinterpret_cast<uint8_t*>(out.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != file.size) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string_view> content_type_for(std::string_view path) {
    for (const Kind& kind : kKinds)
        if (path.ends_with(kind.suffix)) return kind.content_type;
    return std::nullopt;
}

Reply respond(FileTable table, std::string_view address_path) {
    const auto path = percent_decode(address_path);
    const EmbeddedFile* file = path ? find(table, *path == "/" ? "/index.html" : *path) : nullptr;
    const auto type = file ? content_type_for(file->path) : std::nullopt;
    if (!type) return plain(404, "tidak ditemukan\n");

    auto body = decompress(*file);
    if (!body) return plain(500, "berkas tertanam rusak\n");

    Reply reply{200, *type, std::move(*body), {{"Content-Type", *type}}};
    if (file->path.ends_with(".html")) reply.headers.emplace_back("Content-Security-Policy", kContentSecurityPolicy);
    return reply;
}

}  // namespace brevanta
