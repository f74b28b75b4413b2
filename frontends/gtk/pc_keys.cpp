#include "frontends/gtk/pc_keys.h"

#include <array>

#include "frontends/common/accelerators.h"

namespace zantor::gtk {

namespace {

// The keys X reports for one PC virtual key. The keypad gives a different keyval when NumLock
// is off (KP_End for Num 1, ...); both mean the same key here. The keypad's decimal key is
// KP_Separator on layouts with a decimal comma.
struct VirtualKeyNames {
    uint16_t virtualKey;
    std::array<guint, 3> keyvals;  // 0 = unused
};

constexpr std::array<VirtualKeyNames, 25> kVirtualKeys = {{
    {0x60, {GDK_KEY_KP_0, GDK_KEY_KP_Insert, 0}},
    {0x61, {GDK_KEY_KP_1, GDK_KEY_KP_End, 0}},
    {0x62, {GDK_KEY_KP_2, GDK_KEY_KP_Down, 0}},
    {0x63, {GDK_KEY_KP_3, GDK_KEY_KP_Next, 0}},
    {0x64, {GDK_KEY_KP_4, GDK_KEY_KP_Left, 0}},
    {0x65, {GDK_KEY_KP_5, GDK_KEY_KP_Begin, 0}},
    {0x66, {GDK_KEY_KP_6, GDK_KEY_KP_Right, 0}},
    {0x67, {GDK_KEY_KP_7, GDK_KEY_KP_Home, 0}},
    {0x68, {GDK_KEY_KP_8, GDK_KEY_KP_Up, 0}},
    {0x69, {GDK_KEY_KP_9, GDK_KEY_KP_Prior, 0}},
    {0x6E, {GDK_KEY_KP_Decimal, GDK_KEY_KP_Delete, GDK_KEY_KP_Separator}},
    {0x0D, {GDK_KEY_Return, GDK_KEY_KP_Enter, GDK_KEY_ISO_Enter}},
    {0x6B, {GDK_KEY_KP_Add, 0, 0}},
    {0x1B, {GDK_KEY_Escape, 0, 0}},
    {0x6D, {GDK_KEY_KP_Subtract, 0, 0}},
    {0x71, {GDK_KEY_F2, 0, 0}},
    {0x6A, {GDK_KEY_KP_Multiply, 0, 0}},
    {0x72, {GDK_KEY_F3, 0, 0}},
    {0x6F, {GDK_KEY_KP_Divide, 0, 0}},
    {0x74, {GDK_KEY_F5, 0, 0}},
    {0x08, {GDK_KEY_BackSpace, 0, 0}},
    {0x2D, {GDK_KEY_Insert, 0, 0}},
    {0x4C, {GDK_KEY_l, GDK_KEY_L, 0}},
    {0x51, {GDK_KEY_q, GDK_KEY_Q, 0}},
    {0x58, {GDK_KEY_x, GDK_KEY_X, 0}},
}};

// X flips the keypad's NumLock meaning with Shift, so Shift is part of those keys' names;
// every other virtual-key entry, as on the PC, fires only with Shift up.
bool isKeypadKey(guint keyval) {
    return keyval >= GDK_KEY_KP_Space && keyval <= GDK_KEY_KP_9;
}

bool isVirtualKey(uint16_t virtualKey, guint keyval) {
    for (const VirtualKeyNames& names : kVirtualKeys) {
        if (names.virtualKey != virtualKey) continue;
        for (guint name : names.keyvals) {
            if (name != 0 && name == keyval) return true;
        }
    }
    return false;
}

}  // namespace

uint16_t commandForKey(guint keyval, GdkModifierType state) {
    const bool alt = (state & GDK_MOD1_MASK) != 0;
    const bool control = (state & GDK_CONTROL_MASK) != 0;
    const bool shifted = (state & GDK_SHIFT_MASK) != 0;
    if (control) return 0;
    const gunichar typed = gdk_keyval_to_unicode(keyval);
    for (const Accelerator& entry : kAccelerators) {
        if (entry.alt != alt) continue;
        // A character entry matches what was typed, whichever keys made it (Shift and / give
        // ?); a virtual-key entry matches the key itself.
        const bool matches =
            entry.kind == AcceleratorKind::Character
                ? typed != 0 && typed == entry.code
                : (!shifted || isKeypadKey(keyval)) && isVirtualKey(entry.code, keyval);
        if (matches) return entry.command;
    }
    return 0;
}

std::optional<PcKey> pcKeyOf(guint keyval, GdkModifierType state) {
    if ((state & (GDK_SUPER_MASK | GDK_MOD4_MASK | GDK_HYPER_MASK)) != 0) return std::nullopt;
    PcKey key;
    key.shift = (state & GDK_SHIFT_MASK) != 0;
    key.control = (state & GDK_CONTROL_MASK) != 0;
    key.alt = (state & GDK_MOD1_MASK) != 0;
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_ISO_Enter:
            key.named = NamedKey::Enter;
            return key;
        case GDK_KEY_Escape:
            key.named = NamedKey::Escape;
            return key;
        case GDK_KEY_BackSpace:
            key.named = NamedKey::Backspace;
            return key;
        case GDK_KEY_Insert:
            key.named = NamedKey::Insert;
            return key;
        case GDK_KEY_F5:
            key.named = NamedKey::F5;
            return key;
        default:
            break;
    }
    key.character = gdk_keyval_to_unicode(keyval);
    if (key.character < 0x20 || key.character == 0x7F) return std::nullopt;
    return key;
}

guint latinLetterOf(guint keyval, const GdkKeymapKey* entries, const guint* keyvals, int count) {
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
        if (entries[i].level == level && letter) return keyvals[i];
    }
    return 0;
}

}  // namespace zantor::gtk
