// brevanta-serve over a real loopback socket: it must answer exactly as respond() does.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files.h"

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

// The server process, stopped when the test suite ends.
class Server {
public:
    explicit Server(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), BREVANTA_SERVE);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, BREVANTA_SERVE, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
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

// One HTTP/1.1 exchange on a fresh connection, read to the end.
Response fetch(int port, const std::string& method, const std::string& target) {
    Response response;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return response;
    }
    const std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n";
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

class ServeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new Server({"--port", "0"});
        base_ = server_->first_line();
        std::smatch match;
        if (std::regex_match(base_, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) port_ = std::stoi(match[1]);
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

TEST(ServeArguments, BadPortIsAUsageError) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {"--port"}, {"--port", "x"}, {"--port", "65536"}, {"--port", "-1"}, {"--port", "80x"},
             {"--port", ""}, {"--prot", "0"}, {"--port", "0", "extra"}}) {
        Server server(args);
        EXPECT_EQ(server.first_line(), "");
        EXPECT_EQ(server.exit_status(), 2) << (args.empty() ? "(none)" : args.back());
    }
}

}  // namespace
