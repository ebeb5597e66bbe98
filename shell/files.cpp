#include "files.h"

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
};

constexpr std::string_view kPlainText = "text/plain; charset=utf-8";

// The reply owns its body but only views its content type and headers, so those must point at text
// that outlives it, as these constants do.
Reply plain(int status, std::string_view text) {
    return {status, kPlainText, std::string(text), {{"Content-Type", kPlainText}}};
}

const EmbeddedFile* find(FileTable table, std::string_view path) {
    auto it = std::lower_bound(table.begin(), table.end(), path,
                               [](const EmbeddedFile& file, std::string_view p) { return file.path < p; });
    // The search stops at the first entry not below `path`, which may be a later name, hence the
    // equality test.
    return it != table.end() && it->path == path ? &*it : nullptr;
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
    std::string out(file.size, '\0');
    size_t decoded = out.size();
    auto result = BrotliDecoderDecompress(file.brotli.size(), file.brotli.data(), &decoded,
                                          reinterpret_cast<uint8_t*>(out.data()));
    // Success alone is not enough: data shorter than the recorded size would leave trailing zero
    // bytes in the body.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != file.size) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string_view> content_type_for(std::string_view path) {
    for (const Kind& kind : kKinds)
        if (path.ends_with(kind.suffix)) return kind.content_type;
    return std::nullopt;
}

Reply respond(FileTable table, std::string_view path) {
    if (path == "/") path = "/index.html";
    const EmbeddedFile* file = find(table, path);
    auto type = file ? content_type_for(file->path) : std::nullopt;
    if (!type) return plain(404, "tidak ditemukan\n");

    auto body = decompress(*file);
    if (!body) return plain(500, "berkas tertanam rusak\n");

    Reply reply{200, *type, std::move(*body), {{"Content-Type", *type}}};
    if (path.ends_with(".html")) reply.headers.emplace_back("Content-Security-Policy", kContentSecurityPolicy);
    return reply;
}

}  // namespace brevanta
