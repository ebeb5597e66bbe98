// Windows backend of the window seam: a Win32 window hosting WebView2, which is served the embedded
// files on a virtual host. Everything decided without a live web view is in webhost_win,
// webview2_runtime and instance_win; this file only wires them to the window and the runtime.

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "windows/instance_win.h"
#include "common/platform.h"
#include "common/reload_guard.h"
#include "common/storage_guard.h"
#include "windows/storage_win.h"
#include "windows/webhost_win.h"
#include "windows/webview2.h"
#include "windows/webview2_handler.h"
#include "windows/webview2_runtime.h"
#include "windows/window_win.h"

namespace brevanta {

namespace {

using namespace std::chrono_literals;
using Microsoft::WRL::ComPtr;

// A page whose renderer dies is loaded again, up to three times a minute.
constexpr int kReloadLimit = 3;
constexpr auto kReloadSpan = 60s;
constexpr int kIconResource = 32512;
#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

struct ComApartment {
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ~ComApartment() {
        if (SUCCEEDED(result)) CoUninitialize();
    }
};

// Strings the runtime hands out belong to the caller.
struct TaskMemFree {
    void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};
using TaskString = std::unique_ptr<wchar_t, TaskMemFree>;

// Windows 10's per-monitor DPI calls, looked up at run time so that an older system still reaches
// the failure message instead of refusing to load the program.
struct DpiFunctions {
    using ForWindow = UINT(WINAPI*)(HWND);
    using AdjustRect = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    ForWindow for_window = nullptr;
    AdjustRect adjust_rect = nullptr;

    DpiFunctions() {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        for_window = reinterpret_cast<ForWindow>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
        adjust_rect =
            reinterpret_cast<AdjustRect>(reinterpret_cast<void*>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
    }
    UINT dpi(HWND window) const { return for_window ? for_window(window) : USER_DEFAULT_SCREEN_DPI; }

    // The outer size of a window of `style` whose inner area is `size` logical pixels at `dpi`.
    SIZE outer(Size size, DWORD style, UINT dpi) const {
        RECT rect{0, 0, MulDiv(size.width, dpi, USER_DEFAULT_SCREEN_DPI),
                  MulDiv(size.height, dpi, USER_DEFAULT_SCREEN_DPI)};
        if (adjust_rect)
            adjust_rect(&rect, style, FALSE, 0, dpi);
        else
            AdjustWindowRectEx(&rect, style, FALSE, 0);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }
};

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

// The one window and its web view; lives in the backend for the whole loop.
struct MainWindow {
    const AppConfig& config;
    AppConfig web;
    FileTable files;
    std::wstring data_folder;
    DpiFunctions dpi{};
    HWND window = nullptr;
    ComPtr<wv2::ICoreWebView2Environment> environment{};
    ComPtr<wv2::ICoreWebView2Controller> controller{};
    ComPtr<wv2::ICoreWebView2> view{};
    std::exception_ptr failure{};  // why the window was given up, if it was: thrown by run_loop
    ReloadGuard reloads{kReloadLimit, kReloadSpan};

    MainWindow(const AppConfig& app, AppConfig served, FileTable table, std::wstring folder)
            : config(app), web(std::move(served)), files(table), data_folder(std::move(folder)) {}
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // A window still there when the backend lets go (a failure thrown after it was made) goes with
    // it, and first forgets this object: the failure's message box must not run its loop beside an
    // empty window whose procedure would reach a freed MainWindow.
    ~MainWindow() {
        if (!window) return;
        HWND closing = window;
        SetWindowLongPtrW(closing, GWLP_USERDATA, 0);
        window = nullptr;
        if (controller) controller->Close();
        DestroyWindow(closing);
    }

    // Gives up the window: the loop ends and run_loop throws `error` into the one failure path.
    // Closed through the message loop, never from inside one of the web view's own callbacks.
    // Before the window exists, open_window throws it instead.
    void fail(std::exception_ptr error) {
        if (!failure) failure = std::move(error);
        if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    }
    void fail(const StartError& error) { fail(std::make_exception_ptr(error)); }
    void fail(win::WebViewStep step, HRESULT result) { fail(win::web_view_failure(step, result)); }

