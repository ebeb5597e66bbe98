// Loopback server for the interface's browser tests: answers every request from the embedded
// table exactly as the window does, on 127.0.0.1 only. Not part of the installed application.
//
//   brevanta-serve --port N      (N = 0 picks a free port)
//
// The first line of standard output is the base address, e.g. "http://127.0.0.1:40123/".

#include <charconv>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <glib-unix.h>
#include <libsoup/soup.h>

#include "files.h"

namespace {

std::optional<guint> parse_port(int argc, char** argv) {
    std::string_view value;
    if (argc == 3 && std::string_view(argv[1]) == "--port")
        value = argv[2];
    else if (argc == 2 && std::string_view(argv[1]).starts_with("--port="))
        value = std::string_view(argv[1]).substr(7);
    else
        return std::nullopt;
    unsigned port = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
    if (error != std::errc() || end != value.data() + value.size() || value.empty() || port > 65535)
        return std::nullopt;
    return port;
}

void answer(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer) {
    const std::string_view method = soup_server_message_get_method(message);
    if (method != "GET" && method != "HEAD") {
        soup_server_message_set_status(message, SOUP_STATUS_METHOD_NOT_ALLOWED, nullptr);
        return;
    }
    const brevanta::Reply reply = brevanta::respond(brevanta::interface_files(), path);
    soup_server_message_set_status(message, reply.status, nullptr);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : reply.headers)
        soup_message_headers_replace(headers, std::string(name).c_str(), std::string(value).c_str());
    soup_server_message_set_response(message, std::string(reply.content_type).c_str(), SOUP_MEMORY_COPY,
                                     reply.body.data(), reply.body.size());
}

gboolean stop(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    const auto port = parse_port(argc, argv);
    if (!port) {
        std::cerr << "usage: brevanta-serve --port N   (0 picks a free port)\n";
        return 2;
    }

    g_autoptr(SoupServer) server = soup_server_new("server-header", "brevanta-serve", nullptr);
    soup_server_add_handler(server, nullptr, answer, nullptr, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!soup_server_listen_local(server, *port, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
        std::cerr << "brevanta-serve: " << error->message << '\n';
        return 1;
    }

    g_autoslist(GUri) uris = soup_server_get_uris(server);
    g_autofree char* base = g_uri_to_string(static_cast<GUri*>(uris->data));
    std::cout << base << std::endl;  // flushed: the caller waits for this line

    g_autoptr(GMainLoop) loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGTERM, stop, loop);
    g_unix_signal_add(SIGINT, stop, loop);
    g_main_loop_run(loop);
    return 0;
}
