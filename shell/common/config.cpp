#include "common/config.h"

namespace brevanta {

namespace {

std::string origin(const AppConfig& config) { return std::string(config.scheme) + "://" + std::string(config.host); }

}  // namespace

std::string start_url(const AppConfig& config) { return origin(config) + "/" + std::string(config.start_page); }

bool is_app_address(const AppConfig& config, std::string_view uri) {
    const std::string prefix = origin(config);
    if (!uri.starts_with(prefix)) return false;
    // The host must end right there: "brevanta://app.other/", "brevanta://app@other/" and
    // "brevanta://app:1/" are other places.
    uri.remove_prefix(prefix.size());
    return uri.empty() || uri.front() == '/' || uri.front() == '?' || uri.front() == '#';
}

}  // namespace brevanta