    // What each handler does with an exception its function threw.
    wv2::Failed failed() {
        return [this](std::exception_ptr error) { fail(std::move(error)); };
    }

    RECT client_area() const {
        RECT client{};
        GetClientRect(window, &client);
        return client;
    }

    HRESULT decide_navigation(wv2::ICoreWebView2NavigationStartingEventArgs* args) {
        wchar_t* raw = nullptr;
        if (FAILED(args->get_Uri(&raw))) return args->put_Cancel(TRUE);
        const TaskString uri(raw);
        if (!win::allow_navigation(web, uri.get())) args->put_Cancel(TRUE);
        return S_OK;
    }

    // A renderer that died (crashed, killed, out of memory) leaves the view blank: load the page
    // again, unless it keeps dying. Without its browser process the view is gone for good.
    HRESULT recover(wv2::ICoreWebView2ProcessFailedEventArgs* args) {
        wv2::ProcessFailedKind kind;
        if (FAILED(args->get_ProcessFailedKind(&kind))) return S_OK;
        if (kind == wv2::kBrowserProcessExited) {
            fail(StartError("the WebView2 browser process ended", "WebView2 berhenti bekerja."));
        } else if (kind == wv2::kRenderProcessExited) {
            if (reloads.allow(ReloadGuard::Clock::now())) return view->Reload();
            fail(StartError("the page stopped again and again", "Halaman berhenti berulang kali."));
        }
        return S_OK;
    }

    void configure(wv2::ICoreWebView2Settings* settings) {
        settings->put_IsZoomControlEnabled(FALSE);  // Ctrl with + / - / 0 and Ctrl+wheel
        settings->put_IsStatusBarEnabled(FALSE);
        settings->put_IsWebMessageEnabled(FALSE);  // the page never calls the shell
        settings->put_AreHostObjectsAllowed(FALSE);
        settings->put_AreDevToolsEnabled(kDeveloperBuild);
        settings->put_AreDefaultContextMenusEnabled(kDeveloperBuild);
        // The application takes nothing from the network and promises as much: SmartScreen would
        // send the addresses of its pages to be checked. A runtime without the setting checks
        // nothing of a virtual host's pages that the setting would have stopped.
        ComPtr<wv2::ICoreWebView2Settings8> settings8;
        if (SUCCEEDED(settings->QueryInterface(wv2::ICoreWebView2Settings8::iid,
                                               reinterpret_cast<void**>(settings8.GetAddressOf()))))
            settings8->put_IsReputationCheckingRequired(FALSE);
    }

    HRESULT on_controller(HRESULT result, wv2::ICoreWebView2Controller* created) {
        if (FAILED(result) || !created) {
            fail(win::WebViewStep::controller, FAILED(result) ? result : E_POINTER);
            return S_OK;
        }
        if (!window) {  // closed while the view was being made
            created->Close();
            return S_OK;
        }
        controller = created;
        ComPtr<wv2::ICoreWebView2Settings> settings;
        if (FAILED(controller->get_CoreWebView2(&view)) || FAILED(view->get_Settings(&settings))) {
            fail(win::WebViewStep::view, E_NOINTERFACE);
            return S_OK;
        }
        configure(settings.Get());

        wv2::EventRegistrationToken token;
        view->AddWebResourceRequestedFilter(win::request_filter(web).c_str(), wv2::kAllResources);
        view->add_WebResourceRequested(wv2::WebResourceRequested::make(
                                           [this](auto*, auto* args) {
                                               return win::serve_request(web, files, *environment.Get(), *args);
                                           },
                                           failed())
                                           .Get(),
                                       &token);
        const auto navigation =
            wv2::NavigationStarting::make([this](auto*, auto* args) { return decide_navigation(args); }, failed());
        view->add_NavigationStarting(navigation.Get(), &token);
        view->add_FrameNavigationStarting(navigation.Get(), &token);
        // No second window: the request is marked handled and nothing opens.
        view->add_NewWindowRequested(
            wv2::NewWindowRequested::make([](auto*, auto* args) { return args->put_Handled(TRUE); }, failed()).Get(),
            &token);

        view->add_ProcessFailed(
            wv2::ProcessFailed::make([this](auto*, auto* args) { return recover(args); }, failed()).Get(), &token);

        controller->put_Bounds(client_area());
        controller->put_IsVisible(TRUE);
        view->Navigate(win::utf16(start_url(web)).c_str());
        controller->MoveFocus(wv2::kProgrammatic);
        return S_OK;
    }

