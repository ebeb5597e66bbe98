// GTK 3 + WebKitGTK backend of the window seam (common/platform.h).

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glib-unix.h>
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <webkit2/webkit2.h>

#include "linux/icon_gtk.h"
#include "linux/instance_gio.h"
#include "linux/keys_gtk.h"
#include "linux/lean_gtk.h"
#include "linux/notice_gtk.h"
#include "common/platform.h"
#include "linux/private_folder.h"
#include "common/reload_guard.h"
#include "common/storage_guard.h"
#include "linux/storage_sqlite.h"
#include "linux/store_watch_gtk.h"

namespace brevanta {

namespace {

using namespace std::chrono_literals;

// A page whose web process dies is loaded again, up to three times a minute.
constexpr int kReloadLimit = 3;
constexpr auto kReloadSpan = 60s;

struct Shell;

// What every window shares; lives in the backend for the whole loop.
struct App {
    const AppConfig& config;
    FileTable files;
    LaunchOptions options;
    WebKitWebContext* context = nullptr;
    Shell* shell = nullptr;           // the one window; the loop ends with it
    std::string failure{};            // why a window had to be given up, if one had
    std::string notice{};             // told to the user in the first window, once
    std::filesystem::path watched{};  // the data folder whose database is watched (none: changes are not kept)
};

// One window and its view; freed when GTK destroys the window.
struct Shell {
    App& app;
    GtkWidget* window = nullptr;    // owned by GTK until destroyed
    WebKitWebView* view = nullptr;  // owned by the window
    ReloadGuard reloads{kReloadLimit, kReloadSpan};
};

std::string text(std::string_view view) { return std::string(view); }

// GLib hands out NULL for absent strings; a string_view must not see it.
std::string_view or_empty(const char* text) { return text ? text : ""; }

// The application's own folder under a per-user base folder (XDG data or cache home).
std::string app_folder(const char* base, const AppConfig& config) {
    g_autofree char* path = g_build_filename(base, text(config.app_id).c_str(), nullptr);
    return path;
}

// Serves one embedded file; any other host of the scheme has no files.
void answer_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto& app = *static_cast<const App*>(data);
    const bool ours = is_app_address(app.config, or_empty(webkit_uri_scheme_request_get_uri(request)));
    Reply reply = respond(ours ? app.files : FileTable{}, or_empty(webkit_uri_scheme_request_get_path(request)));

    // The stream reads the decompressed body in place; GLib frees it with the stream.
    auto body = std::make_unique<std::string>(std::move(reply.body));
    const gsize size = body->size();
    g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
        body->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, body.get());
    static_cast<void>(body.release());  // the bytes own it now
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
    g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
    webkit_uri_scheme_response_set_status(response, reply.status, nullptr);
    webkit_uri_scheme_response_set_content_type(response, text(reply.content_type).c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : reply.headers)
        soup_message_headers_append(headers, text(name).c_str(), text(value).c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response);
}

// The window shows the page and nothing else: a missing path, a script or a style sheet loaded in
// its place would leave the user before a line of text with no way back.
bool is_page(WebKitResponsePolicyDecision* decision) {
    if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return true;
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    return webkit_uri_response_get_status_code(response) == 200 &&
           or_empty(webkit_uri_response_get_mime_type(response)) == "text/html";
}

// The page stays on the embedded files: navigation elsewhere and new windows are refused.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        if (is_page(WEBKIT_RESPONSE_POLICY_DECISION(decision))) return FALSE;
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    const auto& app = *static_cast<const App*>(data);
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const auto uri = or_empty(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_app_address(app.config, uri))
        webkit_policy_decision_use(decision);
    else
        webkit_policy_decision_ignore(decision);
    return TRUE;
}

gboolean block_zoom_keys(GtkWidget*, GdkEventKey* event, gpointer) {
    return is_zoom_shortcut(event->keyval, static_cast<GdkModifierType>(event->state));
}

