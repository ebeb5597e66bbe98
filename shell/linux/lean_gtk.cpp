// Start-up settings of the GTK + WebKitGTK window (see lean_gtk.h).

#include "linux/lean_gtk.h"

#include <glib.h>

#include <string>

namespace brevanta {

namespace {

// The folder holding the running executable.
std::string exe_folder() {
    g_autofree char* exe = g_file_read_link("/proc/self/exe", nullptr);
    if (!exe) return {};
    g_autofree char* folder = g_path_get_dirname(exe);
    return folder;
}

// In the build folder beside the executable, or installed under share/brevanta.
std::string app_fonts_file() {
    const std::string folder = exe_folder();
    if (folder.empty()) return {};
    for (const char* relative : {"fonts.conf", "../share/brevanta/fonts.conf"}) {
        g_autofree char* path = g_build_filename(folder.c_str(), relative, nullptr);
        if (g_file_test(path, G_FILE_TEST_IS_REGULAR)) return path;
    }
    return {};
}

}  // namespace

void use_app_fonts() {
    const std::string file = app_fonts_file();
    if (!file.empty()) g_setenv("FONTCONFIG_FILE", file.c_str(), FALSE);
}

void keep_unused_off(WebKitSettings* settings) {
    webkit_settings_set_enable_media(settings, FALSE);
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_webgl(settings, FALSE);
    webkit_settings_set_enable_webrtc(settings, FALSE);
    webkit_settings_set_enable_media_stream(settings, FALSE);
    webkit_settings_set_enable_mediasource(settings, FALSE);
    webkit_settings_set_enable_encrypted_media(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
}

}  // namespace brevanta
