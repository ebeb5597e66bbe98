// How the Windows window serves the embedded files and keeps to them, decided without a web view:
// WebView2 asks for every address under a fixed virtual host, and these functions answer.
#pragma once

#include <string>
#include <string_view>

#include "common/config.h"
#include "common/files.h"
#include "windows/webview2.h"

namespace brevanta::win {

// The configuration with the address the files are served from on Windows: an https origin (so the
// page is a secure context with its own local storage) on a name reserved for examples, which no
// one can register, so a request that somehow escaped the handler reaches nothing. Never change
// it: it keys the storage.
AppConfig with_virtual_host(const AppConfig& config);

// The request filter WebView2 is given: every address of the virtual host.
std::wstring request_filter(const AppConfig& web);

// An answer in the form WebView2 takes it.
struct WebReply {
    int status;
    std::wstring reason;   // "OK", "Not Found" ...
    std::wstring headers;  // "Name: value" lines joined by CR LF
    std::string body;
};

// Answers a request for `uri`: the files of the table on the virtual host, not found for anything
// else (other hosts, schemes or ports get no file even when the path matches).
WebReply answer(const AppConfig& web, FileTable files, std::wstring_view uri);

// Answers the web view's request in `args` (answer() above), its body in a stream of its own that
// the response holds and frees with itself. Requests that cannot be read are left unanswered.
HRESULT serve_request(const AppConfig& web, FileTable files, wv2::ICoreWebView2Environment& environment,
                      wv2::ICoreWebView2WebResourceRequestedEventArgs& args);

// True when the window may show `uri`: only the virtual host; every other address is refused.
bool allow_navigation(const AppConfig& web, std::wstring_view uri);

// The web view's own folder (local storage, caches) under the user's local application data
// folder, never beside the executable, which may stand in a read-only place.
std::wstring user_data_folder(std::wstring_view local_app_data);

// Makes `folder` and the folders above it, or finds it made; throws StartError when it cannot be
// made or a file (not a folder) has its name.
void make_folder(const std::wstring& folder);

std::string utf8(std::wstring_view text);
std::wstring utf16(std::string_view text);

}  // namespace brevanta::win
