#include "common/start.h"

#include <iostream>
#include <memory>

namespace brevanta {

namespace {

// Declared after the claim, so that the backend lets go of its engine before the claim goes.
struct Closing {
    Backend& backend;
    explicit Closing(Backend& closed) : backend(closed) {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing() { backend.close(); }
};

void run(Backend& backend) {
    backend.prepare();
    const std::filesystem::path data = backend.data_folder();
    const std::unique_ptr<Instance> instance = backend.claim(data, kHandOverPatience);
    const Closing closing{backend};
    if (!instance->owner()) {
        backend.handed_over();  // the running window came to the front
        return;
    }
    backend.open_window(backend.guard_storage(data));
    instance->serve([&backend] { backend.present_window(); });
    backend.run_loop();
}

}  // namespace

int start(Backend& backend) {
    try {
        run(backend);
        return 0;
    } catch (const StartError& error) {
        std::cerr << kFailureMessage << '\n' << error.what() << '\n';
        backend.show_failure(error);
    } catch (const std::exception& error) {
        std::cerr << kFailureMessage << '\n' << error.what() << '\n';
        backend.show_failure(StartError(error.what()));
    }
    return 1;
}

}  // namespace brevanta
