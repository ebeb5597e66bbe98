// Loopback server for the interface's browser tests: answers every request from the embedded
// table exactly as the window does, on 127.0.0.1 only. Not part of the installed application.
//
//   brevanta-serve --port N      (N = 0 picks a free port)
//
// The first line of standard output is the base address, e.g. "http://127.0.0.1:40123/".
//
// It keeps answering whatever clients do: a failed accept (out of descriptors) is tried again
// after a pause, a connection that brings no complete request within a few seconds is dropped, and
// only requests addressed to this server by name (Host 127.0.0.1:N or localhost:N) are answered,
// so a page of another site that resolves its name to 127.0.0.1 reads nothing.

#include <charconv>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glib-unix.h>
#include <libsoup/soup.h>

#include "common/files.h"

namespace {

constexpr guint kAcceptPauseMs = 100;
constexpr guint kRequestTimeoutS = 5;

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

// The server's own names: a request for any other host reached us by a trick of name resolution.
bool is_own_host(std::string_view host, guint port) {
    const auto colon = host.rfind(':');
    if (colon == std::string_view::npos || host.substr(colon + 1) != std::to_string(port)) return false;
    const std::string name(host.substr(0, colon));
    return name == "127.0.0.1" || g_ascii_strcasecmp(name.c_str(), "localhost") == 0;
}

const char* or_empty(const char* text) { return text ? text : ""; }

struct Server;

// One accepted connection and its deadline for a complete request; lives as long as the server
// keeps the connection.
struct Connection {
    Server& server;
    GSocketConnection* stream;  // the server's
    guint16 client_port;
    guint timer = 0;
};

struct Server {
    SoupServer* soup = nullptr;
    GSocket* listening = nullptr;
    guint port = 0;
    // Keyed by the client's port: on 127.0.0.1 it tells open connections apart.
    std::map<guint16, Connection*> connections{};
};

guint16 client_port(GSocketAddress* address) {
    return G_IS_INET_SOCKET_ADDRESS(address) ? g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(address)) : 0;
}

// The server let the connection go.
void forget(gpointer data, GObject*) {
    auto* connection = static_cast<Connection*>(data);
    auto& all = connection->server.connections;
    if (auto found = all.find(connection->client_port); found != all.end() && found->second == connection)
        all.erase(found);
    if (connection->timer) g_source_remove(connection->timer);
    delete connection;
}

// No complete request in time: both ways are shut, the server sees the connection end and lets
// its descriptor go.
gboolean drop(gpointer data) {
    auto* connection = static_cast<Connection*>(data);
    connection->timer = 0;
    g_socket_shutdown(g_socket_connection_get_socket(connection->stream), TRUE, TRUE, nullptr);
    return G_SOURCE_REMOVE;
}

void arm(Connection* connection) {
    if (connection->timer) g_source_remove(connection->timer);
    connection->timer = g_timeout_add_seconds(kRequestTimeoutS, drop, connection);
}

Connection* connection_of(Server& server, SoupServerMessage* message) {
    const auto found = server.connections.find(client_port(soup_server_message_get_remote_address(message)));
    return found == server.connections.end() ? nullptr : found->second;
}

// A complete request stops the clock; the next request on the connection gets a fresh one.
void request_read(SoupServer*, SoupServerMessage* message, gpointer data) {
    if (Connection* connection = connection_of(*static_cast<Server*>(data), message)) {
        if (connection->timer) g_source_remove(connection->timer);
        connection->timer = 0;
    }
}

void request_done(SoupServer*, SoupServerMessage* message, gpointer data) {
    if (Connection* connection = connection_of(*static_cast<Server*>(data), message)) arm(connection);
}

gboolean accept_clients(GSocket*, GIOCondition, gpointer data);

void listen_for_clients(Server& server) {
    GSource* source = g_socket_create_source(server.listening, G_IO_IN, nullptr);
    g_source_set_callback(source, G_SOURCE_FUNC(accept_clients), &server, nullptr);
    g_source_attach(source, nullptr);
    g_source_unref(source);
}

