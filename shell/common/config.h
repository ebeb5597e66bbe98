// The application's fixed configuration: identity, main window and the address the
// interface is served from. Nothing here depends on a window toolkit.
#pragma once

#include <string>
#include <string_view>

namespace brevanta {

struct Size {
    int width;
    int height;
};

struct AppConfig {
    std::string_view product = "Brevanta";
    std::string_view app_id = "id.brevanta.Brevanta";  // also names the per-user data folders
    int version[3] = {BREVANTA_VERSION_MAJOR, BREVANTA_VERSION_MINOR, BREVANTA_VERSION_PATCH};  // project()

    std::string_view window_label = "main";
    std::string_view title = "Brevanta — Kalkulator Teknik Sipil, MEP & Arsitektur";
    Size size{1360, 860};  // inner size, logical pixels
    Size min_size{960, 620};

    // Scheme and host form the origin that keys local storage: never change them.
    std::string_view scheme = "brevanta";
    std::string_view host = "app";
    std::string_view start_page = "index.html";
};

inline constexpr std::string_view kFailureMessage = "gagal menjalankan aplikasi Brevanta";

// "brevanta://app/index.html"
std::string start_url(const AppConfig& config);

// True when `uri` points inside the embedded interface (its scheme and host exactly);
// the window navigates nowhere else.
bool is_app_address(const AppConfig& config, std::string_view uri);

}  // namespace brevanta
