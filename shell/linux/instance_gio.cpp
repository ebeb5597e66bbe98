#include "linux/instance_gio.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <thread>

#include <gio/gio.h>

#include "linux/descriptor.h"
#include "common/instance.h"
#include "common/name_hash.h"
#include "common/platform.h"

namespace brevanta::gio {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kPresented = "ok\n";  // the owner's answer once its window is in front
constexpr const char* kSocketName = "instance.sock";
// Held while a start decides who owns the folder (never while it waits for an answer), so that
// two starts cannot both clear a socket nobody listens on, or one clear the socket the other just made.
constexpr const char* kLockName = "instance.lock";
constexpr auto kPause = 20ms;  // between two tries at a lock another start holds

StartError failure(const std::string& what) { return StartError(what + ": " + std::strerror(errno)); }

// The socket's address: its path, or where that is too long for an address, the same entry
// reached through this process's handle on the folder.
struct Address {
    sockaddr_un raw{};
    socklen_t length = 0;

    Address(const std::string& folder, int folder_fd) {
        std::string path = folder + "/" + kSocketName;
        if (path.size() >= sizeof raw.sun_path) path = "/proc/self/fd/" + std::to_string(folder_fd) + "/" + kSocketName;
        raw.sun_family = AF_UNIX;
        std::memcpy(raw.sun_path, path.c_str(), path.size() + 1);
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&raw); }
};

Descriptor lock_claims(int folder_fd, Clock::time_point deadline) {
    Descriptor lock(openat(folder_fd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!lock) throw failure("the instance lock cannot be opened");
    while (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) throw failure("the instance lock cannot be taken");
        if (Clock::now() >= deadline) throw StartError("another start holds the instance lock and does not go on");
        std::this_thread::sleep_for(kPause);
    }
    return lock;
}

// A listening socket at the address, or none when the entry is taken. Close-on-exec, so that the
// web processes do not keep it after we are gone.
Descriptor take_socket(const Address& address) {
    Descriptor socket_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket_fd) throw failure("no socket");
    if (bind(socket_fd.get(), address.get(), address.length) == 0) {
        if (listen(socket_fd.get(), 16) != 0) throw failure("the instance socket cannot listen");
        return socket_fd;
    }
    if (errno != EADDRINUSE) throw failure("the instance socket cannot be made");
    return {};
}

// Who answered at the address: nobody (nothing listens, or not as this user), an owner too busy
// to queue another request, or this user's owner, connected.
struct Owner {
    enum { none, busy, connected } state = none;
    Descriptor connection{};
};

Owner find_owner(const Address& address) {
    Owner owner;
    owner.connection = Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!owner.connection) throw failure("no socket");
    if (connect(owner.connection.get(), address.get(), address.length) != 0) {
        owner.state = errno == EAGAIN ? Owner::busy : Owner::none;
        return owner;
    }
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(owner.connection.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != geteuid())
        return owner;
    owner.state = Owner::connected;
    return owner;
}

// True when the owner answered that its window is in front, before `deadline`.
bool presented(int connection, Clock::time_point deadline) {
    std::string reply;
    char buffer[8];
    while (reply.size() < kPresented.size()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{connection, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
        const ssize_t got = read(connection, buffer, sizeof buffer);
        if (got <= 0) return false;  // it ended, or dropped the request
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    return reply == kPresented;
}

// Removes what is at the socket's entry. The folder is this user's alone, so whatever stands
// there is a socket nobody answers on (or an entry no start of ours made).
void clear_entry(int folder_fd) {
    if (unlinkat(folder_fd, kSocketName, 0) != 0 && errno != ENOENT)
        throw failure(std::string("cannot remove ") + kSocketName + " from the storage folder");
}

// Makes or finds `folder` as this user's own, without following a link: what stands at the name
// is checked through the handle that opened it, and only a folder of this user is tightened.
// False when the name is taken by anything else (another user's folder or file, a link).
bool own_folder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return false;
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || info.st_uid != geteuid()) return false;
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 || fchmod(fd.get(), 0700) == 0;
}

}  // namespace

struct Instance::Server {
    Descriptor listening;
    GSocketService* service = nullptr;
    std::function<void()> present;

    explicit Server(Descriptor fd) : listening(std::move(fd)) {}
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    // The socket's entry stays: a later start finds nobody listening there and takes it.
    ~Server() {
        if (!service) return;
        g_socket_service_stop(service);
        g_socket_listener_close(G_SOCKET_LISTENER(service));
        g_object_unref(service);
    }

    // Only the same user's starts bring the window forward.
    static gboolean incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
        auto& self = *static_cast<Server*>(data);
        g_autoptr(GCredentials) peer = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
        if (!peer || g_credentials_get_unix_user(peer, nullptr) != geteuid()) return TRUE;
        self.present();
        GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
        g_output_stream_write_all(out, kPresented.data(), kPresented.size(), nullptr, nullptr, nullptr);
        return TRUE;
    }
};

std::string Instance::meeting_folder(const std::string& data, const std::vector<std::string>& elsewhere) {
    const Descriptor folder_fd(open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd && Descriptor(openat(folder_fd.get(), kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)))
        return data;
    // Named after the storage path: the same name for every start on it.
    const std::string name = "brevanta-meet-" + name_hash_hex(name_hash(data));
    for (const std::string& base : elsewhere)
        if (own_folder(base + "/" + name)) return base + "/" + name;
    // Another local user holds that name everywhere: this start meets no other, in a new folder of
    // its own. Nothing it stores is kept anyway (the storage takes no entries, so the run is on a
    // private copy), so two such starts cannot harm each other's data.
    for (const std::string& base : elsewhere) {
        std::string folder = base + "/" + name + "-XXXXXX";
        if (mkdtemp(folder.data())) return folder;
    }
    throw StartError(std::string("no place to meet other starts: ") + std::strerror(errno));
}

Instance Instance::claim(const std::string& folder, std::chrono::milliseconds patience) {
    const Descriptor folder_fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_fd) throw failure("the storage folder cannot be opened");
    const Address address(folder, folder_fd.get());
    std::shared_ptr<Server> server;
    const bool owns = claim_or_hand_over(patience, [&](Clock::time_point answer_by) {
        for (;;) {
            Descriptor lock = lock_claims(folder_fd.get(), Clock::now() + patience);
            if (Descriptor listening = take_socket(address)) {
                server = std::make_shared<Server>(std::move(listening));
                return ClaimTry::owned;
            }
            Owner owner = find_owner(address);
            if (owner.state == Owner::none) {
                clear_entry(folder_fd.get());  // nobody listens there: the socket is free to take
                continue;
            }
            lock.reset();
            return owner.state == Owner::connected && presented(owner.connection.get(), answer_by)
                       ? ClaimTry::presented
                       : ClaimTry::unanswered;
        }
    });
    return Instance(owns ? std::move(server) : nullptr);
}

void Instance::serve(std::function<void()> present) {
    Server& server = *server_;
    server.present = std::move(present);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GSocket) socket = g_socket_new_from_fd(server.listening.get(), &error);
    if (!socket) throw StartError(error->message);
    server.listening.release();  // the socket owns it now, and the service the socket
    server.service = g_socket_service_new();
    if (!g_socket_listener_add_socket(G_SOCKET_LISTENER(server.service), socket, nullptr, &error))
        throw StartError(error->message);
    g_signal_connect(server.service, "incoming", G_CALLBACK(Server::incoming), &server);
    g_socket_service_start(server.service);
}

}  // namespace brevanta::gio
