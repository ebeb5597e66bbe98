// A stand-in for the WebView2 Runtime's EmbeddedBrowserWebView.dll, for the tests under Wine only
// (built by cmake/windows.cmake, never installed or shipped). It answers the entry point the shell's
// loader calls and implements as much of the environment, controller, web view, settings and
// web-resource path as the shell uses, from the interface layouts in shell/windows/webview2.h.
//
// It plays the page: on Navigate it asks the shell's request handler for the page, then for every
// file the page loads (the <script>/<link> addresses of a page, the static imports of a module and
// the `url(...)` files of a style sheet, as a browser finds them; it runs no script). Then it plays
// the steps named, space-separated, in BREVANTA_STANDIN_STEPS (see `run_step`), on the shell's own
// message loop.
//
// It records every call and every answer, one line each, fields separated by tabs, in the file
// BREVANTA_STANDIN_LOG names; each response body goes into <log>.bodies\<n>. When the library is
// unloaded (at the end of the process) it records how many references others still hold on every
// object the shell gave it ("held") and how many of its own objects are still alive ("alive").

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <wrl/client.h>

#include "windows/webview2.h"

namespace {

using namespace brevanta::wv2;
using Microsoft::WRL::ComPtr;

// ---------------------------------------------------------------- the record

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

std::string environment(const wchar_t* name) {
    wchar_t value[4096];
    const DWORD size = GetEnvironmentVariableW(name, value, 4096);
    return size > 0 && size < 4096 ? utf8(value) : std::string();
}

std::string hex(unsigned long value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", value);
    return text;
}

std::string guid_text(REFGUID id) {
    wchar_t text[64] = L"";
    StringFromGUID2(id, text, 64);
    return utf8(text);
}

std::string rect_text(const RECT& rect) {
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
           std::to_string(rect.bottom);
}

// An object the shell handed over, watched to the end of the process.
struct Watched {
    std::string kind;
    std::string detail;
    IUnknown* object;
};

// Everything the stand-in keeps; made once and never freed, so that nothing of it is destroyed
// before the library's last word at unloading.
struct State {
    HANDLE log = INVALID_HANDLE_VALUE;
    std::string bodies;  // folder of the response bodies
    int body_count = 0;
    std::map<std::string, int> alive;  // the stand-in's own objects, by kind
    std::vector<Watched> watched;
    std::map<UINT_PTR, std::function<void()>> later;
};
State& state() {
    static State* made = new State;
    return *made;
}

void record(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty()) line += '\t';
        line += field;
    }
    line += "\r\n";
    DWORD written = 0;
    if (state().log != INVALID_HANDLE_VALUE)
        WriteFile(state().log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string save_body(const std::string& body) {
    const std::string name = std::to_string(++state().body_count);
    HANDLE file = CreateFileW(utf16(state().bodies + "\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "unsaved";
    DWORD written = 0;
    WriteFile(file, body.data(), static_cast<DWORD>(body.size()), &written, nullptr);
    CloseHandle(file);
    return name;
}

// Takes one reference of its own on `object` for good, so that it can still be asked at the end.
void watch(std::string kind, std::string detail, IUnknown* object) {
    for (const Watched& seen : state().watched)
        if (seen.object == object) return;
    object->AddRef();
    state().watched.push_back({std::move(kind), std::move(detail), object});
}

// The last word: references others hold (one AddRef and one Release, which never frees: the
// stand-in's own reference stays), and the stand-in's objects still alive.
void record_the_end() {
    for (const Watched& seen : state().watched) {
        const ULONG with_ours = seen.object->AddRef() - 1;
        seen.object->Release();
        record({"held", seen.kind, seen.detail, std::to_string(with_ours - 1)});
    }
    for (const auto& [kind, count] : state().alive) record({"alive", kind, std::to_string(count)});
    record({"unloaded"});
}

// Runs `work` later on this thread's message loop, as the runtime answers: never from inside the
// call that asked.
void CALLBACK run_later(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    auto found = state().later.find(id);
    if (found == state().later.end()) return;
    const std::function<void()> work = std::move(found->second);
    state().later.erase(found);
    work();
}
void later(std::function<void()> work, UINT delay_ms = 10) {
    const UINT_PTR id = SetTimer(nullptr, 0, delay_ms, run_later);
    if (id) state().later[id] = std::move(work);
}

// ---------------------------------------------------------------- objects

template <class T, class... Args>
ComPtr<T> make(Args&&... args) {
    ComPtr<T> made;
    *made.GetAddressOf() = new T(std::forward<Args>(args)...);  // takes the first reference as it is
    return made;
}

// Gives the caller a reference of its own, as an [out] pointer of the interface `Out`.
template <class Out, class Held>
void hand_out(const ComPtr<Held>& held, Out** out) {
    held->AddRef();
    *out = held.Get();
}

wchar_t* task_string(std::string_view text) {
    const std::wstring wide = utf16(text);
    auto* out = static_cast<wchar_t*>(CoTaskMemAlloc((wide.size() + 1) * sizeof(wchar_t)));
    if (out) std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, out);
    return out;
}

// One COM object of the stand-in, counted by kind while it lives.
template <class Interface>
class Object : public Interface {
public:
    explicit Object(std::string kind) : kind_(std::move(kind)) { ++state().alive[kind_]; }
    virtual ~Object() { --state().alive[kind_]; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == __uuidof(IUnknown)) {
            AddRef();
            *out = static_cast<Interface*>(this);
            return S_OK;
        }
        record({kind_ + ".QueryInterface", guid_text(iid), "E_NOINTERFACE"});
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    HRESULT called(const char* method, std::string detail = {}) {
        record({kind_ + "." + method, std::move(detail)});
        return S_OK;
    }
    // A method the shell is not expected to call.
    HRESULT unexpected(const char* method) {
        record({kind_ + "." + method, "unexpected"});
        return E_NOTIMPL;
    }
    std::string kind_;

private:
    ULONG references_ = 1;
};

#define STANDIN_UNUSED(name, ...) \
    HRESULT STDMETHODCALLTYPE name(__VA_ARGS__) override { return unexpected(#name); }

// A handler the shell gave, asked for its own identifier as the runtime asks.
template <class Handler>
ComPtr<Handler> take_handler(const char* kind, Handler* given) {
    ComPtr<Handler> handler;
    const HRESULT asked =
        given ? given->QueryInterface(Handler::iid, reinterpret_cast<void**>(handler.GetAddressOf())) : E_POINTER;
    record({"handler.QueryInterface", kind, hex(asked)});
    if (handler) watch("handler", kind, handler.Get());
    return handler;
}

class Response final : public Object<ICoreWebView2WebResourceResponse> {
public:
    Response(IStream* content, int status, LPCWSTR reason, LPCWSTR headers)
            : Object("response"),
              content(content),
              status(status),
              reason(utf8(reason ? reason : L"")),
              headers(utf8(headers ? headers : L"")) {}
    ComPtr<IStream> content;
    int status;
    std::string reason;
    std::string headers;
};

class Request final : public Object<ICoreWebView2WebResourceRequest> {
public:
    explicit Request(std::string uri) : Object("request"), uri_(std::move(uri)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = task_string(uri_);
        return called("get_Uri");
    }

private:
    std::string uri_;
};

class RequestArgs final : public Object<ICoreWebView2WebResourceRequestedEventArgs> {
public:
    explicit RequestArgs(std::string uri) : Object("request-args"), request_(make<Request>(std::move(uri))) {}
    HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** request) override {
        hand_out(request_, request);
        return called("get_Request");
    }
    STANDIN_UNUSED(get_Response, ICoreWebView2WebResourceResponse**)
    HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* response) override {
        response_ = static_cast<Response*>(response);  // only the stand-in's environment makes them
        return called("put_Response");
    }
    Response* response() const { return response_.Get(); }

private:
    ComPtr<ICoreWebView2WebResourceRequest> request_;
    ComPtr<Response> response_;
};

class NavigationArgs final : public Object<ICoreWebView2NavigationStartingEventArgs> {
public:
    explicit NavigationArgs(std::string uri) : Object("navigation-args"), uri_(std::move(uri)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = task_string(uri_);
        return called("get_Uri");
    }
    STANDIN_UNUSED(get_IsUserInitiated, BOOL*)
    STANDIN_UNUSED(get_IsRedirected, BOOL*)
    STANDIN_UNUSED(get_RequestHeaders, IUnknown**)
    HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* cancel) override {
        *cancel = cancel_;
        return called("get_Cancel");
    }
    HRESULT STDMETHODCALLTYPE put_Cancel(BOOL cancel) override {
        cancel_ = cancel;
        return called("put_Cancel", std::to_string(cancel));
    }
    BOOL cancel_ = FALSE;

private:
    std::string uri_;
};

class NewWindowArgs final : public Object<ICoreWebView2NewWindowRequestedEventArgs> {
public:
    explicit NewWindowArgs(std::string uri) : Object("new-window-args"), uri_(std::move(uri)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        *uri = task_string(uri_);
        return called("get_Uri");
    }
    HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2* view) override {
        new_window_ = view != nullptr;
        return called("put_NewWindow");
    }
    STANDIN_UNUSED(get_NewWindow, ICoreWebView2**)
    HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) override {
        handled_ = handled;
        return called("put_Handled", std::to_string(handled));
    }
    BOOL handled_ = FALSE;
    bool new_window_ = false;

