#include "frontends/gtk/accessible_display.h"

#include <cstring>

#include "display/display.h"
#include "frontends/gtk/face_area.h"

namespace zantor::gtk {
namespace {

// The parent must stay the first member, because GObject uses one pointer for this struct and for
// the AtkObject inside it. The object owns text, which is GLib memory.
struct ZantorDisplayAccessible {
    AtkObject parent;
    gchar* text;
    gboolean focused;
};

struct ZantorDisplayAccessibleClass {
    AtkObjectClass parent;
};

// Declared ahead because the type definition below names both functions.
void displayTextInit(AtkTextIface* iface);
void displayComponentInit(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(ZantorDisplayAccessible, zantor_display_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, displayTextInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, displayComponentInit))

ZantorDisplayAccessible* asDisplay(gpointer object) {
    return reinterpret_cast<ZantorDisplayAccessible*>(object);
}

// Starting from an empty string rather than null lets the length and comparison code run before
// the first setDisplayText.
void zantor_display_accessible_init(ZantorDisplayAccessible* self) {
    self->text = g_strdup("");
    self->focused = FALSE;
}

// The parent's finalize has to run last: it releases what AtkObject itself holds, such as the
// name.
void displayFinalize(GObject* object) {
    g_free(asDisplay(object)->text);
    G_OBJECT_CLASS(zantor_display_accessible_parent_class)->finalize(object);
}

gint displayIndexInParent(AtkObject*) {
    return 0;
}

// The parent class makes the set, and the caller receives that reference. A defunct display
// returns early, without the states that would present it as usable.
AtkStateSet* displayStates(AtkObject* object) {
    AtkStateSet* states =
        ATK_OBJECT_CLASS(zantor_display_accessible_parent_class)->ref_state_set(object);
    AtkObject* face = atk_object_get_parent(object);
    if (face == nullptr || faceCalculator(face) == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    for (const AtkStateType state :
         {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE, ATK_STATE_SHOWING,
          ATK_STATE_FOCUSABLE, ATK_STATE_SINGLE_LINE, ATK_STATE_READ_ONLY}) {
        atk_state_set_add_state(states, state);
    }
    if (asDisplay(object)->focused) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    return states;
}

void zantor_display_accessible_class_init(ZantorDisplayAccessibleClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = displayFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_index_in_parent = displayIndexInParent;
    atk->ref_state_set = displayStates;
}

// --- AtkText: the spoken display, one line, ASCII words but counted in characters ---

gint characterCount(AtkText* text) {
    return static_cast<gint>(g_utf8_strlen(asDisplay(text)->text, -1));
}

// A negative end means the end of the text. Clamping end before start keeps them in order: with 5
// characters, start 9 and end -1 both become 5 and give an empty string. The caller frees the
// result.
gchar* textBetween(AtkText* text, gint start, gint end) {
    const gint count = characterCount(text);
    if (end < 0 || end > count) end = count;
    start = CLAMP(start, 0, end);
    const gchar* all = asDisplay(text)->text;
    const gchar* from = g_utf8_offset_to_pointer(all, start);
    const gchar* to = g_utf8_offset_to_pointer(all, end);
    return g_strndup(from, static_cast<gsize>(to - from));
}

// An offset outside the text gives 0, which isSpaceAt takes for no space.
gunichar characterAt(AtkText* text, gint offset) {
    if (offset < 0 || offset >= characterCount(text)) return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(asDisplay(text)->text, offset));
}

// The display is read-only text without a cursor to move, so the caret stays at the start.
gint caretOffset(AtkText*) {
    return 0;
}

bool isSpaceAt(AtkText* text, gint offset) {
    return characterAt(text, offset) == ' ';
}

// The character, word, or (for every larger unit) the whole line at an offset.
gchar* stringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start,
                gint* end) {
    const gint count = characterCount(text);
    offset = CLAMP(offset, 0, count);
    gint from = 0, to = count;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        from = offset;
        // At the very end of the text there is no character left, and the range is empty.
        to = offset < count ? offset + 1 : offset;
    } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
        // A word takes the spaces after it along. In "12 34", offsets 0 to 2 give "12 " (0 to 3)
        // and offsets 3 to 5 give "34" (3 to 5).
        from = offset;
        while (from > 0 && !isSpaceAt(text, from - 1)) --from;
        to = offset;
        while (to < count && !isSpaceAt(text, to)) ++to;
        while (to < count && isSpaceAt(text, to)) ++to;
    }
    *start = from;
    *end = to;
    return textBetween(text, from, to);
}

// Lets the older boundary query share stringAt with the granularity one. Both word boundaries give
// the same range, and everything larger than a word becomes the whole line.
AtkTextGranularity granularityOf(AtkTextBoundary boundary) {
    switch (boundary) {
        case ATK_TEXT_BOUNDARY_CHAR:
            return ATK_TEXT_GRANULARITY_CHAR;
        case ATK_TEXT_BOUNDARY_WORD_START:
        case ATK_TEXT_BOUNDARY_WORD_END:
            return ATK_TEXT_GRANULARITY_WORD;
        default:
            return ATK_TEXT_GRANULARITY_LINE;
    }
}

gchar* textAt(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    return stringAt(text, offset, granularityOf(boundary), start, end);
}

void displayTextInit(AtkTextIface* iface) {
    iface->get_text = textBetween;
    iface->get_character_count = characterCount;
    iface->get_character_at_offset = characterAt;
    iface->get_caret_offset = caretOffset;
    iface->get_text_at_offset = textAt;
    iface->get_string_at_offset = stringAt;
}

// --- AtkComponent: the display window on the face ---

void displayExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                    AtkCoordType coords) {
    faceRectExtents(atk_object_get_parent(ATK_OBJECT(component)), displayWindowRect(), coords, x, y,
                    width, height);
}

void displayComponentInit(AtkComponentIface* iface) {
    iface->get_extents = displayExtents;
}

}  // namespace

AtkObject* newDisplayAccessible(AtkObject* face) {
    auto* object = ATK_OBJECT(g_object_new(zantor_display_accessible_get_type(), nullptr));
    // A status bar: a reader speaks its name when it changes while focused (a label's changes
    // it ignores) and reads it again on request.
    atk_object_set_role(object, ATK_ROLE_STATUSBAR);
    atk_object_set_parent(object, face);
    return object;
}

void setDisplayText(AtkObject* object, std::string_view text) {
    ZantorDisplayAccessible* self = asDisplay(object);
    if (text == self->text) return;
    g_free(self->text);
    self->text = g_strndup(text.data(), text.size());
    // The name change alone carries the news: a reader speaks it once, the new words only. The
    // text's own remove and insert events would be spoken besides (the removed words after a
    // Backspace, the inserted ones after a command key such as Ctrl+M); the text is read
    // afresh whenever a reader asks for it.
    atk_object_set_name(object, self->text);
    // Newer ATK carries announcements, which a reader speaks whatever has the focus.
    if (g_signal_lookup("announcement", ATK_TYPE_OBJECT) != 0) {
        g_signal_emit_by_name(object, "announcement", self->text);
    }
}

void setDisplayFocused(AtkObject* object, bool focused) {
    ZantorDisplayAccessible* self = asDisplay(object);
    // Told again on every activation: a reader that has just moved to the window moves on to
    // the display.
    if (!focused && !self->focused) return;
    self->focused = focused;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, focused);
}

}  // namespace zantor::gtk
