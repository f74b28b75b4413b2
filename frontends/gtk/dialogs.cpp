#include "frontends/gtk/dialogs.h"

#include <string>

#include "frontends/common/about_layout.h"
#include "frontends/common/about_text.h"
#include "frontends/gtk/app_icon.h"
#include "frontends/gtk/licence_text.h"
#include "pictures/resource_ids.h"

namespace zantor::gtk {

namespace {

// Dialog units of the 8-point face to pixels: a quarter of the average character width
// across, an eighth of the character height down.
constexpr int kBaseWidth = 6;
constexpr int kBaseHeight = 13;
constexpr int dluX(int units) {
    return units * kBaseWidth / 4;
}
constexpr int dluY(int units) {
    return units * kBaseHeight / 8;
}

constexpr int kTextMargin = 3;  // pixels between the licence text and its frame

// The layout's face, and buttons as tight as the resource script's.
#define ZANTOR_TEXT_OF(number) #number
#define ZANTOR_TEXT(number) ZANTOR_TEXT_OF(number)
constexpr const char* kFontStyle =
    "* { font-family: " ZANTOR_DIALOG_FONT
    ", sans-serif; font-size: " ZANTOR_TEXT(ZANTOR_DIALOG_FONT_SIZE) "pt; }";
#undef ZANTOR_TEXT
#undef ZANTOR_TEXT_OF
constexpr const char* kButtonStyle = "button { padding: 0 4px; min-height: 0; min-width: 0; }";

// The dialog being run, if any: at most one, since the main window takes no input meanwhile.
GtkWidget* gOpenDialog = nullptr;

struct ModalRun {
    GMainLoop* loop = nullptr;
    GtkWidget* dialog = nullptr;
    int result = 0;
};

void finish(ModalRun& run, int result) {
    run.result = result;
    if (run.dialog != nullptr) {
        GtkWidget* dialog = run.dialog;
        run.dialog = nullptr;
        gtk_widget_destroy(dialog);  // "destroy" below ends the loop
    }
}

void onOk(GtkButton*, gpointer data) {
    finish(*static_cast<ModalRun*>(data), 1);
}

// The close box, Alt+F4 and the window manager's close ask through delete-event, and close
// the box as OK does: closing a box must always work.
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    finish(*static_cast<ModalRun*>(data), 1);
    return TRUE;
}

gboolean onKey(GtkWidget*, GdkEventKey* event, gpointer data) {
    switch (event->keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
        case GDK_KEY_Escape:  // the cancel command acts as OK
            finish(*static_cast<ModalRun*>(data), 1);
            return TRUE;
        default:
            return FALSE;
    }
}

void onRealize(GtkWidget* dialog, gpointer) {
    GdkWindow* window = gtk_widget_get_window(dialog);
    gdk_window_set_functions(window, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
    gdk_window_set_decorations(
        window, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
}

void onDestroy(GtkWidget* dialog, gpointer data) {
    auto& run = *static_cast<ModalRun*>(data);
    if (gOpenDialog == dialog) gOpenDialog = nullptr;
    run.dialog = nullptr;
    if (g_main_loop_is_running(run.loop)) g_main_loop_quit(run.loop);
}

void applyStyle(GtkWidget* widget, GtkCssProvider* css) {
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_foreach(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer provider) {
                applyStyle(child, static_cast<GtkCssProvider*>(provider));
            },
            css);
    }
}

// A dialog window of the box's size, placed at the box's place from the owner's top-left
// corner, laid out on a fixed grid.
GtkWidget* makeDialog(GtkWindow* owner, const char* title, const about::DialogRect& box,
                      GtkWidget** grid) {
    GtkWidget* dialog = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    gtk_window_set_type_hint(GTK_WINDOW(dialog), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(dialog), TRUE);
    if (owner != nullptr) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog), owner);
        gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
        gint x = 0, y = 0;
        gtk_window_get_position(owner, &x, &y);
        gtk_window_move(GTK_WINDOW(dialog), x + dluX(box.x), y + dluY(box.y));
    }
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    // A dialog to a screen reader, which then reads its texts when it opens (a frame's it
    // leaves for the user to find).
    atk_object_set_role(gtk_widget_get_accessible(dialog), ATK_ROLE_DIALOG);
    // A caption with a close box and nothing else: a modal box minimised away would leave the
    // calculator locked behind a window nobody sees.
    g_signal_connect(dialog, "realize", G_CALLBACK(onRealize), nullptr);
    *grid = gtk_fixed_new();
    gtk_widget_set_size_request(*grid, dluX(box.width), dluY(box.height));
    gtk_container_add(GTK_CONTAINER(dialog), *grid);
    return dialog;
}

void place(GtkWidget* grid, GtkWidget* child, const about::DialogRect& at) {
    gtk_widget_set_size_request(child, dluX(at.width), dluY(at.height));
    gtk_fixed_put(GTK_FIXED(grid), child, dluX(at.x), dluY(at.y));
}

GtkWidget* leftLabel(const char* text) {
    GtkWidget* label = gtk_label_new(text);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
    return label;
}