gboolean block_zoom_scroll(GtkWidget*, GdkEventScroll* event, gpointer) {
    return (event->state & GDK_CONTROL_MASK) != 0;
}

// A WebDriver session drives the window.
WebKitWebView* view_for_automation(WebKitAutomationSession*, gpointer data) {
    const Shell* shell = static_cast<App*>(data)->shell;
    return shell ? shell->view : nullptr;
}

void start_automation(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto& config = static_cast<App*>(data)->config;
    std::unique_ptr<WebKitApplicationInfo, decltype(&webkit_application_info_unref)>
        info(webkit_application_info_new(), webkit_application_info_unref);
    webkit_application_info_set_name(info.get(), text(config.product).c_str());
    webkit_application_info_set_version(info.get(), config.version[0], config.version[1], config.version[2]);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(view_for_automation), data);
}

// The window tests print without the dialog, into the PDF file the launch options name, on A4 as
// the report's sheets are: the page's print request when WebKit passes it on, and on SIGUSR1 the
// same print operation of the page as it stands (a page driven by WebDriver has its own print
// requests dropped by WebKit).
gboolean print_to_file(WebKitWebView*, WebKitPrintOperation* operation, gpointer data) {
    const auto& path = static_cast<const App*>(data)->options.print_to;
    g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) return FALSE;  // not a path: the dialog, as for users
    g_autoptr(GtkPrintSettings) settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_autoptr(GtkPageSetup) page = gtk_page_setup_new();
    g_autoptr(GtkPaperSize) a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(page, a4);
    webkit_print_operation_set_print_settings(operation, settings);
    webkit_print_operation_set_page_setup(operation, page);
    webkit_print_operation_print(operation);
    return TRUE;
}

gboolean print_on_signal(gpointer data) {
    const auto* app = static_cast<App*>(data);
    if (!app->shell) return G_SOURCE_CONTINUE;
    // Held until the operation has written the file (or failed, which finishes it too).
    WebKitPrintOperation* operation = webkit_print_operation_new(app->shell->view);
    g_signal_connect(operation, "finished",
                     G_CALLBACK(+[](WebKitPrintOperation* self, gpointer) { g_object_unref(self); }), nullptr);
    print_to_file(app->shell->view, operation, data);
    return G_SOURCE_CONTINUE;
}

// The window tests close the window on SIGUSR2 as its close button does (a WebDriver session closes
// it past the question asked while changes are not on disk).
gboolean close_on_signal(gpointer data) {
    const auto* app = static_cast<App*>(data);
    if (app->shell) gtk_window_close(GTK_WINDOW(app->shell->window));
    return G_SOURCE_CONTINUE;
}

// Storage lives in folders of this application alone, so local storage survives restarts.
WebKitWebContext* new_context(App& app, const std::string& data) {
    const AppConfig& config = app.config;
    const std::string cache = app_folder(g_get_user_cache_dir(), config);
    g_autoptr(WebKitWebsiteDataManager) manager =
        data.empty() ? webkit_website_data_manager_new_ephemeral()
                     : webkit_website_data_manager_new("base-data-directory", data.c_str(), "base-cache-directory",
                                                       cache.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    const std::string scheme = text(config.scheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer_request, &app, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    if (app.options.automation) {
        if (!app.options.print_to.empty()) g_unix_signal_add(SIGUSR1, print_on_signal, &app);
        g_unix_signal_add(SIGUSR2, close_on_signal, &app);
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(start_automation), &app);
    }
    return context;
}

// A web process that died under the page (crashed, killed, out of memory) leaves the view blank:
// load the page again, unless it keeps dying, when the window is given up.
void reload_after_crash(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto& shell = *static_cast<Shell*>(data);
    if (shell.reloads.allow(ReloadGuard::Clock::now())) {
        webkit_web_view_load_uri(view, start_url(shell.app.config).c_str());
        return;
    }
    shell.app.failure = "the page stopped again and again";
    // Not from inside the view's own signal: the window goes once WebKit is done with it (held
    // meanwhile, as the user may close it first).
    g_idle_add_once(
        [](gpointer window) {
            gtk_widget_destroy(GTK_WIDGET(window));
            g_object_unref(window);
        },
        g_object_ref(shell.window));
}

WebKitWebView* new_view(Shell& shell, WebKitWebContext* context, const LaunchOptions& options) {
    g_autoptr(WebKitSettings) settings = webkit_settings_new();
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    // The pages are plain documents: painting them without the GPU looks the same, costs about
    // 120 MB less and avoids the blank windows some graphics drivers give composited views.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    keep_unused_off(settings);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                              "is-controlled-by-automation", options.automation, nullptr));
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), &shell.app);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(reload_after_crash), &shell);
    g_signal_connect(view, "scroll-event", G_CALLBACK(block_zoom_scroll), nullptr);
    if (!options.print_to.empty()) g_signal_connect(view, "print", G_CALLBACK(print_to_file), &shell.app);
    return view;
}

