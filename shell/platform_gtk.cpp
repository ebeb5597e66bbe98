// GTK 3 + WebKitGTK backend of the window seam.

#include <memory>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "icon_gtk.h"
#include "keys_gtk.h"
#include "platform.h"

namespace brevanta {

namespace {

// What the signal handlers need; lives on the stack of run_main_window() for the whole loop.
struct Shell {
    const AppConfig& config;
    FileTable files;
    GtkWidget* window = nullptr;    // owned by GTK until destroyed
    WebKitWebView* view = nullptr;  // owned by the window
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
    const auto& shell = *static_cast<const Shell*>(data);
    const bool ours = is_app_address(shell.config, or_empty(webkit_uri_scheme_request_get_uri(request)));
    Reply reply = respond(ours ? shell.files : FileTable{}, or_empty(webkit_uri_scheme_request_get_path(request)));

    // The stream reads the decompressed body in place; GLib frees it with the stream.
    auto body = std::make_unique<std::string>(std::move(reply.body));
    const gsize size = body->size();
    g_autoptr(GBytes) bytes = g_bytes_new_with_free_func(
        body->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, body.get());
    body.release();
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(bytes);
    g_autoptr(WebKitURISchemeResponse) response = webkit_uri_scheme_response_new(stream, size);
    webkit_uri_scheme_response_set_status(response, reply.status, nullptr);
    webkit_uri_scheme_response_set_content_type(response, text(reply.content_type).c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : reply.headers)
        soup_message_headers_append(headers, text(name).c_str(), text(value).c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response);
}

// The page stays on the embedded files: navigation elsewhere and new windows are refused.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                       gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    const auto& shell = *static_cast<const Shell*>(data);
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const auto uri = or_empty(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && is_app_address(shell.config, uri))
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

// A WebDriver session drives the one existing view.
WebKitWebView* view_for_automation(WebKitAutomationSession*, gpointer data) {
    return static_cast<Shell*>(data)->view;
}

void start_automation(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    const auto& config = static_cast<Shell*>(data)->config;
    std::unique_ptr<WebKitApplicationInfo, decltype(&webkit_application_info_unref)> info(
        webkit_application_info_new(), webkit_application_info_unref);
    webkit_application_info_set_name(info.get(), text(config.product).c_str());
    webkit_application_info_set_version(info.get(), config.version[0], config.version[1], config.version[2]);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(view_for_automation), data);
}

// Storage lives in folders of this application alone, so local storage survives restarts.
WebKitWebContext* new_context(Shell& shell, const LaunchOptions& options) {
    const AppConfig& config = shell.config;
    const std::string data = app_folder(g_get_user_data_dir(), config);
    const std::string cache = app_folder(g_get_user_cache_dir(), config);
    g_autoptr(WebKitWebsiteDataManager) manager = webkit_website_data_manager_new(
        "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

    const std::string scheme = text(config.scheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), answer_request, &shell, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    if (options.automation) {
        webkit_web_context_set_automation_allowed(context, TRUE);
        g_signal_connect(context, "automation-started", G_CALLBACK(start_automation), &shell);
    }
    return context;
}

WebKitWebView* new_view(Shell& shell, WebKitWebContext* context, const LaunchOptions& options) {
    g_autoptr(WebKitSettings) settings = webkit_settings_new();
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    // The pages are plain documents: painting them without the GPU looks the same, costs about
    // 120 MB less and avoids the blank windows some graphics drivers give composited views.
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                              "is-controlled-by-automation", options.automation, nullptr));
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), &shell);
    g_signal_connect(view, "scroll-event", G_CALLBACK(block_zoom_scroll), nullptr);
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
    g_signal_connect(widget, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    return widget;
}

}  // namespace

void run_main_window(const AppConfig& config, FileTable files, const LaunchOptions& options, int& argc,
                     char**& argv) {
    g_set_prgname(text(config.app_id).c_str());
    g_set_application_name(text(config.product).c_str());
    if (!gtk_init_check(&argc, &argv)) throw StartError("no display could be opened");

    Shell shell{config, files};
    g_autoptr(WebKitWebContext) context = new_context(shell, options);
    shell.window = new_window(config);
    shell.view = new_view(shell, context, options);
    g_signal_connect_swapped(shell.view, "close", G_CALLBACK(gtk_widget_destroy), shell.window);
    gtk_container_add(GTK_CONTAINER(shell.window), GTK_WIDGET(shell.view));

    webkit_web_view_load_uri(shell.view, start_url(config).c_str());
    gtk_widget_show_all(shell.window);
    gtk_widget_grab_focus(GTK_WIDGET(shell.view));
    gtk_window_present(GTK_WINDOW(shell.window));
    gtk_main();
}

}  // namespace brevanta
