#include "frontends/gtk/tape_window.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/tape_ring.h"
#include "frontends/common/registers_view.h"
#include "frontends/common/tape_text.h"
#include "frontends/common/window_size.h"
#include "frontends/gtk/pc_keys.h"
#include "pictures/resource_ids.h"

namespace zantor::gtk {
namespace {

constexpr const char* kTitle = "PC Zantor tape";
// Wide enough for a line of keys and its result side by side at a usual font.
constexpr int kTapeWidth = 300;
enum RegisterColumn { kName, kValue, kColumns };

// A label that keeps its text on one line, cut at its start where it does not fit (a long
// list of keys loses its oldest keys, as the tape's own lines do).
GtkWidget* lineLabel(const std::string& text, float xalign) {
    GtkWidget* label = gtk_label_new(text.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), xalign);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_START);
    return label;
}

}  // namespace

TapeWindow::TapeWindow(GtkWindow* face, ProgramCore& core) : face_(face), core_(core) {
    build();
}

TapeWindow::~TapeWindow() {
    if (window_ != nullptr) gtk_widget_destroy(window_);
    if (registers_ != nullptr) g_object_unref(registers_);
}

void TapeWindow::build() {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    gtk_window_set_title(window, kTitle);
    gtk_window_set_transient_for(window, face_);
    gtk_window_set_resizable(window, FALSE);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_widget_set_size_request(window_, kTapeWidth, kWindowHeight);

    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    gtk_container_set_border_width(GTK_CONTAINER(column), 6);
    gtk_container_add(GTK_CONTAINER(window_), column);

    // The tape: a list a screen reader reads line by line.
    GtkWidget* tapeTitle = gtk_label_new_with_mnemonic("_Tape");
    gtk_label_set_xalign(GTK_LABEL(tapeTitle), 0);
    gtk_box_pack_start(GTK_BOX(column), tapeTitle, FALSE, FALSE, 0);
    lines_ = gtk_list_box_new();
    gtk_list_box_set_selection_mode(GTK_LIST_BOX(lines_), GTK_SELECTION_BROWSE);
    AtkObject* list = gtk_widget_get_accessible(lines_);
    atk_object_set_role(list, ATK_ROLE_LIST);
    atk_object_set_name(list, "Tape");
    gtk_label_set_mnemonic_widget(GTK_LABEL(tapeTitle), lines_);
    tapeScroll_ = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(tapeScroll_), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(tapeScroll_), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(tapeScroll_), lines_);
    gtk_box_pack_start(GTK_BOX(column), tapeScroll_, TRUE, TRUE, 0);
    // Kept at the newest line whenever the list grows.
    g_signal_connect_swapped(
        gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(tapeScroll_)), "changed",
        G_CALLBACK(+[](gpointer self) { static_cast<TapeWindow*>(self)->scrollToNewest(); }), this);

    // The registers: a table of name and value.
    GtkWidget* registersTitle = gtk_label_new_with_mnemonic("_Registers");
    gtk_label_set_xalign(GTK_LABEL(registersTitle), 0);
    gtk_box_pack_start(GTK_BOX(column), registersTitle, FALSE, FALSE, 0);
    registers_ = gtk_list_store_new(kColumns, G_TYPE_STRING, G_TYPE_STRING);
    GtkWidget* table = gtk_tree_view_new_with_model(GTK_TREE_MODEL(registers_));
    // Typed letters are the calculator's, not a search of the table.
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(table), FALSE);
    atk_object_set_name(gtk_widget_get_accessible(table), "Registers");
    gtk_label_set_mnemonic_widget(GTK_LABEL(registersTitle), table);
    GtkCellRenderer* name = gtk_cell_renderer_text_new();
    gtk_tree_view_append_column(
        GTK_TREE_VIEW(table),
        gtk_tree_view_column_new_with_attributes("Register", name, "text", kName, nullptr));
    GtkCellRenderer* value = gtk_cell_renderer_text_new();
    g_object_set(value, "xalign", 1.0, nullptr);
    GtkTreeViewColumn* valueColumn =
        gtk_tree_view_column_new_with_attributes("Value", value, "text", kValue, nullptr);
    gtk_tree_view_column_set_expand(valueColumn, TRUE);
    gtk_tree_view_column_set_alignment(valueColumn, 1.0);
    gtk_tree_view_append_column(GTK_TREE_VIEW(table), valueColumn);
    GtkWidget* registersScroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(registersScroll), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(registersScroll), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(registersScroll), table);
    gtk_box_pack_start(GTK_BOX(column), registersScroll, TRUE, TRUE, 0);

    // The buttons, after the two in the Tab order.
    GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_EXPAND);
    const auto button = [&](const char* text, GCallback clicked) {
        GtkWidget* b = gtk_button_new_with_mnemonic(text);
        g_signal_connect_swapped(b, "clicked", clicked, this);
        gtk_container_add(GTK_CONTAINER(buttons), b);
    };
    button("_Copy tape",
           G_CALLBACK(+[](gpointer self) { static_cast<TapeWindow*>(self)->core_.copyTape(); }));
    button("_Save tape…",
           G_CALLBACK(+[](gpointer self) { static_cast<TapeWindow*>(self)->saveTape(); }));
    button("C_lear tape", G_CALLBACK(+[](gpointer self) {
               static_cast<TapeWindow*>(self)->core_.runCommand(IDM_CLEAR_TAPE);
           }));
    gtk_box_pack_start(GTK_BOX(column), buttons, FALSE, FALSE, 0);

    g_signal_connect(window_, "key-press-event", G_CALLBACK(onKeyPress), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
    gtk_widget_show_all(column);
}

