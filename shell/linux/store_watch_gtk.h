// While the window is open, that the engine's database takes what the page writes (store_watch.h):
// a bar above the page while it does not, the page's entries written again once the disk takes
// writes, and a question before the window closes while changes are still not on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace brevanta {

// The engine's local-storage file of the origin `scheme`://`host` ("brevanta_app_0.localstorage").
std::string local_storage_file(std::string_view scheme, std::string_view host);

// `content` (which holds `view`) with the watch's bar above it, hidden until needed; the watch lives
// as long as the returned widget. Call before the page loads, so the page finds the channel. `data`:
// the engine's data folder (its room is probed); `database`: the page's local-storage file in it.
GtkWidget* watch_store(GtkWindow* window, WebKitWebView* view, GtkWidget* content, const std::filesystem::path& data,
                       const std::filesystem::path& database);

}  // namespace brevanta
