#include "frontends/gtk/pc_keys.h"

namespace zantor::gtk {

namespace {

struct KeyvalName {
    guint keyval;
    NamedKey named;
};

// The keypad gives a different keyval when NumLock is off (KP_End for Num 1, ...); both mean
// the same key. The keypad's decimal key is KP_Separator on layouts with a decimal comma.
constexpr KeyvalName kNamedKeys[] = {
    {GDK_KEY_Return, NamedKey::Enter},
    {GDK_KEY_ISO_Enter, NamedKey::Enter},
    {GDK_KEY_Escape, NamedKey::Escape},
    {GDK_KEY_BackSpace, NamedKey::Backspace},
    {GDK_KEY_Insert, NamedKey::Insert},
    {GDK_KEY_F2, NamedKey::F2},
    {GDK_KEY_F3, NamedKey::F3},
    {GDK_KEY_F5, NamedKey::F5},
    // The focus keys. Shift+Tab comes as ISO_Left_Tab with Shift held.
    {GDK_KEY_Tab, NamedKey::Tab},
    {GDK_KEY_ISO_Left_Tab, NamedKey::Tab},
    {GDK_KEY_Left, NamedKey::Left},
    {GDK_KEY_Right, NamedKey::Right},
    {GDK_KEY_Up, NamedKey::Up},
    {GDK_KEY_Down, NamedKey::Down},
    {GDK_KEY_KP_Enter, NamedKey::KeypadEnter},
    {GDK_KEY_KP_0, NamedKey::Keypad0},
    {GDK_KEY_KP_Insert, NamedKey::Keypad0},
    {GDK_KEY_KP_1, NamedKey::Keypad1},
    {GDK_KEY_KP_End, NamedKey::Keypad1},
    {GDK_KEY_KP_2, NamedKey::Keypad2},
    {GDK_KEY_KP_Down, NamedKey::Keypad2},
    {GDK_KEY_KP_3, NamedKey::Keypad3},
    {GDK_KEY_KP_Next, NamedKey::Keypad3},
    {GDK_KEY_KP_4, NamedKey::Keypad4},
    {GDK_KEY_KP_Left, NamedKey::Keypad4},
    {GDK_KEY_KP_5, NamedKey::Keypad5},
    {GDK_KEY_KP_Begin, NamedKey::Keypad5},
    {GDK_KEY_KP_6, NamedKey::Keypad6},
    {GDK_KEY_KP_Right, NamedKey::Keypad6},
    {GDK_KEY_KP_7, NamedKey::Keypad7},
    {GDK_KEY_KP_Home, NamedKey::Keypad7},
    {GDK_KEY_KP_8, NamedKey::Keypad8},
    {GDK_KEY_KP_Up, NamedKey::Keypad8},
    {GDK_KEY_KP_9, NamedKey::Keypad9},
    {GDK_KEY_KP_Prior, NamedKey::Keypad9},
    {GDK_KEY_KP_Decimal, NamedKey::KeypadDecimal},
    {GDK_KEY_KP_Delete, NamedKey::KeypadDecimal},
    {GDK_KEY_KP_Separator, NamedKey::KeypadDecimal},
    {GDK_KEY_KP_Add, NamedKey::KeypadAdd},
    {GDK_KEY_KP_Subtract, NamedKey::KeypadSubtract},
    {GDK_KEY_KP_Multiply, NamedKey::KeypadMultiply},
    {GDK_KEY_KP_Divide, NamedKey::KeypadDivide},
};

}  // namespace

std::optional<PcKeyEvent> pcKeyEventOf(guint keyval, GdkModifierType state, guint latin) {
    // Super can show up as its own modifier bit or as the raw Mod4 bit, so both are tested.
    if ((state & (GDK_SUPER_MASK | GDK_MOD4_MASK | GDK_HYPER_MASK)) != 0) return std::nullopt;
    PcKeyEvent event;
    // A keyval with no row leaves `named` at its default; the event still goes out with its
    // character.
    for (const KeyvalName& name : kNamedKeys) {
        if (name.keyval == keyval) event.named = name.named;
    }
    event.character = gdk_keyval_to_unicode(keyval);
    event.latin = gdk_keyval_to_unicode(latin);
    event.shift = (state & GDK_SHIFT_MASK) != 0;
    event.control = (state & GDK_CONTROL_MASK) != 0;
    event.alt = (state & GDK_MOD1_MASK) != 0;
    return event;
}

guint latinLetterOf(guint keyval, const GdkKeymapKey* entries, const guint* keyvals, int count) {
    // A key that types nothing, such as F2, gives 0 here and leaves too.
    if (gdk_keyval_to_unicode(keyval) < 0x80) return 0;
    int level = -1;
    for (int i = 0; i < count; ++i) {
        if (keyvals[i] == keyval) {
            level = entries[i].level;
            break;
        }
    }
    if (level < 0) return 0;
    for (int i = 0; i < count; ++i) {
        const gunichar typed = gdk_keyval_to_unicode(keyvals[i]);
        const bool letter = (typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z');
        // The level keeps the case: with entries a (level 0), A (1), ф (0), Ф (1), a typed Ф sets
        // level 1, which skips a and returns A. The first match wins.
        if (entries[i].level == level && letter) return keyvals[i];
    }
    return 0;
}

}  // namespace zantor::gtk