private:
    std::string uri_;
};

class ProcessFailedArgs final : public Object<ICoreWebView2ProcessFailedEventArgs> {
public:
    explicit ProcessFailedArgs(ProcessFailedKind kind) : Object("process-failed-args"), kind_(kind) {}
    HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(ProcessFailedKind* kind) override {
        *kind = kind_;
        return called("get_ProcessFailedKind");
    }

private:
    ProcessFailedKind kind_;
};

class Settings final : public Object<ICoreWebView2Settings8> {
public:
    Settings() : Object("settings") {}
    // A current runtime's settings answer for their later interfaces too.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID asked, void** out) override {
        if (!out || asked != ICoreWebView2Settings8::iid) return Object::QueryInterface(asked, out);
        AddRef();
        *out = static_cast<ICoreWebView2Settings8*>(this);
        record({"settings.QueryInterface", "ICoreWebView2Settings8", "S_OK"});
        return S_OK;
    }
    STANDIN_UNUSED(get_IsScriptEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL value) override { return put("IsScriptEnabled", value); }
    STANDIN_UNUSED(get_IsWebMessageEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL value) override { return put("IsWebMessageEnabled", value); }
    STANDIN_UNUSED(get_AreDefaultScriptDialogsEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL value) override {
        return put("AreDefaultScriptDialogsEnabled", value);
    }
    STANDIN_UNUSED(get_IsStatusBarEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL value) override { return put("IsStatusBarEnabled", value); }
    STANDIN_UNUSED(get_AreDevToolsEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL value) override { return put("AreDevToolsEnabled", value); }
    STANDIN_UNUSED(get_AreDefaultContextMenusEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_AreDefaultContextMenusEnabled(BOOL value) override {
        return put("AreDefaultContextMenusEnabled", value);
    }
    STANDIN_UNUSED(get_AreHostObjectsAllowed, BOOL*)
    HRESULT STDMETHODCALLTYPE put_AreHostObjectsAllowed(BOOL value) override {
        return put("AreHostObjectsAllowed", value);
    }
    STANDIN_UNUSED(get_IsZoomControlEnabled, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL value) override {
        return put("IsZoomControlEnabled", value);
    }
    STANDIN_UNUSED(get_IsBuiltInErrorPageEnabled, BOOL*)
    STANDIN_UNUSED(put_IsBuiltInErrorPageEnabled, BOOL)
    STANDIN_UNUSED(get_UserAgent, LPWSTR*)
    STANDIN_UNUSED(put_UserAgent, LPCWSTR)
    STANDIN_UNUSED(get_AreBrowserAcceleratorKeysEnabled, BOOL*)
    STANDIN_UNUSED(put_AreBrowserAcceleratorKeysEnabled, BOOL)
    STANDIN_UNUSED(get_IsPasswordAutosaveEnabled, BOOL*)
    STANDIN_UNUSED(put_IsPasswordAutosaveEnabled, BOOL)
    STANDIN_UNUSED(get_IsGeneralAutofillEnabled, BOOL*)
    STANDIN_UNUSED(put_IsGeneralAutofillEnabled, BOOL)
    STANDIN_UNUSED(get_IsPinchZoomEnabled, BOOL*)
    STANDIN_UNUSED(put_IsPinchZoomEnabled, BOOL)
    STANDIN_UNUSED(get_IsSwipeNavigationEnabled, BOOL*)
    STANDIN_UNUSED(put_IsSwipeNavigationEnabled, BOOL)
    STANDIN_UNUSED(get_HiddenPdfToolbarItems, int*)
    STANDIN_UNUSED(put_HiddenPdfToolbarItems, int)
    STANDIN_UNUSED(get_IsReputationCheckingRequired, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsReputationCheckingRequired(BOOL value) override {
        return put("IsReputationCheckingRequired", value);
    }

private:
    HRESULT put(const char* name, BOOL value) {
        record({"settings.put", name, std::to_string(value)});
        return S_OK;
    }
};

// ---------------------------------------------------------------- addresses and links

// "https://host/a/b.js?x#y" -> "https://host/a/" ; an address without a path ends at the host.
std::string folder_of(const std::string& uri) {
    std::string plain = uri.substr(0, uri.find_first_of("?#"));
    const auto host_end = plain.find('/', plain.find("://") + 3);
    if (host_end == std::string::npos) return plain + "/";
    return plain.substr(0, plain.rfind('/') + 1);
}

// `reference` read against the page or module at `base`, with "." and ".." taken out.
std::string resolve(const std::string& base, const std::string& reference) {
    const std::string folder = folder_of(base);
    const auto host_end = folder.find('/', folder.find("://") + 3);
    const std::string origin = folder.substr(0, host_end);
    const std::string path = reference.front() == '/' ? reference : folder.substr(host_end) + reference;
    std::vector<std::string> parts;
    std::size_t at = 1;
    while (at <= path.size()) {
        const auto end = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string out = origin;
    for (const std::string& part : parts) out += "/" + part;
    return path.back() == '/' ? out + "/" : out;
}

// The quoted text right after `at` (spaces allowed before it), or nothing.
std::string quoted_after(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return {};
    const auto end = text.find(text[at], at + 1);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(at + 1, end - at - 1));
}

bool is_module_address(const std::string& specifier) {
    return specifier.starts_with("./") || specifier.starts_with("../") || specifier.starts_with("/");
}

// What a browser loads for this file: the src/href of a page's <script> and <link> tags, the
// modules a script imports statically (`import ... from "./x.js"`, `export ... from`, `import "./x.js"`),
// and the files a style sheet names in `url(...)` (its fonts).
std::vector<std::string> links_of(const std::string& uri, std::string_view body, std::string_view type) {
    std::vector<std::string> found;
    if (type.starts_with("text/html")) {
        for (std::size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1)) {
            if (body.substr(at, 7) != "<script" && body.substr(at, 5) != "<link") continue;
            const std::string_view tag = body.substr(at, body.find('>', at) - at);
            for (std::string_view attribute : {" src=", " href="}) {
                const auto where = tag.find(attribute);
                if (where == std::string_view::npos) continue;
                const std::string value = quoted_after(tag, where + attribute.size());
                if (!value.empty() && value.find(':') == std::string::npos) found.push_back(resolve(uri, value));
            }
        }
    } else if (type.starts_with("text/css")) {
        for (auto at = body.find("url("); at != std::string_view::npos; at = body.find("url(", at + 1)) {
            std::string value = quoted_after(body, at + 4);
            if (value.empty()) value = std::string(body.substr(at + 4, body.find(')', at) - at - 4));
            // `url(#pattern)` names a part of the page (an SVG pattern), not a file
            if (!value.empty() && value.front() != '#' && value.find(':') == std::string::npos)
                found.push_back(resolve(uri, value));
        }
    } else if (type.starts_with("text/javascript")) {
        for (std::string_view keyword : {"from", "import"}) {
            for (auto at = body.find(keyword); at != std::string_view::npos; at = body.find(keyword, at + 1)) {
                const bool word_start = at == 0 || !(std::isalnum(static_cast<unsigned char>(body[at - 1])) ||
                                                     body[at - 1] == '_' || body[at - 1] == '.');
                const std::string specifier = quoted_after(body, at + keyword.size());
                if (word_start && is_module_address(specifier) && specifier.ends_with(".js"))
                    found.push_back(resolve(uri, specifier));
            }
        }
    }
    return found;
}

