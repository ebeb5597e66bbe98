// The Linux side of the one-window rule (common/instance.h): starts meet at a socket inside the
// storage folder itself. Only its user can create anything there (see make_private_folder), the
// same folder always gives the same socket however it is reached, and both sides check the other's
// user id besides.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/instance.h"

namespace brevanta::gio {

class Instance final : public brevanta::Instance {
public:
    // Takes the socket in `folder` (a private folder of this user), or has the process that holds
    // it present its window (then owner() is false). A socket nobody listens on (its owner ended)
    // is taken at once; an owner that listens but does not answer within `patience` is left alone
    // (common/instance.h) and this throws StartError, as it does when the socket cannot be made.
    static Instance claim(const std::string& folder, std::chrono::milliseconds patience);

    // Where starts on the storage `data` meet: `data` itself while this user can create entries in
    // it; else (a read-only or full disk, where the run works on a private copy anyway) a private
    // folder named after `data` under the first of `elsewhere` that takes one, so that starts on
    // the same storage still find each other. That folder is made without following links and
    // only used when it is this user's; where another user took the name, the start goes on in a
    // new folder of its own (mkdtemp) and meets no other. Throws StartError when there is none.
    static std::string meeting_folder(const std::string& data, const std::vector<std::string>& elsewhere);

    bool owner() const override { return static_cast<bool>(server_); }
    void serve(std::function<void()> present) override;

private:
    struct Server;
    explicit Instance(std::shared_ptr<Server> server) : server_(std::move(server)) {}
    std::shared_ptr<Server> server_;
};

}  // namespace brevanta::gio
