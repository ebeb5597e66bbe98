// The seam between the application and the window toolkit: one window with a web view,
// the custom scheme that serves the embedded files, and the per-user storage folders.
// Each backend (GTK + WebKitGTK here) implements run_main_window() in its own file.
#pragma once

#include <stdexcept>

#include "common/config.h"
#include "common/files.h"

namespace brevanta {

struct LaunchOptions {
    bool automation = false;  // let a WebDriver session control the window (tests only)
};

// Why the application could not start or keep running.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opens the main window on the start page of `files` and runs the event loop until the window is
// closed. When another process already owns this user's storage, that process brings its window
// to the front instead and this returns at once. Toolkit options are taken out of argc/argv.
// Throws StartError on failure.
void run_main_window(const AppConfig& config, FileTable files, const LaunchOptions& options, int& argc,
                     char**& argv);

}  // namespace brevanta
