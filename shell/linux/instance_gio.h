// One process owns the per-user storage folder. WebKit cannot share local storage between two
// processes: writes made in the second are dropped, and can take the first one's with them. So a
// later start asks the owning process to bring its window to the front and ends: one window works
// on the one storage.
//
// The two meet at a socket inside the storage folder itself. Only its user can create anything
// there (see make_private_folder), the same folder always gives the same socket however it is
// reached, and both sides check the other's user id besides.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brevanta {

class Instance {
public:
    // Takes the socket in `folder` (a private folder of this user), or has the process that holds
    // it present its window (then owner() is false). An owner that does not answer within
    // `patience` (it hangs, or it ended and left its socket behind) is replaced: this start becomes
    // the owner. Throws StartError when the socket cannot be made.
    static Instance claim(const std::string& folder, std::chrono::milliseconds patience);

    // Where starts on the storage `data` meet: `data` itself while this user can create entries in
    // it; else (a read-only or full disk, where the run works on a private copy anyway) a private
    // folder named after `data` under the first of `elsewhere` that takes one, so that starts on
    // the same storage still find each other. Throws StartError when there is none.
    static std::string meeting_folder(const std::string& data, const std::vector<std::string>& elsewhere);

    bool owner() const { return static_cast<bool>(server_); }

    // Owner only: from now on every later start of the same user calls `present` on the main loop
    // (requests that came meanwhile wait for it).
    void serve(std::function<void()> present);

private:
    struct Server;
    explicit Instance(std::shared_ptr<Server> server) : server_(std::move(server)) {}
    std::shared_ptr<Server> server_;
};

}  // namespace brevanta
