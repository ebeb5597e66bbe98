// The embedded interface files and the rules for answering a request for one of them.
// The window and the loopback test server both answer through respond(), so they serve
// the same bytes with the same headers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevanta {

// One interface file as the build stored it.
struct EmbeddedFile {
    std::string_view path;                  // from the web root, e.g. "/calcs/beton.js"
    std::span<const unsigned char> brotli;  // the file, Brotli-compressed
    std::size_t size;                       // its size once decompressed
};

// Sorted by path, no duplicates.
using FileTable = std::span<const EmbeddedFile>;

// The interface files of this build (generated from web/, core/, svg/, app/ and calcs/).
FileTable interface_files();

inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'";

using Header = std::pair<std::string_view, std::string_view>;

struct Reply {
    int status = 404;
    std::string_view content_type;
    std::string body;
    std::vector<Header> headers;  // every header to send, Content-Type first
};

// The content type served for a file of this name, or nothing for a kind that is never embedded.
std::optional<std::string_view> content_type_for(std::string_view path);

// Answers a request for `address_path`, the path part of the address (query already split
// off, percent-escapes not yet resolved). "/" means the start page. Anything not in the table
// is not found; nothing is read from disk.
Reply respond(FileTable table, std::string_view address_path);

}  // namespace brevanta
