#include "linux/store_watch_gtk.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include "common/storage_guard.h"
#include "linux/store_watch.h"

namespace brevanta {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kChannel[] = "kxStore";                                         // app/state/store-watch.js CHANNEL
constexpr char kRewrite[] = "window.dispatchEvent(new Event('kx-rewrite'))";   // REWRITE
constexpr char kAskDigest[] = "window.dispatchEvent(new Event('kx-digest'))";  // DIGEST
constexpr guint kCheckMs = 250;       // how often the database is read while a digest waits for it
constexpr guint kProbeMs = 2000;      // how often a refusing disk is asked for room again
constexpr guint kRecoveredMs = 8000;  // how long the line saying storage recovered stays
constexpr guint kCloseWaitMs = 5000;  // how long a close waits for the page's entries to reach the disk
// Room asked of the disk before the page writes everything again: the database and its log once
// more, and a margin for the engine's journal.
constexpr std::uintmax_t kRewriteMargin = 256u << 10;

struct Watch {
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
    GtkWidget* bar = nullptr;
    GtkWidget* label = nullptr;
    GtkWidget* dialog = nullptr;
    fs::path data;
    fs::path database;
    std::optional<std::uint64_t> told;  // the page's last digest
    Clock::time_point told_at{};
    bool confirmed = false;  // told again after the commit delay (or written again on request)
    bool asked = false;      // the page was asked for its digest once more
    bool fault = false;      // the user was told that changes are not on disk
    bool closing = false;    // the window waits for the database before it closes
    bool may_close = false;  // the user chose to close, or nothing is left unsaved
    std::error_code room{};  // what the last probe of the disk met
    guint check_id = 0;
    guint probe_id = 0;
    guint hide_id = 0;
    guint close_id = 0;

    ~Watch() {
        for (const guint id : {check_id, probe_id, hide_id, close_id})
            if (id) g_source_remove(id);
        if (!dialog) return;
        g_object_remove_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&dialog));
        gtk_widget_destroy(dialog);
    }
};

std::uintmax_t size_of(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

std::error_code probe(const Watch& w) {
    const fs::path log = w.database.string() + "-wal";
    return probe_room(w.data, size_of(w.database) + size_of(log) + kRewriteMargin);
}

void run_in_page(Watch& w, const char* script) {
    webkit_web_view_evaluate_javascript(w.view, script, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void say(Watch& w, const std::string& text, GtkMessageType type) {
    if (w.hide_id) g_source_remove(std::exchange(w.hide_id, 0));
    g_message("%s", text.c_str());  // the same words in the log, for whoever reads it
    gtk_label_set_text(GTK_LABEL(w.label), text.c_str());
    gtk_info_bar_set_message_type(GTK_INFO_BAR(w.bar), type);
    gtk_widget_show(w.bar);
}

// Closes the window once the current signal is done with it (the watch goes with the window).
void close_window(Watch& w) {
    w.may_close = true;
    g_idle_add_once(
        [](gpointer window) {
            gtk_widget_destroy(GTK_WIDGET(window));
            g_object_unref(window);
        },
        g_object_ref(w.window));
}

void on_close_answer(GtkDialog* dialog, gint response, gpointer data) {
    auto& w = *static_cast<Watch*>(data);
    g_object_remove_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&w.dialog));
    w.dialog = nullptr;
    gtk_widget_destroy(GTK_WIDGET(dialog));
    if (response == GTK_RESPONSE_CLOSE) close_window(w);
}

// The window is being closed and what the page wrote is not on disk: the user decides, never silence.
void ask_before_close(Watch& w) {
    w.closing = false;
    if (w.close_id) g_source_remove(std::exchange(w.close_id, 0));
    if (w.dialog) return;
    const std::string head = close_text(w.room);
    const char* more =
        "Bila jendela ditutup sekarang, perubahan itu hilang. Kembali ke jendela dan kosongkan ruang: aplikasi "
        "menyimpannya lagi begitu disk dapat ditulis.";
    g_message("%s %s", head.c_str(), more);
    w.dialog =
        gtk_message_dialog_new(w.window, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                               GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", head.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(w.dialog), "%s", more);
    gtk_dialog_add_buttons(GTK_DIALOG(w.dialog), "_Kembali ke jendela", GTK_RESPONSE_CANCEL, "_Tutup tanpa menyimpan",
                           GTK_RESPONSE_CLOSE, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(w.dialog), GTK_RESPONSE_CANCEL);
    // Gone with the window too (destroyed with its parent), whichever goes first.
    g_object_add_weak_pointer(G_OBJECT(w.dialog), reinterpret_cast<gpointer*>(&w.dialog));
    g_signal_connect(w.dialog, "response", G_CALLBACK(on_close_answer), &w);
    gtk_widget_show(w.dialog);
}

gboolean probe_again(gpointer data);

void enter_fault(Watch& w) {
    w.room = probe(w);
    if (!w.fault || w.room != std::error_code{}) say(w, unsaved_text(w.room), GTK_MESSAGE_WARNING);
    w.fault = true;
    if (!w.probe_id) w.probe_id = g_timeout_add(kProbeMs, probe_again, &w);
}

void recovered(Watch& w) {
    w.fault = false;
    if (w.probe_id) g_source_remove(std::exchange(w.probe_id, 0));
    say(w, std::string(kRecoveredText), GTK_MESSAGE_INFO);
    w.hide_id = g_timeout_add_once(
        kRecoveredMs,
        [](gpointer data) {
            auto& w = *static_cast<Watch*>(data);
            w.hide_id = 0;
            gtk_widget_hide(w.bar);
        },
        &w);
}

// Reads the database and acts on what one comparison means; runs while a digest waits.
gboolean check(gpointer data) {
    auto& w = *static_cast<Watch*>(data);
    const StoredRows read = read_stored_rows(w.database);
    const bool same = read.error == SQLITE_OK && w.told && store_digest(read.rows) == *w.told;
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - w.told_at);
    switch (decide({same, since, w.confirmed, w.fault})) {
        case StoreCheck::waiting: return G_SOURCE_CONTINUE;
        case StoreCheck::confirm:
            if (!w.asked) run_in_page(w, kAskDigest);
            w.asked = true;
            return G_SOURCE_CONTINUE;
        case StoreCheck::recovered: recovered(w); [[fallthrough]];
        case StoreCheck::matched:
            w.check_id = 0;
            if (w.closing) close_window(w);
            return G_SOURCE_REMOVE;
        case StoreCheck::fault:
            w.check_id = 0;
            enter_fault(w);
            if (w.closing) ask_before_close(w);
            return G_SOURCE_REMOVE;
    }
    return G_SOURCE_REMOVE;
}

void start_checking(Watch& w) {
    if (!w.check_id) w.check_id = g_timeout_add(kCheckMs, check, &w);
}

// The page writes everything again; what it tells next is the same digest, already confirmed.
void rewrite(Watch& w) {
    run_in_page(w, kRewrite);
    w.told_at = Clock::now();
    w.confirmed = true;
    start_checking(w);
}

gboolean probe_again(gpointer data) {
    auto& w = *static_cast<Watch*>(data);
    if (w.check_id) return G_SOURCE_CONTINUE;  // a rewrite is still on its way to the disk
    const std::error_code room = probe(w);
    if (room) {
        if (room != w.room) say(w, unsaved_text(room), GTK_MESSAGE_WARNING);
        w.room = room;
        return G_SOURCE_CONTINUE;
    }
    rewrite(w);
    return G_SOURCE_CONTINUE;
}

// The page's digest: 16 hex digits and nothing else is taken.
void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto& w = *static_cast<Watch*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!jsc_value_is_string(value)) return;
    g_autofree char* text = jsc_value_to_string(value);
    const auto digest = parse_digest(text ? text : "");
    if (!digest) return;
    const bool again = w.told == digest;
    w.confirmed = again && (w.asked || w.confirmed);
    w.asked = false;
    w.told = digest;
    w.told_at = Clock::now();
    // A window waiting to close is not kept a moment longer than the database needs.
    if (w.closing && !w.check_id && check(&w) == G_SOURCE_REMOVE) return;
    start_checking(w);
}

