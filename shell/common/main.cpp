// Brevanta desktop application: builds the configuration and runs the main window.

#include <iostream>
#include <string_view>

#include "common/config.h"
#include "common/files.h"
#include "common/platform.h"

namespace {

// The application takes no options from users; "--automation" is a hook for the window tests.
brevanta::LaunchOptions parse_options(int argc, char** argv) {
    brevanta::LaunchOptions options;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--automation") options.automation = true;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const brevanta::AppConfig config;
    try {
        brevanta::run_main_window(config, brevanta::interface_files(), parse_options(argc, argv), argc, argv);
    } catch (const std::exception& e) {
        // Every start-up failure ends here.
        std::cerr << brevanta::kFailureMessage << '\n' << e.what() << '\n';
        return 1;
    }
    return 0;
}
