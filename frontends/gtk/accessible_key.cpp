/*
 * Presents a key of the face to assistive technology as an ATK object with states, one press
 * action and a rectangle. The calculator is not stored but looked up through the parent face at
 * each query, so once the face has none the key reports itself defunct and refuses its action.
 * newKeyAccessible fills the object in; afterwards setKeyFocused and updateKeyState compare new
 * values with the stored ones to decide whether to notify.
 */
#include "frontends/gtk/accessible_key.h"

#include <string>

#include "frontends/common/key_accessible_names.h"
#include "frontends/gtk/face_area.h"

namespace zantor::gtk {
namespace {

// GObject casts between this struct and AtkObject, so parent has to stay the first member.
struct ZantorKeyAccessible {
    AtkObject parent;
    KeyCode code;
    gint index;
    // This is the value last told, not the one queries report: keyStates works the shift out
    // afresh, and updateKeyState compares against this to find a change.
    gboolean checked;  // the shift keys: the shift they give is on
    gboolean focused;
};

struct ZantorKeyAccessibleClass {
    AtkObjectClass parent;
};

void keyActionInit(AtkActionIface* iface);
void keyComponentInit(AtkComponentIface* iface);

G_DEFINE_TYPE_WITH_CODE(ZantorKeyAccessible, zantor_key_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, keyActionInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, keyComponentInit))

ZantorKeyAccessible* asKey(gpointer object) {
    return reinterpret_cast<ZantorKeyAccessible*>(object);
}

bool isShiftKey(KeyCode code) {
    return code == key::kOrange || code == key::kPurple;
}

// Whether the shift this key gives is on now.
bool shiftOn(AtkObject* object) {
    const Calculator* calc = faceCalculator(atk_object_get_parent(object));
    const KeyCode code = asKey(object)->code;
    if (calc == nullptr || !isShiftKey(code)) return false;
    // A shift key matches its own shift only: with orange on, the purple key gives false.
    return calc->shift == (code == key::kOrange ? ShiftState::kOrange : ShiftState::kPurple);
}

void zantor_key_accessible_init(ZantorKeyAccessible* self) {
    self->code = 0;
    self->index = 0;
    self->checked = FALSE;
    self->focused = FALSE;
}

gint keyIndexInParent(AtkObject* object) {
    return asKey(object)->index;
}

AtkStateSet* keyStates(AtkObject* object) {
    // The parent class makes the set and the states below are added to it; the caller owns the
    // returned reference.
    AtkStateSet* states =
        ATK_OBJECT_CLASS(zantor_key_accessible_parent_class)->ref_state_set(object);
    // A defunct key returns early, so it never also claims to be enabled, showing or focusable.
    if (faceCalculator(atk_object_get_parent(object)) == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    for (const AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE,
                                     ATK_STATE_SHOWING, ATK_STATE_FOCUSABLE}) {
        atk_state_set_add_state(states, state);
    }
    if (asKey(object)->focused) atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    if (isShiftKey(asKey(object)->code)) {
        atk_state_set_add_state(states, ATK_STATE_CHECKABLE);
        if (shiftOn(object)) atk_state_set_add_state(states, ATK_STATE_CHECKED);
    }
    return states;
}

void zantor_key_accessible_class_init(ZantorKeyAccessibleClass* klass) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_index_in_parent = keyIndexInParent;
    atk->ref_state_set = keyStates;
}

// --- AtkAction: one action, the press ---

gboolean keyDoAction(AtkAction* action, gint i) {
    AtkObject* face = atk_object_get_parent(ATK_OBJECT(action));
    // Action 0 is the only one, matching keyActionCount; FALSE tells the caller that nothing was
    // pressed.
    if (i != 0 || face == nullptr || faceCalculator(face) == nullptr) return FALSE;
    pressFaceKey(face, asKey(action)->code);
    return TRUE;
}

gint keyActionCount(AtkAction*) {
    return 1;
}

const gchar* keyActionName(AtkAction*, gint i) {
    return i == 0 ? "press" : nullptr;
}

const gchar* keyActionDescription(AtkAction*, gint i) {
    return i == 0 ? "Presses the key" : nullptr;
}

void keyActionInit(AtkActionIface* iface) {
    iface->do_action = keyDoAction;
    iface->get_n_actions = keyActionCount;
    iface->get_name = keyActionName;
    iface->get_localized_name = keyActionName;
    iface->get_description = keyActionDescription;
}

// --- AtkComponent: the key's rectangle on the face ---

void keyExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coords) {
    AtkObject* face = atk_object_get_parent(ATK_OBJECT(component));
    const Calculator* calc = faceCalculator(face);
    // Without a calculator an empty Rect goes on to faceRectExtents, which is still called because
    // it alone receives the output pointers.
    const Rect rect = calc != nullptr ? keyRect(calc->keys, asKey(component)->code) : Rect{};
    faceRectExtents(face, rect, coords, x, y, width, height);
}

void keyComponentInit(AtkComponentIface* iface) {
    iface->get_extents = keyExtents;
}

}  // namespace

AtkObject* newKeyAccessible(AtkObject* face, KeyCode code, int index) {
    auto* object = ATK_OBJECT(g_object_new(zantor_key_accessible_get_type(), nullptr));
    ZantorKeyAccessible* self = asKey(object);
    self->code = code;
    self->index = index;
    atk_object_set_role(object, isShiftKey(code) ? ATK_ROLE_TOGGLE_BUTTON : ATK_ROLE_PUSH_BUTTON);
    // The parent must be set before shiftOn runs below, since the calculator is reached through
    // it.
    atk_object_set_parent(object, face);
    atk_object_set_name(object, keyAccessibleName(code).c_str());
    atk_object_set_description(object, keyPcKeysText(code).c_str());
    // Starting from the current shift keeps the first updateKeyState from announcing one that was
    // already on.
    self->checked = shiftOn(object);
    return object;
}

void setKeyFocused(AtkObject* object, bool focused, bool retell) {
    ZantorKeyAccessible* self = asKey(object);
    // A repeated true passes only with retell; a repeated false always stops here, even with
    // retell.
    if (focused == static_cast<bool>(self->focused) && !(focused && retell)) return;
    // Stored before the notification, because a reader may ask for the states in reply and
    // keyStates reads this field.
    self->focused = focused;
    atk_object_notify_state_change(object, ATK_STATE_FOCUSED, focused);
}

void updateKeyState(AtkObject* object) {
    ZantorKeyAccessible* self = asKey(object);
    if (!isShiftKey(self->code)) return;
    const bool on = shiftOn(object);
    if (on == static_cast<bool>(self->checked)) return;
    self->checked = on;
    atk_object_notify_state_change(object, ATK_STATE_CHECKED, on);
}

}  // namespace zantor::gtk
