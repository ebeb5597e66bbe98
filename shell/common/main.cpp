// Brevanta desktop application: builds the configuration and runs the start sequence on the
// backend this program was built with.

#include <cstdlib>
#include <string_view>

#include "common/config.h"
#include "common/files.h"
#include "common/platform.h"
#include "common/start.h"

namespace {

// The application takes no options from users; "--automation" is a hook for the window tests, and
// with it BREVANTA_PRINT_TO names the PDF file the page's printing goes to.
brevanta::LaunchOptions parse_options(int argc, char** argv) {
    brevanta::LaunchOptions options;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--automation") options.automation = true;
    const char* print_to = std::getenv("BREVANTA_PRINT_TO");
    if (options.automation && print_to) options.print_to = print_to;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const brevanta::AppConfig config;
    const auto backend =
        brevanta::make_backend(config, brevanta::interface_files(), parse_options(argc, argv), argc, argv);
    return brevanta::start(*backend);
}