    HRESULT on_environment(HRESULT result, wv2::ICoreWebView2Environment* created) {
        if (FAILED(result) || !created) {
            fail(win::WebViewStep::environment, FAILED(result) ? result : E_POINTER);
            return S_OK;
        }
        environment = created;
        if (window) make_view();
        return S_OK;
    }

    // Once both the environment and the window are there.
    void make_view() {
        const HRESULT started = environment->CreateCoreWebView2Controller(
            window,
            wv2::ControllerCompleted::make([this](HRESULT r, auto* c) { return on_controller(r, c); }, failed()).Get());
        if (FAILED(started)) fail(win::WebViewStep::controller, started);
    }

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) {
        LRESULT answer = 0;
        if (win::handle_bring_to_front(window, message, answer)) return answer;
        switch (message) {
            case WM_GETMINMAXINFO: {
                const SIZE least = dpi.outer(config.min_size, kWindowStyle, dpi.dpi(window));
                reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.cx, least.cy};
                return 0;
            }
            case WM_DPICHANGED: {
                const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
                SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                             suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
                return 0;
            }
            case WM_SIZE:
            case WM_MOVE:
            case WM_MOVING:
                if (controller) win::tell_web_view(*controller.Get(), message, client_area());
                break;
            case WM_SETFOCUS:
                if (controller) controller->MoveFocus(wv2::kProgrammatic);
                return 0;
            case WM_DESTROY:
                if (controller) controller->Close();
                controller.Reset();
                view.Reset();
                window = nullptr;
                PostQuitMessage(0);
                return 0;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }
};

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* main = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        main->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(main));
    }
    auto* main = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return main && main->window ? main->handle(message, wparam, lparam)
                                : DefWindowProcW(window, message, wparam, lparam);
}

// The application icon from the resources, at the system's size for `metric`, 32 when it names none.
HICON load_icon(HINSTANCE instance, int metric) {
    int size = GetSystemMetrics(metric);
    if (size <= 0) size = 32;
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// Creates the main window at its inner size for the DPI of the monitor it opens on, no larger than
// that monitor's work area and centred in it, and shows it.
void open_window(MainWindow& main, const std::wstring& window_class) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.style = CS_HREDRAW | CS_VREDRAW;
    type.lpfnWndProc = window_procedure;
    type.hInstance = instance;
    type.hIcon = load_icon(instance, SM_CXICON);
    type.hIconSm = load_icon(instance, SM_CXSMICON);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = window_class.c_str();
    if (!RegisterClassExW(&type))
        throw StartError("the window class cannot be registered", "kelas jendela tidak dapat didaftarkan");

    const std::wstring title = win::utf16(main.config.title);
    HWND window = CreateWindowExW(0, window_class.c_str(), title.c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, &main);
    if (!window) throw StartError("the main window cannot be created", "jendela utama tidak dapat dibuat");

    const SIZE outer = main.dpi.outer(main.config.size, kWindowStyle, main.dpi.dpi(window));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT place = win::initial_window_rect(outer, monitor.rcWork);
    SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetForegroundWindow(window);
}

std::wstring local_app_data() {
    wchar_t* raw = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &raw)))
        throw StartError("no local application data folder", "folder data aplikasi pengguna tidak ditemukan");
    const TaskString path(raw);
    return path.get();
}