void TapeWindow::show(bool shown) {
    shown_ = shown;
    if (!shown) {
        // The keyboard goes back to the face where the tape had it.
        const bool active = gtk_window_is_active(GTK_WINDOW(window_));
        gtk_widget_hide(window_);
        if (active) gtk_window_present(face_);
        return;
    }
    refresh();
    followFace();
    // The keyboard starts on the newest line (or the empty list); the keys typed there still
    // go to the calculator (onKeyPress).
    gtk_widget_show(window_);
    gtk_window_present(GTK_WINDOW(window_));
    GtkListBoxRow* newest =
        gtk_list_box_get_row_at_index(GTK_LIST_BOX(lines_), std::max(sizeShown_ - 1, 0));
    gtk_widget_grab_focus(newest != nullptr ? GTK_WIDGET(newest) : lines_);
}

void TapeWindow::refresh() {
    refreshTape();
    refreshRegisters();
}

void TapeWindow::appendLine(int i) {
    const TapeRing& tape = *core_.calculator()->tape;
    GtkWidget* row = gtk_list_box_row_new();
    GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_box_pack_start(GTK_BOX(line), lineLabel(std::string(tape.keys(i)), 0), TRUE, TRUE, 0);
    gtk_box_pack_end(GTK_BOX(line), lineLabel(std::string(tape.result(i)), 1), FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(row), line);
    // Read as the line is written: "PMT: -599.55".
    atk_object_set_name(gtk_widget_get_accessible(row), tapeLineText(tape, i).c_str());
    gtk_widget_show_all(row);
    gtk_container_add(GTK_CONTAINER(lines_), row);
}

// The lines added since the last look, the oldest ones gone from the top; the whole list again
// after a Clear tape or anything else a count cannot tell.
void TapeWindow::refreshTape() {
    const Calculator* calc = core_.calculator();
    const TapeRing* tape = calc != nullptr ? calc->tape.get() : nullptr;
    const int size = tape != nullptr ? tape->size() : 0;
    const uint64_t changes = tape != nullptr ? tape->changes() : 0;
    if (changes == changesShown_ && size == sizeShown_) return;
    const uint64_t added = changes - changesShown_;
    const bool onlyAdded =
        changes > changesShown_ && added <= static_cast<uint64_t>(size) &&
        size == std::min<int64_t>(int64_t{sizeShown_} + int64_t(added), kTapeCapacity);
    if (onlyAdded) {
        const int dropped = sizeShown_ + static_cast<int>(added) - size;
        for (int i = 0; i < dropped; ++i) {
            GtkListBoxRow* oldest = gtk_list_box_get_row_at_index(GTK_LIST_BOX(lines_), 0);
            if (oldest != nullptr) gtk_widget_destroy(GTK_WIDGET(oldest));
        }
        for (int i = size - static_cast<int>(added); i < size; ++i) appendLine(i);
    } else {
        GList* rows = gtk_container_get_children(GTK_CONTAINER(lines_));
        for (GList* r = rows; r != nullptr; r = r->next) gtk_widget_destroy(GTK_WIDGET(r->data));
        g_list_free(rows);
        for (int i = 0; i < size; ++i) appendLine(i);
    }
    changesShown_ = changes;
    sizeShown_ = size;
    // The newest line is the one the keyboard lands on.
    if (size > 0) {
        gtk_list_box_select_row(GTK_LIST_BOX(lines_),
                                gtk_list_box_get_row_at_index(GTK_LIST_BOX(lines_), size - 1));
    }
}

void TapeWindow::scrollToNewest() {
    GtkAdjustment* adjustment =
        gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(tapeScroll_));
    gtk_adjustment_set_value(adjustment, gtk_adjustment_get_upper(adjustment) -
                                             gtk_adjustment_get_page_size(adjustment));
}