GtkWidget* new_window(const AppConfig& config) {
    GtkWidget* widget = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(widget);
    gtk_window_set_title(window, text(config.title).c_str());
    gtk_window_set_role(window, text(config.window_label).c_str());
    gtk_window_set_default_size(window, config.size.width, config.size.height);
    GdkGeometry limits{};
    limits.min_width = config.min_size.width;
    limits.min_height = config.min_size.height;
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    g_autolist(GdkPixbuf) icons = draw_app_icons();
    gtk_window_set_default_icon_list(icons);
    gtk_window_set_icon_list(window, icons);
    g_signal_connect(widget, "key-press-event", G_CALLBACK(block_zoom_keys), nullptr);
    return widget;
}

// The loop ends when the window closes.
void forget_window(GtkWidget*, gpointer data) {
    auto* shell = static_cast<Shell*>(data);
    g_signal_handlers_disconnect_by_data(shell->view, shell);  // the view may outlive the window
    shell->app.shell = nullptr;
    delete shell;
    gtk_main_quit();
}

void open_window(App& app) {
    auto* shell = new Shell{app};
    app.shell = shell;
    shell->window = new_window(app.config);
    shell->view = new_view(*shell, app.context, app.options);
    g_signal_connect_swapped(shell->view, "close", G_CALLBACK(gtk_widget_destroy), shell->window);
    g_signal_connect(shell->window, "destroy", G_CALLBACK(forget_window), shell);
    GtkWidget* content = with_notice(GTK_WIDGET(shell->view), std::exchange(app.notice, {}));
    if (!app.watched.empty()) {
        const auto database = app.watched / "localstorage" / local_storage_file(app.config.scheme, app.config.host);
        content = watch_store(GTK_WINDOW(shell->window), shell->view, content, app.watched, database);
    }
    gtk_container_add(GTK_CONTAINER(shell->window), content);

    webkit_web_view_load_uri(shell->view, start_url(app.config).c_str());
    gtk_widget_show_all(shell->window);
    gtk_widget_grab_focus(GTK_WIDGET(shell->view));
    gtk_window_present(GTK_WINDOW(shell->window));
}

// The time of the request that brings the window forward: now, as the X server counts it, so a
// window manager that guards the focus sees a request newer than anything the user did before.
guint32 request_time(GtkWindow* window) {
#ifdef GDK_WINDOWING_X11
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window));
    if (native && GDK_IS_X11_WINDOW(native)) return gdk_x11_get_server_time(native);
#endif
    return GDK_CURRENT_TIME;
}

// A later start wants the application: the window it already has, restored and focused.
void present_window(const App& app) {
    if (!app.shell) return;
    GtkWindow* window = GTK_WINDOW(app.shell->window);
    gtk_window_deiconify(window);
    gtk_window_present_with_time(window, request_time(window));
}

