#include "instance_gio.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include <gio/gio.h>

#include "platform.h"

namespace brevanta {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kOpened = "ok\n";  // the owner's answer once the window is open

// An abstract address: a leading NUL, then the name (not NUL-terminated).
struct Address {
    sockaddr_un raw{};
    socklen_t length = 0;

    explicit Address(const std::string& name) {
        raw.sun_family = AF_UNIX;
        const std::size_t size = std::min(name.size(), sizeof raw.sun_path - 1);
        std::memcpy(raw.sun_path + 1, name.data(), size);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&raw); }
};

// A listening socket on the name, or -1 when another process holds it. Close-on-exec, so that the
// web processes do not keep the name after we are gone.
int take_name(const Address& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw StartError(std::string("no socket: ") + std::strerror(errno));
    if (bind(fd, address.get(), address.length) == 0 && listen(fd, 16) == 0) return fd;
    const int error = errno;
    close(fd);
    if (error == EADDRINUSE) return -1;
    throw StartError(std::string("the instance name cannot be taken: ") + std::strerror(error));
}

// True when the owner answered that it opened a window within `wait`.
bool ask_owner(const Address& address, Clock::duration wait) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    char reply[8] = {};
    ssize_t got = 0;
    if (connect(fd, address.get(), address.length) == 0) {
        pollfd ready{fd, POLLIN, 0};
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        if (poll(&ready, 1, static_cast<int>(std::max<long long>(ms, 0))) > 0) got = read(fd, reply, sizeof reply);
    }
    close(fd);
    return got == static_cast<ssize_t>(kOpened.size()) && std::string_view(reply, got) == kOpened;
}

}  // namespace

std::string instance_name(std::string_view app_id, std::string_view data_folder) {
    // FNV-1a: the same on every build, so two versions of the application find each other.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : data_folder) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(app_id) + "." + hex;
}

struct Instance::Server {
    int fd;
    GSocketService* service = nullptr;
    std::function<void()> open_window;

    explicit Server(int listening) : fd(listening) {}
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (!service) {
            close(fd);
            return;
        }
        g_socket_service_stop(service);
        g_socket_listener_close(G_SOCKET_LISTENER(service));
        g_object_unref(service);
    }

    // Only the same user's starts get a window.
    static gboolean incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
        auto& self = *static_cast<Server*>(data);
        g_autoptr(GCredentials) peer = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
        if (!peer || g_credentials_get_unix_user(peer, nullptr) != getuid()) return TRUE;
        self.open_window();
        GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
        g_output_stream_write_all(out, kOpened.data(), kOpened.size(), nullptr, nullptr, nullptr);
        return TRUE;
    }
};

Instance Instance::claim(const std::string& name, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    const Address address(name);
    for (;;) {
        if (const int fd = take_name(address); fd >= 0) return Instance(std::make_shared<Server>(fd));
        if (ask_owner(address, deadline - Clock::now())) return Instance(nullptr);
        if (Clock::now() >= deadline) throw StartError("another instance holds the storage folder and does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void Instance::serve(std::function<void()> open_window) {
    Server& server = *server_;
    server.open_window = std::move(open_window);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GSocket) socket = g_socket_new_from_fd(server.fd, &error);
    if (!socket) throw StartError(error->message);
    server.service = g_socket_service_new();  // owns the socket from here on
    if (!g_socket_listener_add_socket(G_SOCKET_LISTENER(server.service), socket, nullptr, &error))
        throw StartError(error->message);
    g_signal_connect(server.service, "incoming", G_CALLBACK(Server::incoming), &server);
    g_socket_service_start(server.service);
}

}  // namespace brevanta