// The rows are set in place where their number is the same (the usual key), so the table
// keeps its cursor and scroll.
void TapeWindow::refreshRegisters() {
    const std::span<const RegisterRow> rows = core_.registers().rows();
    GtkTreeModel* model = GTK_TREE_MODEL(registers_);
    if (gtk_tree_model_iter_n_children(model, nullptr) != static_cast<gint>(rows.size()))
        gtk_list_store_clear(registers_);
    GtkTreeIter iter;
    bool have = gtk_tree_model_get_iter_first(model, &iter);
    for (const RegisterRow& row : rows) {
        if (!have) gtk_list_store_append(registers_, &iter);
        gtk_list_store_set(registers_, &iter, kName, row.name, kValue, row.value, -1);
        have = have && gtk_tree_model_iter_next(model, &iter);
    }
}

// Beside the face on the face's monitor, its top level with the face's.
void TapeWindow::followFace() {
    if (!gtk_widget_get_visible(GTK_WIDGET(face_)) && !shown_) return;
    gint faceX = 0, faceY = 0, faceWidth = 0, faceHeight = 0;
    gtk_window_get_position(face_, &faceX, &faceY);
    gtk_window_get_size(face_, &faceWidth, &faceHeight);
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(face_));
    GdkMonitor* monitor =
        gdk_display_get_monitor_at_point(display, faceX + faceWidth / 2, faceY + faceHeight / 2);
    GdkRectangle work{0, 0, G_MAXINT / 2, G_MAXINT / 2};
    if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &work);
    // The whole window's width, its frame's where it has one (gtk_window_move places the
    // frame's corner).
    gint width = 0;
    gtk_widget_get_preferred_width(window_, &width, nullptr);
    width = std::max(width, kTapeWidth);
    if (GdkWindow* shown = gtk_widget_get_window(window_);
        shown != nullptr && gtk_widget_get_mapped(window_)) {
        GdkRectangle frame{};
        gdk_window_get_frame_extents(shown, &frame);
        width = frame.width;
    }
    // Right of the face where it fits, else left of it; where neither side has room (the face
    // doubled on a small screen), on the roomier side, kept on the screen over the face's edge.
    const gint roomRight = work.x + work.width - (faceX + faceWidth);
    const gint roomLeft = faceX - work.x;
    gint x = faceX + faceWidth;
    if (roomRight < width && roomLeft >= width) {
        x = faceX - width;
    } else if (roomRight < width) {
        x = roomRight >= roomLeft ? work.x + work.width - width : work.x;
    }
    gtk_window_move(GTK_WINDOW(window_), x, faceY);
}

void TapeWindow::saveTape() {
    GtkWidget* chooser = gtk_file_chooser_dialog_new(
        "Save tape", GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
        GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), "tape.txt");
    if (gtk_dialog_run(GTK_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        if (path != nullptr) core_.saveTape(path);
        g_free(path);
    }
    gtk_widget_destroy(chooser);
}

// Whether the window uses the key itself: moving between and within the tape, the registers
// and the buttons, a button's Enter or Space, and Alt with a mnemonic. Every other key is the
// calculator's, typed on as on the face, so the keys go on while the tape has the keyboard.
bool TapeWindow::ownKey(const GdkEventKey& event) const {
    if ((event.state & GDK_MOD1_MASK) != 0) return true;
    switch (event.keyval) {
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab:
        case GDK_KEY_Up:
        case GDK_KEY_Down:
        case GDK_KEY_Left:
        case GDK_KEY_Right:
        case GDK_KEY_Page_Up:
        case GDK_KEY_Page_Down:
        case GDK_KEY_Home:
        case GDK_KEY_End:
        case GDK_KEY_space:
        case GDK_KEY_Menu:
            return true;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return GTK_IS_BUTTON(gtk_window_get_focus(GTK_WINDOW(window_)));
        default:
            return false;
    }
}

gboolean TapeWindow::onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    auto* self = static_cast<TapeWindow*>(data);
    if (event->keyval == GDK_KEY_Escape &&
        (event->state & gtk_accelerator_get_default_mod_mask()) == 0) {
        self->core_.tapeClosed();
        return TRUE;
    }
    if (self->ownKey(*event)) return FALSE;
    const std::optional<PcKeyEvent> key =
        pcKeyEventOf(event->keyval, static_cast<GdkModifierType>(event->state));
    return key && self->core_.runPcKey(*key);
}

gboolean TapeWindow::onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<TapeWindow*>(data)->core_.tapeClosed();
    return TRUE;  // hidden by the core's showTape, never destroyed
}

}  // namespace zantor::gtk