// The window paints without the GPU (see new_view), so GTK's probe of the GL drivers at start and
// WebKit's GPU buffer path in the window's own process are work for nothing: skipping both takes
// about a tenth off every start and 5 MB off the memory. A setting the user made stays.
void skip_gpu_setup() {
    g_setenv("GDK_GL", "disable", FALSE);
    g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
}

// Private copies of the stored state go to this user's runtime folder (memory, usually) or else the
// temporary folder; never beside the data, whose disk may be the one that is full.
std::vector<std::filesystem::path> scratch_places() {
    std::vector<std::filesystem::path> places;
    if (const char* runtime = g_getenv("XDG_RUNTIME_DIR")) places.emplace_back(runtime);
    places.emplace_back(g_get_tmp_dir());
    return places;
}

class GtkBackend final : public Backend {
public:
    GtkBackend(const AppConfig& config, FileTable files, const LaunchOptions& options, int& argc, char**& argv)
            : app_{config, files, options}, argc_(argc), argv_(argv) {}
    ~GtkBackend() override { close(); }
    GtkBackend(const GtkBackend&) = delete;
    GtkBackend& operator=(const GtkBackend&) = delete;

    void prepare() override {
        const AppConfig& config = app_.config;
        g_set_prgname(text(config.app_id).c_str());
        g_set_application_name(text(config.product).c_str());
        skip_gpu_setup();
        use_app_fonts();
        if (!gtk_init_check(&argc_, &argv_)) throw StartError("no display could be opened");
        // Both halves of WM_CLASS (and the Wayland app id, from the program name) read as the
        // application id, which names the desktop entry: the desktop then pairs the window with its
        // menu entry and icon. Set after GTK's start, which replaces the class with a capitalised name.
        gdk_set_program_class(text(config.app_id).c_str());
    }

    std::filesystem::path data_folder() override {
        // What is stored is the user's alone: no other local user reads it, or places anything in it.
        create_files_private();
        const std::string data = app_folder(g_get_user_data_dir(), app_.config);
        make_private_folder(data);
        return data;
    }

    std::unique_ptr<Instance> claim(const std::filesystem::path& data, std::chrono::milliseconds patience) override {
        std::vector<std::string> elsewhere;
        for (const auto& place : scratch_places()) elsewhere.push_back(place.string());
        return std::make_unique<gio::Instance>(
            gio::Instance::claim(gio::Instance::meeting_folder(data.string(), elsewhere), patience));
    }

    // The process that owns the storage brought its window forward; this start shows none of its
    // own, so it ends the desktop's launch feedback itself instead of leaving it to time out.
    void handed_over() override { gdk_notify_startup_complete(); }

    // Checked before the engine opens it; a folder that cannot be written safely is replaced by a
    // private copy (or, failing that, by none) for this run.
    StorageChoice guard_storage(const std::filesystem::path& data) override {
        const StorageGuard& storage = storage_.emplace(data, scratch_places(), sqlite_local_storage());
        return {storage.folder(), storage.message()};
    }

    void open_window(const StorageChoice& storage) override {
        app_.notice = storage.notice;
        // A private copy keeps nothing, which its notice says: there is nothing to watch.
        if (storage_ && storage_->keeps_changes() && !storage.folder.empty()) app_.watched = storage.folder;
        app_.context = new_context(app_, storage.folder.string());
        brevanta::open_window(app_);
    }

    void present_window() override { brevanta::present_window(app_); }

    void run_loop() override {
        gtk_main();
        if (!app_.failure.empty()) throw StartError(app_.failure);
    }

    void close() noexcept override {
        g_clear_object(&app_.context);
        storage_.reset();
    }

    void show_failure(const StartError&) noexcept override {}  // no window of the system's own

private:
    App app_;
    int& argc_;
    char**& argv_;
    std::optional<StorageGuard> storage_;
};

}  // namespace

std::unique_ptr<Backend> make_backend(const AppConfig& config, FileTable files, const LaunchOptions& options, int& argc,
                                      char**& argv) {
    return std::make_unique<GtkBackend>(config, files, options, argc, argv);
}

}  // namespace brevanta
