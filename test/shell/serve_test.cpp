// brevanta-serve over a real loopback socket: it must answer exactly as respond() does.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/files.h"

extern char** environ;

namespace {

struct Response {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    const std::string* header(const std::string& name) const {
        for (const auto& [key, value] : headers)
            if (strcasecmp(key.c_str(), name.c_str()) == 0) return &value;
        return nullptr;
    }
};

// The server process, stopped when the test suite ends. `open_files` limits the descriptors it
// may hold, as `ulimit -n` would.
class Server {
public:
    explicit Server(std::vector<std::string> args, std::optional<rlim_t> open_files = std::nullopt) {
        int out[2];
        if (pipe(out) != 0) return;
        args.insert(args.begin(), BREVANTA_SERVE);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {  // only calls that are safe between fork and exec
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const rlimit limit{open_files.value_or(0), open_files.value_or(0)};
            if (open_files && setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(127);
            execve(BREVANTA_SERVE, argv.data(), environ);
            _exit(127);
        }
        close(out[1]);
        stdout_ = out[0];
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (stdout_ >= 0) close(stdout_);
    }

    // The first line of standard output, or "" after 10 s or at end of output.
    std::string first_line() {
        std::string line;
        char c;
        for (;;) {
            pollfd fd{stdout_, POLLIN, 0};
            if (poll(&fd, 1, 10000) <= 0 || read(stdout_, &c, 1) != 1) return "";
            if (c == '\n') return line;
            line += c;
        }
    }

    // Exit status once the process ends by itself (-1 when it is still running after 10 s).
    int exit_status() {
        for (int i = 0; i < 1000; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(10000);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    bool exited_ = false;
};

// A connection to the server on 127.0.0.1, or -1. Connecting, and reads on it, give up after `wait`.
int connect_to(int port, std::chrono::seconds wait = std::chrono::seconds(10)) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval limit{static_cast<time_t>(wait.count()), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends `request` as it is on a fresh connection and reads the answer to the end (status 0 when
// none came within 10 s).
Response round_trip(int port, const std::string& request) {
    Response response;
    const int fd = connect_to(port);
    if (fd < 0) return response;
    (void)!write(fd, request.data(), request.size());
    std::string raw;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) raw.append(buffer, static_cast<size_t>(n));
    close(fd);

    const auto head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos || raw.size() < 12) return response;
    response.status = std::stoi(raw.substr(9, 3));
    response.body = raw.substr(head_end + 4);
    std::size_t pos = raw.find("\r\n") + 2;
    while (pos < head_end) {
        const auto end = raw.find("\r\n", pos);
        const std::string line = raw.substr(pos, end - pos);
        const auto colon = line.find(':');
        response.headers.emplace_back(line.substr(0, colon), line.substr(line.find_first_not_of(' ', colon + 1)));
        pos = end + 2;
    }
    return response;
}

// One HTTP/1.1 exchange on a fresh connection, read to the end.
Response fetch(int port, const std::string& method, const std::string& target) {
    return round_trip(port, method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n");
}

int port_of(const std::string& base) {
    std::smatch match;
    return std::regex_match(base, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)")) ? std::stoi(match[1]) : 0;
}

class ServeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new Server({"--port", "0"});
        base_ = server_->first_line();
        port_ = port_of(base_);
    }
    static void TearDownTestSuite() { delete server_; }

    static inline Server* server_ = nullptr;
    static inline std::string base_;
    static inline int port_ = 0;
};

TEST_F(ServeTest, PrintsItsLoopbackAddressFirst) {
    EXPECT_TRUE(std::regex_match(base_, std::regex(R"(http://127\.0\.0\.1:[1-9]\d*/)"))) << base_;
}

// Whatever the table holds (the page may still be missing), the server's answer is respond()'s.
TEST_F(ServeTest, AnswersEveryPathAsTheWindowDoes) {
    ASSERT_NE(port_, 0);
    std::vector<std::pair<std::string, std::string>> cases = {
        // request target, the path the window would ask for
        {"/", "/"},
        {"/index.html", "/index.html"},
        {"/index.html?v=2", "/index.html"},
        {"/style.css", "/style.css"},
        {"/nowhere.js", "/nowhere.js"},
        {"/app/../index.html", "/index.html"},  // dot segments go with URL parsing, as in the web view
        {"//index.html", "//index.html"},
        {"/%69ndex.html", "/%69ndex.html"},  // percent-encoding stays, as in the web view
    };
    for (const auto& file : brevanta::interface_files()) cases.emplace_back(file.path, file.path);

    for (const auto& [target, path] : cases) {
        const brevanta::Reply want = brevanta::respond(brevanta::interface_files(), path);
        const Response got = fetch(port_, "GET", target);
        EXPECT_EQ(got.status, want.status) << target;
        EXPECT_TRUE(got.body == want.body) << target;
        for (const auto& [name, value] : want.headers) {
            ASSERT_NE(got.header(std::string(name)), nullptr) << target << " lacks " << name;
            EXPECT_EQ(*got.header(std::string(name)), value) << target;
        }
        if (!std::any_of(want.headers.begin(), want.headers.end(),
                         [](const auto& h) { return h.first == "Content-Security-Policy"; })) {
            EXPECT_EQ(got.header("Content-Security-Policy"), nullptr) << target;
        }
    }
}

TEST_F(ServeTest, HeadHasNoBodyAndOtherMethodsAreRefused) {
    ASSERT_NE(port_, 0);
    const brevanta::Reply want = brevanta::respond(brevanta::interface_files(), "/");
    const Response head = fetch(port_, "HEAD", "/");
    EXPECT_EQ(head.status, want.status);
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(fetch(port_, "POST", "/index.html").status, 405);
    EXPECT_EQ(fetch(port_, "DELETE", "/index.html").status, 405);
}

// Only requests addressed to the server by its own name are answered: a site whose name resolves to
// 127.0.0.1 must not read the files through a visitor's browser.
TEST_F(ServeTest, AnswersOnlyRequestsForItsOwnName) {
    ASSERT_NE(port_, 0);
    const std::string port = std::to_string(port_);
    const std::vector<std::pair<std::string, bool>> cases = {
        // Host header (empty: none), answered
        {"127.0.0.1:" + port, true},
        {"localhost:" + port, true},
        {"LocalHost:" + port, true},
        {"elsewhere.example:" + port, false},
        {"127.0.0.1.elsewhere.example:" + port, false},
        {"localhost.elsewhere.example:" + port, false},
        {"127.0.0.2:" + port, false},
        {"127.0.0.1", false},
        {"localhost", false},
        {"127.0.0.1:" + std::to_string(port_ == 1 ? 2 : 1), false},
        {"127.0.0.1:" + port + "0", false},
        {"", false},
    };
    const brevanta::Reply page = brevanta::respond(brevanta::interface_files(), "/index.html");
    for (const auto& [host, answered] : cases) {
        const std::string header = host.empty() ? "" : "Host: " + host + "\r\n";
        const Response got = round_trip(port_, "GET /index.html HTTP/1.1\r\n" + header + "Connection: close\r\n\r\n");
        if (answered) {
            EXPECT_EQ(got.status, page.status) << "Host: " << host;
            EXPECT_TRUE(got.body == page.body) << "Host: " << host;
        } else {
            EXPECT_TRUE(got.status == 400 || got.status == 421) << "Host: " << host << " got " << got.status;
            EXPECT_TRUE(got.body.empty() || got.body != page.body) << "Host: " << host;
        }
    }
    // A target that names another host is refused even under our own Host header.
    const Response absolute =
        round_trip(port_, "GET http://elsewhere.example:" + port + "/index.html HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                              "\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(absolute.status, 421);
}

// A client that connects and then sends nothing, or half a request, is let go of.
TEST_F(ServeTest, DropsAClientThatSendsNoCompleteRequest) {
    ASSERT_NE(port_, 0);
    const std::vector<std::string> sent = {"", "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1"};
    std::vector<int> clients;
    for (const auto& part : sent) {
        clients.push_back(connect_to(port_, std::chrono::seconds(20)));
        ASSERT_GE(clients.back(), 0);
        (void)!write(clients.back(), part.data(), part.size());
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        char byte;
        EXPECT_EQ(read(clients[i], &byte, 1), 0) << "the server closes the connection (\"" << sent[i] << "\")";
        close(clients[i]);
    }
}

// Run out of descriptors once (more clients than it may hold, none finishing its request), then
// freed again: the server accepts and answers as before.
TEST(ServeUnderLoad, AnswersAgainAfterRunningOutOfDescriptors) {
    Server server({"--port", "0"}, 64);
    const int port = port_of(server.first_line());
    ASSERT_NE(port, 0);
    std::vector<int> clients;
    for (int i = 0; i < 100; ++i) {
        // Once the queue is full a connection may not even be made; the client gives up soon.
        const int fd = connect_to(port, std::chrono::seconds(1));
        if (fd < 0) continue;
        const std::string half = "GET /index.html HTTP/1.1\r\nHost: 127.0";
        (void)!write(fd, half.data(), half.size());
        clients.push_back(fd);
    }
    usleep(500000);  // the server takes what it can and runs out
    for (const int fd : clients) close(fd);
    const Response after = fetch(port, "GET", "/index.html");
    EXPECT_EQ(after.status, brevanta::respond(brevanta::interface_files(), "/index.html").status);
    EXPECT_TRUE(after.body == brevanta::respond(brevanta::interface_files(), "/index.html").body);
}

TEST(ServeArguments, BadPortIsAUsageError) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{{},
                                                                               {"--port"},
                                                                               {"--port", "x"},
                                                                               {"--port", "65536"},
                                                                               {"--port", "-1"},
                                                                               {"--port", "80x"},
                                                                               {"--port", ""},
                                                                               {"--prot", "0"},
                                                                               {"--port", "0", "extra"}}) {
        Server server(args);
        EXPECT_EQ(server.first_line(), "");
        EXPECT_EQ(server.exit_status(), 2) << (args.empty() ? "(none)" : args.back());
    }
}

}  // namespace
