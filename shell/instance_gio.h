// One process owns the per-user storage folder. WebKit cannot share local storage between two
// processes: writes made in the second are dropped, and can take the first one's with them. So a
// later start asks the owning process to open its window and ends, and every window works on the
// one storage.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brevanta {

// The name the owner of `data_folder` is found by: an abstract socket name, so nothing is left on
// disk and a crashed owner frees it at once. The same folder always gives the same name.
std::string instance_name(std::string_view app_id, std::string_view data_folder);

class Instance {
public:
    // Takes `name`, or has its owner open a window (then owner() is false). While the name is held
    // by a process that does not answer (it is starting or ending), tries again until `patience`
    // has passed, then throws StartError.
    static Instance claim(const std::string& name, std::chrono::milliseconds patience);

    bool owner() const { return static_cast<bool>(server_); }

    // Owner only: from now on every later start of the same user calls `open_window` on the main
    // loop (requests that came meanwhile wait for it).
    void serve(std::function<void()> open_window);

private:
    struct Server;
    explicit Instance(std::shared_ptr<Server> server) : server_(std::move(server)) {}
    std::shared_ptr<Server> server_;
};

}  // namespace brevanta