// ---------------------------------------------------------------- the web view

template <class Handler>
struct Handlers {
    std::vector<std::pair<__int64, ComPtr<Handler>>> list;
    __int64 next = 1;

    HRESULT add(const char* kind, Handler* given, EventRegistrationToken* token) {
        auto handler = take_handler(kind, given);
        if (!handler) return E_NOINTERFACE;
        list.emplace_back(next, handler);
        if (token) token->value = next;
        ++next;
        return S_OK;
    }
    void remove(EventRegistrationToken token) {
        std::erase_if(list, [&](const auto& entry) { return entry.first == token.value; });
    }
    template <class Args>
    void raise(const char* event, ICoreWebView2* sender, Args* args) {
        const auto now = list;  // a handler may remove itself
        for (const auto& entry : now) record({event + std::string(".Invoke"), hex(entry.second->Invoke(sender, args))});
    }
};

class WebView final : public Object<ICoreWebView2> {
public:
    explicit WebView(ComPtr<ICoreWebView2Environment> environment)
            : Object("webview"), environment_(std::move(environment)), settings_(make<Settings>()) {}

    HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) override {
        hand_out(settings_, settings);
        return called("get_Settings");
    }
    STANDIN_UNUSED(get_Source, LPWSTR*)
    HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
        source_ = utf8(uri ? uri : L"");
        called("Navigate", source_);
        ++pending_loads;
        later([this, self = ComPtr<ICoreWebView2>(this)] { load(source_); });
        return S_OK;
    }
    STANDIN_UNUSED(NavigateToString, LPCWSTR)
    HRESULT STDMETHODCALLTYPE add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                     EventRegistrationToken* token) override {
        called("add_NavigationStarting");
        return navigation_.add("NavigationStarting", handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken token) override {
        navigation_.remove(token);
        return called("remove_NavigationStarting");
    }
    STANDIN_UNUSED(add_ContentLoading, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_ContentLoading, EventRegistrationToken)
    STANDIN_UNUSED(add_SourceChanged, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_SourceChanged, EventRegistrationToken)
    STANDIN_UNUSED(add_HistoryChanged, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_HistoryChanged, EventRegistrationToken)
    STANDIN_UNUSED(add_NavigationCompleted, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_NavigationCompleted, EventRegistrationToken)
    HRESULT STDMETHODCALLTYPE add_FrameNavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                          EventRegistrationToken* token) override {
        called("add_FrameNavigationStarting");
        return frame_navigation_.add("FrameNavigationStarting", handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_FrameNavigationStarting(EventRegistrationToken token) override {
        frame_navigation_.remove(token);
        return called("remove_FrameNavigationStarting");
    }
    STANDIN_UNUSED(add_FrameNavigationCompleted, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_FrameNavigationCompleted, EventRegistrationToken)
    STANDIN_UNUSED(add_ScriptDialogOpening, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_ScriptDialogOpening, EventRegistrationToken)
    STANDIN_UNUSED(add_PermissionRequested, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_PermissionRequested, EventRegistrationToken)
    HRESULT STDMETHODCALLTYPE add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* handler,
                                                EventRegistrationToken* token) override {
        called("add_ProcessFailed");
        return process_failed_.add("ProcessFailed", handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_ProcessFailed(EventRegistrationToken token) override {
        process_failed_.remove(token);
        return called("remove_ProcessFailed");
    }
    STANDIN_UNUSED(AddScriptToExecuteOnDocumentCreated, LPCWSTR, IUnknown*)
    STANDIN_UNUSED(RemoveScriptToExecuteOnDocumentCreated, LPCWSTR)
    STANDIN_UNUSED(ExecuteScript, LPCWSTR, IUnknown*)
    STANDIN_UNUSED(CapturePreview, int, IStream*, IUnknown*)
    HRESULT STDMETHODCALLTYPE Reload() override {
        called("Reload", source_);
        ++pending_loads;
        later([this, self = ComPtr<ICoreWebView2>(this)] { load(source_); });
        return S_OK;
    }
    STANDIN_UNUSED(PostWebMessageAsJson, LPCWSTR)
    STANDIN_UNUSED(PostWebMessageAsString, LPCWSTR)
    STANDIN_UNUSED(add_WebMessageReceived, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_WebMessageReceived, EventRegistrationToken)
    STANDIN_UNUSED(CallDevToolsProtocolMethod, LPCWSTR, LPCWSTR, IUnknown*)
    STANDIN_UNUSED(get_BrowserProcessId, UINT32*)
    STANDIN_UNUSED(get_CanGoBack, BOOL*)
    STANDIN_UNUSED(get_CanGoForward, BOOL*)
    STANDIN_UNUSED(GoBack)
    STANDIN_UNUSED(GoForward)
    STANDIN_UNUSED(GetDevToolsProtocolEventReceiver, LPCWSTR, IUnknown**)
    STANDIN_UNUSED(Stop)
    HRESULT STDMETHODCALLTYPE add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
                                                     EventRegistrationToken* token) override {
        called("add_NewWindowRequested");
        return new_window_.add("NewWindowRequested", handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_NewWindowRequested(EventRegistrationToken token) override {
        new_window_.remove(token);
        return called("remove_NewWindowRequested");
    }
    STANDIN_UNUSED(add_DocumentTitleChanged, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_DocumentTitleChanged, EventRegistrationToken)
    STANDIN_UNUSED(get_DocumentTitle, LPWSTR*)
    STANDIN_UNUSED(AddHostObjectToScript, LPCWSTR, VARIANT*)
    STANDIN_UNUSED(RemoveHostObjectFromScript, LPCWSTR)
    STANDIN_UNUSED(OpenDevToolsWindow)
    STANDIN_UNUSED(add_ContainsFullScreenElementChanged, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_ContainsFullScreenElementChanged, EventRegistrationToken)
    STANDIN_UNUSED(get_ContainsFullScreenElement, BOOL*)
    HRESULT STDMETHODCALLTYPE add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
                                                       EventRegistrationToken* token) override {
        called("add_WebResourceRequested");
        return resource_requested_.add("WebResourceRequested", handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_WebResourceRequested(EventRegistrationToken token) override {
        resource_requested_.remove(token);
        return called("remove_WebResourceRequested");
    }
    HRESULT STDMETHODCALLTYPE AddWebResourceRequestedFilter(LPCWSTR uri, WebResourceContext context) override {
        const std::string filter = utf8(uri ? uri : L"");
        filters_.push_back(filter);
        return called("AddWebResourceRequestedFilter", filter + "\t" + std::to_string(context));
    }

    // ------------------------------------------------ what the runtime does to the shell

    // Asks the shell whether `uri` may be shown (the page's own navigation, or a frame's).
    bool navigation_allowed(const std::string& uri, bool frame) {
        auto args = make<NavigationArgs>(uri);
        (frame ? frame_navigation_ : navigation_)
            .raise(frame ? "FrameNavigationStarting" : "NavigationStarting", this, args.Get());
        record({frame ? "frame-navigation" : "navigation", uri, args->cancel_ ? "cancelled" : "allowed"});
        return !args->cancel_;
    }

    void new_window(const std::string& uri) {
        auto args = make<NewWindowArgs>(uri);
        new_window_.raise("NewWindowRequested", this, args.Get());
        record({"new-window", uri, args->handled_ ? "handled" : "unhandled", args->new_window_ ? "opened" : "none"});
    }

    void process_failed(ProcessFailedKind kind) {
        auto args = make<ProcessFailedArgs>(kind);
        process_failed_.raise("ProcessFailed", this, args.Get());
    }

    // Asks the shell's handler for `uri` and records the answer; returns the body and its type.
    std::pair<std::string, std::string> fetch(const std::string& uri) {
        const bool filtered = std::any_of(filters_.begin(), filters_.end(), [&](const std::string& filter) {
            return filter.ends_with("*") ? uri.starts_with(filter.substr(0, filter.size() - 1)) : uri == filter;
        });
        if (!filtered) {
            record({"request", uri, "unfiltered"});
            return {};
        }
        auto args = make<RequestArgs>(uri);
        resource_requested_.raise("WebResourceRequested", this, args.Get());
        Response* response = args->response();
        if (!response) {
            record({"request", uri, "no response"});
            return {};
        }
        std::string body;
        if (response->content) {
            watch("stream", uri, response->content.Get());
            char buffer[16384];
            ULONG read = 0;
            while (SUCCEEDED(response->content->Read(buffer, sizeof buffer, &read)) && read > 0)
                body.append(buffer, read);
        }
        std::string type;
        std::string headers;
        for (std::size_t at = 0; at < response->headers.size();) {
            auto end = response->headers.find("\r\n", at);
            if (end == std::string::npos) end = response->headers.size();
            const std::string header = response->headers.substr(at, end - at);
            if (header.starts_with("Content-Type: ")) type = header.substr(14);
            headers += "\t" + header;
            at = end + 2;
        }
        const std::string saved = save_body(body);
        record({"request", uri, std::to_string(response->status), response->reason,
                saved + "\t" + std::to_string(body.size()) + headers});
        return {body, type};
    }

    // The page at `uri` and every file it loads, each asked for once.
    void load(const std::string& uri) {
        --pending_loads;
        if (closed) return;
        if (!navigation_allowed(uri, false)) return;
        std::vector<std::string> queue{uri};
        std::set<std::string> asked;
        while (!queue.empty()) {
            const std::string next = queue.front();
            queue.erase(queue.begin());
            if (!asked.insert(next).second) continue;
            const auto [body, type] = fetch(next);
            for (std::string& link : links_of(next, body, type)) queue.push_back(std::move(link));
        }
        record({"page-loaded", uri, std::to_string(asked.size())});
        if (loaded_ == 0) start_steps();
        ++loaded_;
    }

    // The view lets go of the shell's handlers once its controller is closed.
    void close() {
        closed = true;
        navigation_.list.clear();
        frame_navigation_.list.clear();
        new_window_.list.clear();
        process_failed_.list.clear();
        resource_requested_.list.clear();
    }

    int pending_loads = 0;
    bool closed = false;

private:
    void start_steps();

    ComPtr<ICoreWebView2Environment> environment_;
    ComPtr<Settings> settings_;
    std::string source_;
    std::vector<std::string> filters_;
    int loaded_ = 0;
    Handlers<ICoreWebView2NavigationStartingEventHandler> navigation_;
    Handlers<ICoreWebView2NavigationStartingEventHandler> frame_navigation_;
    Handlers<ICoreWebView2NewWindowRequestedEventHandler> new_window_;
    Handlers<ICoreWebView2ProcessFailedEventHandler> process_failed_;
    Handlers<ICoreWebView2WebResourceRequestedEventHandler> resource_requested_;
};

class Controller;
ComPtr<Controller>& the_controller();

class Controller final : public Object<ICoreWebView2Controller> {
public:
    Controller(ComPtr<ICoreWebView2Environment> environment, HWND parent)
            : Object("controller"), parent(parent), view(make<WebView>(std::move(environment))) {}

    STANDIN_UNUSED(get_IsVisible, BOOL*)
    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) override {
        return called("put_IsVisible", std::to_string(visible));
    }
    STANDIN_UNUSED(get_Bounds, RECT*)
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT given) override {
        bounds = given;
        return called("put_Bounds", rect_text(given));
    }
    STANDIN_UNUSED(get_ZoomFactor, double*)
    STANDIN_UNUSED(put_ZoomFactor, double)
    STANDIN_UNUSED(add_ZoomFactorChanged, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_ZoomFactorChanged, EventRegistrationToken)
    STANDIN_UNUSED(SetBoundsAndZoomFactor, RECT, double)
    HRESULT STDMETHODCALLTYPE MoveFocus(MoveFocusReason reason) override {
        return called("MoveFocus", std::to_string(reason));
    }
    STANDIN_UNUSED(add_MoveFocusRequested, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_MoveFocusRequested, EventRegistrationToken)
    STANDIN_UNUSED(add_GotFocus, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_GotFocus, EventRegistrationToken)
    STANDIN_UNUSED(add_LostFocus, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_LostFocus, EventRegistrationToken)
    STANDIN_UNUSED(add_AcceleratorKeyPressed, IUnknown*, EventRegistrationToken*)
    STANDIN_UNUSED(remove_AcceleratorKeyPressed, EventRegistrationToken)
    STANDIN_UNUSED(get_ParentWindow, HWND*)
    STANDIN_UNUSED(put_ParentWindow, HWND)
    HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override {
        ++position_notices;
        return called("NotifyParentWindowPositionChanged");
    }
    HRESULT STDMETHODCALLTYPE Close() override {
        called("Close");
        if (view) view->close();
        view.Reset();
        if (the_controller().Get() == this) the_controller().Reset();  // the caller still holds one
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** out) override {
        if (!view) return E_FAIL;
        hand_out(view, out);
        return called("get_CoreWebView2");
    }

    HWND parent;
    ComPtr<WebView> view;
    RECT bounds{};
    int position_notices = 0;
};

class Environment final : public Object<ICoreWebView2Environment> {
public:
    Environment() : Object("environment") {}

    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* given) override;

    HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                                                        ICoreWebView2WebResourceResponse** response) override {
        if (!response) return E_POINTER;
        *response = make<Response>(content, status, reason, headers).Detach();
        return called("CreateWebResourceResponse", std::to_string(status));
    }
};