// Shows the dialog with the focus on its OK button and waits until it is closed.
int runModal(DialogParts parts) {
    GtkWidget* const dialog = parts.window;
    GtkWidget* const ok = parts.ok;
    ModalRun run;
    run.loop = g_main_loop_new(nullptr, FALSE);
    run.dialog = dialog;
    g_signal_connect(ok, "clicked", G_CALLBACK(onOk), &run);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(onDelete), &run);
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(onKey), &run);
    g_signal_connect(dialog, "destroy", G_CALLBACK(onDestroy), &run);

    GtkCssProvider* css = gtk_css_provider_new();
    const std::string style = std::string(kFontStyle) + kButtonStyle;
    gtk_css_provider_load_from_data(css, style.c_str(), -1, nullptr);
    applyStyle(dialog, css);
    g_object_unref(css);

    gtk_widget_set_can_default(ok, TRUE);
    gtk_window_set_default(GTK_WINDOW(dialog), ok);
    gtk_widget_show_all(dialog);
    gtk_widget_grab_focus(ok);
    gtk_window_present(GTK_WINDOW(dialog));
    GtkWidget* const outer = gOpenDialog;
    gOpenDialog = dialog;
    g_main_loop_run(run.loop);
    gOpenDialog = outer;
    g_main_loop_unref(run.loop);
    return run.result;
}

}  // namespace

void presentOpenDialog(guint32 time) {
    if (gOpenDialog != nullptr) gtk_window_present_with_time(GTK_WINDOW(gOpenDialog), time);
}

DialogParts buildAboutDialog(GtkWindow* owner, const ResourceSource& resources) {
    GtkWidget* grid = nullptr;
    GtkWidget* dialog = makeDialog(owner, about::kCaption, about::kAboutBox, &grid);

    GdkPixbuf* icon = loadIconImage(resources, 32);
    GtkWidget* image = icon != nullptr ? gtk_image_new_from_pixbuf(icon) : gtk_image_new();
    if (icon != nullptr) g_object_unref(icon);
    gtk_widget_set_halign(image, GTK_ALIGN_START);
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    // The icon at its own size, from the box's top-left corner.
    gtk_fixed_put(GTK_FIXED(grid), image, dluX(about::kAboutIcon.x), dluY(about::kAboutIcon.y));

    place(grid, leftLabel(about::kProduct), about::kAboutProduct);
    GtkWidget* contact = gtk_label_new(about::kContact);
    gtk_label_set_justify(GTK_LABEL(contact), GTK_JUSTIFY_CENTER);
    gtk_label_set_yalign(GTK_LABEL(contact), 0.0f);
    place(grid, contact, about::kAboutContact);
    GtkWidget* ok = gtk_button_new_with_label(about::kOk);
    place(grid, ok, about::kAboutOk);
    place(grid, leftLabel(about::kVersion), about::kAboutVersion);
    GtkWidget* build = leftLabel(about::kBuildPlaceholder);
    place(grid, build, about::kAboutBuild);
    gtk_label_set_text(GTK_LABEL(build), about::kBuildDateLine);
    return DialogParts{dialog, ok};
}

int runAboutDialog(GtkWindow* owner, const ResourceSource& resources) {
    return runModal(buildAboutDialog(owner, resources));
}

int runLicenceViewer(GtkWindow* owner, const ResourceSource& resources) {
    const ResourceBytes text = resources.find(IDR_LICENCE, ResourceKind::Text);
    if (!text) return -1;

    GtkWidget* grid = nullptr;
    GtkWidget* dialog = makeDialog(owner, about::kLicenceCaption, about::kLicenceBox, &grid);
    GtkWidget* ok = gtk_button_new_with_label("");
    place(grid, ok, about::kLicenceOk);
    gtk_button_set_label(GTK_BUTTON(ok), about::kOk);

    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                   GTK_POLICY_ALWAYS);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), GTK_SHADOW_IN);
    // A scroll bar that is always there, not one that shows only under the pointer: the
    // reader must see at once that the text goes on.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scroller), FALSE);
    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
    // The text keeps a little clear of its frame.
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), kTextMargin);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), kTextMargin);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    const std::string utf8 = licenceTextAsUtf8(text);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    gtk_text_buffer_set_text(buffer, utf8.data(), static_cast<gint>(utf8.size()));
    // The caret at the start, where reading begins (setting the text leaves it at the end),
    // and the text named for a reader by the box's caption.
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(buffer, &start);
    gtk_text_buffer_place_cursor(buffer, &start);
    atk_object_set_name(gtk_widget_get_accessible(view), about::kLicenceCaption);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    place(grid, scroller, about::kLicenceText);

    return runModal(DialogParts{dialog, ok});
}

namespace {

// The error box both ways of showing one make: its title, its text, OK and the error sign.
GtkWidget* makeMessageBox(GtkWindow* owner, GtkDialogFlags flags, std::string_view title,
                          std::string_view text) {
    const std::string message(text);
    GtkWidget* box = gtk_message_dialog_new(owner, flags, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                            message.c_str());
    gtk_window_set_title(GTK_WINDOW(box), std::string(title).c_str());
    // The error sign, where the icon theme has one (GTK 3 boxes show none by themselves).
    if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), "dialog-error")) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GtkWidget* sign = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), sign);
        gtk_widget_show(sign);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    return box;
}

}  // namespace

void runMessageBox(GtkWindow* owner, std::string_view title, std::string_view text) {
    GtkWidget* box = makeMessageBox(owner, GTK_DIALOG_MODAL, title, text);
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}

void showMessageBox(GtkWindow* owner, std::string_view title, std::string_view text) {
    GtkWidget* box = makeMessageBox(
        owner, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
        title, text);
    g_signal_connect(box, "response", G_CALLBACK(+[](GtkDialog* shown, gint, gpointer) {
                         gtk_widget_destroy(GTK_WIDGET(shown));
                     }),
                     nullptr);
    gtk_widget_show(box);
}

}  // namespace zantor::gtk