// The window closes once the database holds what the page holds. The page is asked for its digest
// (it may have written since it last told one); while storage refuses, the page first writes
// everything again when the disk has room, and the user is asked at once when it has none.
gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto& w = *static_cast<Watch*>(data);
    if (w.may_close) return FALSE;
    if (w.closing || w.dialog) return TRUE;
    if (w.fault) {
        w.room = probe(w);
        if (w.room) {
            ask_before_close(w);
            return TRUE;
        }
        rewrite(w);
    } else {
        if (!w.told) return FALSE;  // no digest yet (the page is still starting): nothing to compare
        run_in_page(w, kAskDigest);
    }
    w.closing = true;
    w.close_id = g_timeout_add_once(
        kCloseWaitMs,
        [](gpointer data) {
            auto& w = *static_cast<Watch*>(data);
            w.close_id = 0;
            if (!w.closing) return;
            // Still not on disk: the user decides. No answer at all (a page that hangs): nothing
            // is known to be lost.
            if (w.fault || w.check_id)
                ask_before_close(w);
            else
                close_window(w);
        },
        &w);
    return TRUE;
}

void forget(GtkWidget*, gpointer data) {
    auto* w = static_cast<Watch*>(data);
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(w->view), w);
    g_signal_handlers_disconnect_by_data(w->window, w);
    delete w;
}

}  // namespace

std::string local_storage_file(std::string_view scheme, std::string_view host) {
    return std::string(scheme) + "_" + std::string(host) + "_0.localstorage";
}

GtkWidget* watch_store(GtkWindow* window, WebKitWebView* view, GtkWidget* content, const fs::path& data,
                       const fs::path& database) {
    auto* w = new Watch{};
    w->window = window;
    w->view = view;
    w->data = data;
    w->database = database;
    w->bar = gtk_info_bar_new();
    gtk_info_bar_set_show_close_button(GTK_INFO_BAR(w->bar), TRUE);
    g_signal_connect(w->bar, "response", G_CALLBACK(gtk_widget_hide), nullptr);
    w->label = gtk_label_new("");
    gtk_label_set_line_wrap(GTK_LABEL(w->label), TRUE);
    gtk_label_set_xalign(GTK_LABEL(w->label), 0);
    gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(w->bar))), w->label);
    gtk_widget_show(w->label);
    gtk_widget_set_no_show_all(w->bar, TRUE);  // hidden until there is something to say

    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(column), w->bar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(column), content, TRUE, TRUE, 0);
    g_signal_connect(column, "destroy", G_CALLBACK(forget), w);

    WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
    g_signal_connect(manager, (std::string("script-message-received::") + kChannel).c_str(), G_CALLBACK(on_message), w);
    webkit_user_content_manager_register_script_message_handler(manager, kChannel);
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), w);
    return column;
}

}  // namespace brevanta