// ---------------------------------------------------------------- the steps

// The controller of the one window, while it is open (the stand-in's own reference).
ComPtr<Controller>& the_controller() {
    static auto* controller = new ComPtr<Controller>;
    return *controller;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = std::min(text.find(' ', at), text.size());
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

RECT client_of(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

// One step; the next one runs once the loads it started are done.
void run_step(Controller& controller, const std::string& step) {
    WebView& view = *controller.view.Get();
    record({"step", step});
    if (step == "visit") {  // navigations, frame navigations and new windows to every address named
        for (const std::string& uri : words(environment(L"BREVANTA_STANDIN_VISITS"))) {
            view.navigation_allowed(uri, false);
            view.navigation_allowed(uri, true);
            view.new_window(uri);
        }
    } else if (step == "fetch") {  // requests for every address named
        for (const std::string& uri : words(environment(L"BREVANTA_STANDIN_FETCHES"))) view.fetch(uri);
    } else if (step == "resize") {  // the user makes the window smaller, then larger
        for (const SIZE size : {SIZE{1100, 760}, SIZE{1300, 840}}) {
            SetWindowPos(controller.parent, nullptr, 0, 0, size.cx, size.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            record({"resized", rect_text(client_of(controller.parent)), rect_text(controller.bounds)});
        }
    } else if (step == "move") {  // the user moves the window, its size kept
        const int before = controller.position_notices;
        RECT outer{};
        GetWindowRect(controller.parent, &outer);
        SetWindowPos(controller.parent, nullptr, outer.left + 40, outer.top + 30, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        record({"moved", std::to_string(controller.position_notices - before)});
    } else if (step == "crash") {  // the page's process dies
        view.process_failed(kRenderProcessExited);
    } else if (step == "hang") {  // the page's process stops answering
        view.process_failed(kRenderProcessUnresponsive);
    } else if (step == "browser-exit") {  // the browser process ends
        view.process_failed(kBrowserProcessExited);
    } else if (step == "close") {  // the user closes the window
        PostMessageW(controller.parent, WM_CLOSE, 0, 0);
    } else {
        record({"step", step, "unknown"});
    }
}

void run_steps(std::vector<std::string> steps, std::size_t next) {
    Controller* controller = the_controller().Get();
    if (!controller || !controller->view || controller->view->closed || next >= steps.size()) return;
    if (controller->view->pending_loads > 0) {
        later([steps, next] { run_steps(steps, next); }, 50);
        return;
    }
    run_step(*controller, steps[next]);
    later([steps, next] { run_steps(steps, next + 1); }, 100);
}

void WebView::start_steps() {
    const auto steps = words(environment(L"BREVANTA_STANDIN_STEPS"));
    later([steps] { run_steps(steps, 0); }, 100);
}

HRESULT Environment::CreateCoreWebView2Controller(HWND parent,
                                                  ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* given) {
    wchar_t title[256] = L"";
    GetWindowTextW(parent, title, 256);
    called("CreateCoreWebView2Controller", utf8(title) + "\t" + rect_text(client_of(parent)));
    auto handler = take_handler("ControllerCompleted", given);
    if (!handler) return E_NOINTERFACE;
    later([handler, parent, self = ComPtr<ICoreWebView2Environment>(this)] {
        const auto controller = make<Controller>(self, parent);
        the_controller() = controller;  // until it is closed
        record({"ControllerCompleted.Invoke", hex(handler->Invoke(S_OK, controller.Get()))});
    });
    return S_OK;
}

}  // namespace

// The runtime's entry point, as the loader calls it.
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    CreateWebViewEnvironmentWithOptionsInternal(bool check_runtime, int runtime_type, PCWSTR user_data_folder,
                                                IUnknown* options,
                                                ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* given) {
    record({"CreateWebViewEnvironmentWithOptionsInternal", std::to_string(check_runtime), std::to_string(runtime_type),
            utf8(user_data_folder ? user_data_folder : L"(none)"), options ? "options" : "no options"});
    auto handler = take_handler("EnvironmentCompleted", given);
    if (!handler) return E_NOINTERFACE;
    later([handler] {
        auto environment = make<Environment>();
        record({"EnvironmentCompleted.Invoke", hex(handler->Invoke(S_OK, environment.Get()))});
    });
    return S_OK;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        const std::string log = environment(L"BREVANTA_STANDIN_LOG");
        if (!log.empty()) {
            state().log = CreateFileW(utf16(log).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            state().bodies = log + ".bodies";
            CreateDirectoryW(utf16(state().bodies).c_str(), nullptr);
        }
        wchar_t path[MAX_PATH] = L"";
        GetModuleFileNameW(module, path, MAX_PATH);
        record({"loaded", utf8(path)});
    } else if (reason == DLL_PROCESS_DETACH) {
        record_the_end();
        if (state().log != INVALID_HANDLE_VALUE) CloseHandle(state().log);
    }
    return TRUE;
}
