// The seam between the start sequence (common/start.h) and a window toolkit: what a toolkit does
// at each step of a start. Each backend implements Backend and make_backend() in its own folder:
// linux/platform_gtk.cpp (GTK 3 + WebKitGTK), windows/platform_win.cpp (Win32 + WebView2).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/config.h"
#include "common/files.h"
#include "common/instance.h"

namespace brevanta {

struct LaunchOptions {
    bool automation = false;  // let a WebDriver session control the window (tests only)
    std::string print_to{};   // with automation: the page's print requests go to this PDF file, no dialog
};

// Why the application could not start or keep running. what() is the diagnostic, in English, for
// the log; for_user() is what the user is told beside the failure message, in Indonesian (empty
// when there is nothing to add to it).
class StartError : public std::runtime_error {
public:
    explicit StartError(const std::string& diagnostic, std::string for_user = {})
            : std::runtime_error(diagnostic), for_user_(std::move(for_user)) {}
    const std::string& for_user() const { return for_user_; }

private:
    std::string for_user_;
};

// Where the engine keeps what it stores in this run, as the storage step decided.
struct StorageChoice {
    std::filesystem::path folder;  // the data folder, a private copy of it, or empty: keep nothing
    std::string notice{};          // told to the user above the page (Indonesian), or empty
};

// One toolkit's part of a start, in the order start() calls it. Every step may throw StartError.
class Backend {
public:
    virtual ~Backend() = default;

    // Process-wide settings and the toolkit's own start (the display, COM).
    virtual void prepare() = 0;
    // The per-user folder that holds what the user stored: made, and the user's alone.
    virtual std::filesystem::path data_folder() = 0;
    // This start's claim on `data` (see common/instance.h).
    virtual std::unique_ptr<Instance> claim(const std::filesystem::path& data, std::chrono::milliseconds patience) = 0;
    // This start handed over to the owner and shows no window.
    virtual void handed_over() = 0;
    // Checks the stored state before the engine opens it; the backend keeps what the choice needs
    // until close().
    virtual StorageChoice guard_storage(const std::filesystem::path& data) = 0;
    // Creates and shows the main window, its engine on `storage`, loading the start page.
    virtual void open_window(const StorageChoice& storage) = 0;
    // A later start wants the application: the window, restored and in front (called on the loop).
    virtual void present_window() = 0;
    // Runs the event loop until the window is closed; throws StartError when it was given up.
    virtual void run_loop() = 0;
    // Lets go of the window's engine and the stored state; called before the claim is released,
    // so that a later start never opens the storage while this one's engine may still write to it.
    virtual void close() noexcept = 0;
    // Tells the user that the start failed, in the toolkit's way (GTK: not at all, the process's
    // error output says it).
    virtual void show_failure(const StartError& error) noexcept = 0;
};

// The backend this program was built with. Toolkit options are taken out of argc/argv.
std::unique_ptr<Backend> make_backend(const AppConfig& config, FileTable files, const LaunchOptions& options, int& argc,
                                      char**& argv);

}  // namespace brevanta