class WindowsBackend final : public Backend {
public:
    WindowsBackend(const AppConfig& config, FileTable files) : config_(config), files_(files) {}
    ~WindowsBackend() override { close(); }
    WindowsBackend(const WindowsBackend&) = delete;
    WindowsBackend& operator=(const WindowsBackend&) = delete;

    void prepare() override {
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
        com_.emplace();
        if (FAILED(com_->result)) throw StartError("COM cannot be started", "COM tidak dapat dimulai");
    }

    std::filesystem::path data_folder() override {
        const std::wstring folder = win::user_data_folder(local_app_data());
        win::make_folder(folder);
        return folder;
    }

    std::unique_ptr<Instance> claim(const std::filesystem::path& data, std::chrono::milliseconds patience) override {
        const std::wstring app_id = win::utf16(config_.app_id);
        const auto names = win::instance_names(app_id, data.native());
        window_class_ = names.window_class;
        return std::make_unique<win::Instance>(win::Instance::claim(names, app_id, patience));
    }

    void handed_over() override {}

    // WebView2 keeps its stored state in its user data folder (ours, or the one
    // WEBVIEW2_USER_DATA_FOLDER names): that folder is guarded, and the engine is given the one the
    // guard chose as it is.
    StorageChoice guard_storage(const std::filesystem::path& data) override {
        return win::guard_web_view_storage(win::web_view_data_folder(data.native()), storage_);
    }

    void open_window(const StorageChoice& storage) override {
        main_ = std::make_unique<MainWindow>(config_, win::with_virtual_host(config_), files_, storage.folder.native());
        MainWindow& main = *main_;
        // The runtime is looked for before any window shows, so a missing one costs the user one
        // message and no empty window.
        const auto runtime = win::find_runtime();
        if (!runtime) throw win::runtime_unavailable(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
        environment_ready_ = wv2::EnvironmentCompleted::make(
            [&main](HRESULT result, auto* environment) { return main.on_environment(result, environment); },
            main.failed());
        const HRESULT started = win::create_environment(*runtime, main.data_folder, environment_ready_.Get());
        if (FAILED(started)) std::rethrow_exception(win::web_view_failure(win::WebViewStep::environment, started));
        // A runtime may answer at once: a failure then is thrown before any window shows.
        if (main.failure) std::rethrow_exception(main.failure);
        brevanta::open_window(main, window_class_);
        if (main.environment) main.make_view();  // the runtime answered at once
        // Told over the window, which answers a later start meanwhile (the box's loop dispatches
        // its messages); before the window exists a later start would find nothing to bring forward.
        win::show_storage_notice(main.window, storage.notice);
    }

    // The window answers later starts itself (win::handle_bring_to_front in its procedure).
    void present_window() override {}

    void run_loop() override {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MainWindow& main = *main_;
        main.environment.Reset();
        if (main.failure) std::rethrow_exception(main.failure);
    }

    void close() noexcept override {
        environment_ready_.Reset();
        main_.reset();
        storage_.reset();  // the engine has let go: its private copy, if any, goes
    }

    // The one message the user sees when the application cannot start; never a crash dialog.
    void show_failure(const StartError& error) noexcept override {
        const bool runtime = dynamic_cast<const win::RuntimeUnavailable*>(&error) != nullptr;
        const std::wstring text = win::failure_message(win::utf16(error.for_user()), runtime);
        MessageBoxW(nullptr, text.c_str(), L"Brevanta", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }

private:
    const AppConfig& config_;
    FileTable files_;
    std::optional<ComApartment> com_;  // first made, last gone: every COM object is released before it
    std::wstring window_class_;
    std::unique_ptr<MainWindow> main_;
    std::optional<StorageGuard> storage_;
    ComPtr<wv2::ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> environment_ready_;
};

}  // namespace

std::unique_ptr<Backend> make_backend(const AppConfig& config, FileTable files, const LaunchOptions&, int&, char**&) {
    return std::make_unique<WindowsBackend>(config, files);
}

}  // namespace brevanta