gboolean accept_clients(GSocket*, GIOCondition, gpointer data) {
    auto& server = *static_cast<Server*>(data);
    for (;;) {
        g_autoptr(GError) error = nullptr;
        g_autoptr(GSocket) client = g_socket_accept(server.listening, nullptr, &error);
        if (!client) {
            if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK)) return G_SOURCE_CONTINUE;
            // Out of descriptors (or another passing failure): the client stays queued; listen
            // again once some may have been freed, rather than spin on it or stop for good.
            g_timeout_add_once(
                kAcceptPauseMs, [](gpointer s) { listen_for_clients(*static_cast<Server*>(s)); }, &server);
            return G_SOURCE_REMOVE;
        }
        g_autoptr(GSocketConnection) stream = g_socket_connection_factory_create_connection(client);
        g_autoptr(GSocketAddress) local = g_socket_get_local_address(client, nullptr);
        g_autoptr(GSocketAddress) remote = g_socket_get_remote_address(client, nullptr);
        if (!local || !remote || !soup_server_accept_iostream(server.soup, G_IO_STREAM(stream), local, remote, nullptr))
            continue;
        auto* connection = new Connection{server, stream, client_port(remote)};
        g_object_weak_ref(G_OBJECT(stream), forget, connection);
        server.connections[connection->client_port] = connection;
        arm(connection);
    }
}

void answer(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer data) {
    const auto& server = *static_cast<const Server*>(data);
    const char* host = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "Host");
    // The target may name a host of its own ("GET http://elsewhere/ HTTP/1.1"): it must be ours too.
    GUri* uri = soup_server_message_get_uri(message);
    const std::string target = std::string(or_empty(g_uri_get_host(uri))) + ":" + std::to_string(g_uri_get_port(uri));
    if (!host || !is_own_host(host, server.port) || !is_own_host(target, server.port)) {
        soup_server_message_set_status(message, host ? SOUP_STATUS_MISDIRECTED_REQUEST : SOUP_STATUS_BAD_REQUEST,
                                       nullptr);
        return;
    }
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

// A non-blocking listening socket on 127.0.0.1:port.
GSocket* listen_on_loopback(guint port, guint& bound, GError** error) {
    g_autoptr(GSocket) socket = g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, error);
    if (!socket) return nullptr;
    g_autoptr(GInetAddress) loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    g_autoptr(GSocketAddress) address = g_inet_socket_address_new(loopback, port);
    if (!g_socket_bind(socket, address, TRUE, error) || !g_socket_listen(socket, error)) return nullptr;
    g_socket_set_blocking(socket, FALSE);
    g_autoptr(GSocketAddress) local = g_socket_get_local_address(socket, error);
    if (!local) return nullptr;
    bound = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(local));
    return static_cast<GSocket*>(g_steal_pointer(&socket));
}

}  // namespace

int main(int argc, char** argv) {
    const auto port = parse_port(argc, argv);
    if (!port) {
        std::cerr << "usage: brevanta-serve --port N   (0 picks a free port)\n";
        return 2;
    }

    Server server;
    g_autoptr(GError) error = nullptr;
    g_autoptr(GSocket) listening = listen_on_loopback(*port, server.port, &error);
    if (!listening) {
        std::cerr << "brevanta-serve: " << error->message << '\n';
        return 1;
    }
    g_autoptr(SoupServer) soup = soup_server_new("server-header", "brevanta-serve", nullptr);
    server.soup = soup;
    server.listening = listening;
    soup_server_add_handler(soup, nullptr, answer, &server, nullptr);
    g_signal_connect(soup, "request-read", G_CALLBACK(request_read), &server);
    g_signal_connect(soup, "request-finished", G_CALLBACK(request_done), &server);
    g_signal_connect(soup, "request-aborted", G_CALLBACK(request_done), &server);
    listen_for_clients(server);

    std::cout << "http://127.0.0.1:" << server.port << "/" << std::endl;  // flushed: the caller waits for this line

    g_autoptr(GMainLoop) loop = g_main_loop_new(nullptr, FALSE);
    g_unix_signal_add(SIGTERM, stop, loop);
    g_unix_signal_add(SIGINT, stop, loop);
    g_main_loop_run(loop);
    return 0;
}
