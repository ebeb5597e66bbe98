#include "windows/webhost_win.h"

#include <memory>

#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include "common/platform.h"
#include "windows/webview2_handler.h"

namespace brevanta::win {

namespace {

std::wstring reason_for(int status) {
    switch (status) {
        case 200: return L"OK";
        case 404: return L"Not Found";
        default: return L"Internal Server Error";
    }
}

// The path part of an address on the virtual host, query and fragment cut off.
std::string path_of(const AppConfig& web, std::string_view uri) {
    uri.remove_prefix(std::string(web.scheme).size() + 3 + web.host.size());
    const auto end = uri.find_first_of("?#");
    if (end != std::string_view::npos) uri = uri.substr(0, end);
    return uri.empty() ? "/" : std::string(uri);
}

}  // namespace

AppConfig with_virtual_host(const AppConfig& config) {
    AppConfig web = config;
    web.scheme = "https";
    web.host = "app.brevanta.example";
    return web;
}

std::wstring request_filter(const AppConfig& web) {
    return utf16(std::string(web.scheme) + "://" + std::string(web.host) + "/*");
}

WebReply answer(const AppConfig& web, FileTable files, std::wstring_view uri) {
    const std::string address = utf8(uri);
    Reply reply = allow_navigation(web, uri) ? respond(files, path_of(web, address)) : respond({}, "/");
    std::string headers;
    for (const auto& [name, value] : reply.headers) {
        if (!headers.empty()) headers += "\r\n";
        headers.append(name).append(": ").append(value);
    }
    return {reply.status, reason_for(reply.status), utf16(headers), std::move(reply.body)};
}

HRESULT serve_request(const AppConfig& web, FileTable files, wv2::ICoreWebView2Environment& environment,
                      wv2::ICoreWebView2WebResourceRequestedEventArgs& args) {
    using Microsoft::WRL::ComPtr;
    ComPtr<wv2::ICoreWebView2WebResourceRequest> request;
    wchar_t* raw = nullptr;
    if (FAILED(args.get_Request(&request)) || !request || FAILED(request->get_Uri(&raw))) return S_OK;
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> uri(raw, CoTaskMemFree);  // the caller's to free
    const WebReply reply = answer(web, files, uri.get());
    const ComPtr<IStream> body = wv2::adopt(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(reply.body.data()), static_cast<UINT>(reply.body.size())));
    if (!body) return E_OUTOFMEMORY;
    ComPtr<wv2::ICoreWebView2WebResourceResponse> response;
    const HRESULT made = environment.CreateWebResourceResponse(body.Get(), reply.status, reply.reason.c_str(),
                                                               reply.headers.c_str(), &response);
    if (FAILED(made)) return made;
    return args.put_Response(response.Get());
}

bool allow_navigation(const AppConfig& web, std::wstring_view uri) { return is_app_address(web, utf8(uri)); }

std::wstring user_data_folder(std::wstring_view local_app_data) {
    std::wstring folder(local_app_data);
    while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder + L"\\Brevanta";
}

void make_folder(const std::wstring& folder) {
    // Either code may come back for a name already taken, by a folder or by a file: the folder is
    // looked at either way.
    const int made = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    if (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS || made == ERROR_FILE_EXISTS) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
        throw StartError("the Brevanta data folder's name is taken by a file: " + utf8(folder),
                         "folder data Brevanta tidak dapat dibuat: ada berkas dengan nama yang sama");
    }
    throw StartError("the Brevanta data folder cannot be made: " + utf8(folder) + " (error " + std::to_string(made) +
                         ")",
                     "folder data Brevanta tidak dapat dibuat");
}

std::string utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring utf16(std::string_view text) {
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

}  // namespace brevanta::win
