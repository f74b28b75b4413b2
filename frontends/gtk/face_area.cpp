/*
 * Pairs a GTK drawing area with an accessible object that presents the calculator's display and
 * keys as its children. The area borrows the core and points to its accessible without owning it;
 * the accessible finds the core back through its widget. Children are made on the first request,
 * and until then updates are dropped. Repaints and window activations queue idles, which copy the
 * core's display text, key states and focus into the children. Once the toplevel is destroyed the
 * core pointer is null, and child queries and key presses then do nothing.
 */
#include "frontends/gtk/face_area.h"

#include <gtk/gtk-a11y.h>

#include <array>

#include "engine/key_table.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/gtk/accessible_display.h"
#include "frontends/gtk/accessible_key.h"
#include "pictures/resource_ids.h"

namespace zantor::gtk {
namespace {

// The display first, then the keys in reading order: rows from the top of the face, each
// from the left.
constexpr int kChildCount = 1 + kKeyCount;

// Child 1 is reading position 0, child 2 is position 1 and so on. Child 0 is the display and has
// no key, so callers handle it before coming here.
constexpr KeyCode keyOfChild(int child) {
    return keyInReadingOrder(child - 1);
}

struct ZantorFaceAccessible;

// The parent instance has to stay the first member, since GObject casts between the two types by
// address.
struct ZantorFaceArea {
    GtkDrawingArea parent;
    ProgramCore* core;                 // null once the window is going
    ZantorFaceAccessible* accessible;  // while it exists
    guint update;                      // the idle that tells the accessible what changed
    // The idle that applies the focus again after an activation change; 0 while none is queued, as
    // with update.
    guint focusUpdate;
};

struct ZantorFaceAreaClass {
    GtkDrawingAreaClass parent;
};

// The children are either all null or all made, so testing children[0] is enough to know which.
struct ZantorFaceAccessible {
    GtkWidgetAccessible parent;
    std::array<AtkObject*, kChildCount> children;  // made when first asked for
};

struct ZantorFaceAccessibleClass {
    GtkWidgetAccessibleClass parent;
};

// Declared ahead because the type definition below names it as the interface's initialiser.
void faceComponentInit(AtkComponentIface* iface);

G_DEFINE_TYPE(ZantorFaceArea, zantor_face_area, GTK_TYPE_DRAWING_AREA)
G_DEFINE_TYPE_WITH_CODE(ZantorFaceAccessible, zantor_face_accessible, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, faceComponentInit))

ZantorFaceArea* asArea(gpointer widget) {
    return reinterpret_cast<ZantorFaceArea*>(widget);
}

ZantorFaceAccessible* asFace(gpointer object) {
    return reinterpret_cast<ZantorFaceAccessible*>(object);
}

// Null when the object is no GtkAccessible, its widget has been unset, or the widget is not a face
// area. Callers treat that as a calculator that has gone.
ZantorFaceArea* areaOfFace(AtkObject* face) {
    if (face == nullptr || !GTK_IS_ACCESSIBLE(face)) return nullptr;
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(face));
    if (widget == nullptr || !G_TYPE_CHECK_INSTANCE_TYPE(widget, zantor_face_area_get_type())) {
        return nullptr;
    }
    return asArea(widget);
}

// The focused child follows the core's focus while the window is active: the old one is told
// first that it lost it, then the new one that it has it (again on an activation, so a reader
// that has just come to the window moves on to it).
void applyFocus(ZantorFaceArea* area, bool activation) {
    ZantorFaceAccessible* face = area->accessible;
    if (area->core == nullptr || face == nullptr || face->children[0] == nullptr) return;
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(area));
    const bool active = GTK_IS_WINDOW(toplevel) && gtk_window_is_active(GTK_WINDOW(toplevel));
    // One key code holds the whole focus, with kFocusOnDisplay standing for the display, so at
    // most the display or the matching key is wanted below.
    const KeyCode focus = area->core->focusedKey();
    for (int i = 0; i < kChildCount; ++i) {
        AtkObject* child = face->children[static_cast<size_t>(i)];
        const bool wanted = active && (i == 0 ? focus == kFocusOnDisplay : keyOfChild(i) == focus);
        if (wanted) continue;
        if (i == 0) {
            setDisplayFocused(child, false);
        } else {
            setKeyFocused(child, false, false);
        }
    }
    // In an inactive window no child was wanted, so the loop has already taken the focus from them
    // all.
    if (!active) return;
    if (focus == kFocusOnDisplay) {
        setDisplayFocused(face->children[0], true);
    } else {
        for (int i = 1; i < kChildCount; ++i)
            if (keyOfChild(i) == focus)
                setKeyFocused(face->children[static_cast<size_t>(i)], true, activation);
    }
}

// --- The face's accessible: the display and the forty keys ---

void makeChildren(ZantorFaceAccessible* self) {
    if (self->children[0] != nullptr) return;
    AtkObject* face = ATK_OBJECT(self);
    // The array keeps the reference each new child comes with; dropChildren gives it back.
    self->children[0] = newDisplayAccessible(face);
    for (int i = 1; i < kChildCount; ++i)
        self->children[i] = newKeyAccessible(face, keyOfChild(i), i);
    // The display gets its words before the focus is applied, so a reader sent to it finds text
    // there.
    if (const ZantorFaceArea* area = areaOfFace(face); area != nullptr && area->core != nullptr) {
        setDisplayText(self->children[0], area->core->spokenDisplay());
    }
    // The window may have had the focus before anyone asked for the face.
    if (ZantorFaceArea* area = areaOfFace(face)) applyFocus(area, true);
}

// Reached from both the widget's unset and finalize; whichever comes second finds the array empty
// and returns.
void dropChildren(ZantorFaceAccessible* self) {
    if (self->children[0] == nullptr) return;
    for (AtkObject*& child : self->children) {
        // A reader may still hold its own reference to a child, so the child is marked defunct and
        // cut from the face before ours is dropped.
        atk_object_notify_state_change(child, ATK_STATE_DEFUNCT, TRUE);
        atk_object_set_parent(child, nullptr);
        g_object_unref(child);
        child = nullptr;
    }
}

void zantor_face_accessible_init(ZantorFaceAccessible* self) {
    self->children.fill(nullptr);
}

void faceInitialize(AtkObject* object, gpointer data) {
    ATK_OBJECT_CLASS(zantor_face_accessible_parent_class)->initialize(object, data);
    atk_object_set_role(object, ATK_ROLE_PANEL);
    atk_object_set_name(object, "Calculator");
    // The data is the widget this accessible is made for. The pointer stored there holds no
    // reference, so faceWidgetUnset has to clear it.
    if (data != nullptr && G_TYPE_CHECK_INSTANCE_TYPE(data, zantor_face_area_get_type())) {
        asArea(data)->accessible = asFace(object);
    }
}

// Falls to 0 once the core has gone, which also makes faceChild refuse every index.
gint faceChildCount(AtkObject* object) {
    return faceCalculator(object) != nullptr ? kChildCount : 0;
}

AtkObject* faceChild(AtkObject* object, gint i) {
    if (i < 0 || i >= faceChildCount(object)) return nullptr;
    ZantorFaceAccessible* self = asFace(object);
    makeChildren(self);
    // The caller owns the returned reference, apart from the one the array keeps.
    return ATK_OBJECT(g_object_ref(self->children[static_cast<size_t>(i)]));
}

void faceWidgetUnset(GtkAccessible* accessible) {
    // Done before the parent's handler, while the face can still reach its widget.
    if (ZantorFaceArea* area = areaOfFace(ATK_OBJECT(accessible))) area->accessible = nullptr;
    dropChildren(asFace(accessible));
    GTK_ACCESSIBLE_CLASS(zantor_face_accessible_parent_class)->widget_unset(accessible);
}

void faceFinalize(GObject* object) {
    dropChildren(asFace(object));
    G_OBJECT_CLASS(zantor_face_accessible_parent_class)->finalize(object);
}

void zantor_face_accessible_class_init(ZantorFaceAccessibleClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = faceFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->initialize = faceInitialize;
    atk->get_n_children = faceChildCount;
    atk->ref_child = faceChild;
    GTK_ACCESSIBLE_CLASS(klass)->widget_unset = faceWidgetUnset;
}

// The child under a point: the key there, the display, or the face itself.
AtkObject* faceChildAtPoint(AtkComponent* component, gint x, gint y, AtkCoordType coords) {
    AtkObject* face = ATK_OBJECT(component);
    const Calculator* calc = faceCalculator(face);
    if (calc == nullptr) return nullptr;
    gint left = 0, top = 0, width = 0, height = 0;
    // An empty rectangle at the face's corner yields the face's origin in the caller's
    // coordinates. With the origin at (300, 200), a point at (340, 260) becomes (40, 60) on the
    // face.
    faceRectExtents(face, Rect{0, 0, 0, 0}, coords, &left, &top, &width, &height);
    const int32_t faceX = x - left, faceY = y - top;
    const KeyCode code = keyAtPoint(calc->keys, faceX, faceY);
    for (int i = 0; i < kChildCount; ++i) {
        const bool hit =
            i == 0 ? displayWindowRect().contains(faceX, faceY) : keyOfChild(i) == code;
        if (hit) return faceChild(face, i);
    }
    return nullptr;
}

void faceComponentInit(AtkComponentIface* iface) {
    iface->ref_accessible_at_point = faceChildAtPoint;
}

// --- The drawing area ---

gboolean updateAccessible(gpointer widget) {
    ZantorFaceArea* area = asArea(widget);
    // Returning G_SOURCE_REMOVE ends this source, so its id is forgotten first. A stale id would
    // block later updates and have dispose remove a source that no longer exists.
    area->update = 0;
    ZantorFaceAccessible* face = area->accessible;
    // The window may have gone between the queueing and this idle, or no reader has asked for the
    // children yet.
    if (area->core == nullptr || face == nullptr || face->children[0] == nullptr) {
        return G_SOURCE_REMOVE;
    }
    setDisplayText(face->children[0], area->core->spokenDisplay());
    for (int i = 1; i < kChildCount; ++i) updateKeyState(face->children[static_cast<size_t>(i)]);
    return G_SOURCE_REMOVE;
}

gboolean updateFocus(gpointer widget) {
    ZantorFaceArea* area = asArea(widget);
    area->focusUpdate = 0;
    applyFocus(area, true);
    return G_SOURCE_REMOVE;
}

// The accessible hears of a change once the key is done.
void queueAccessibleUpdate(GtkWidget* widget) {
    ZantorFaceArea* area = asArea(widget);
    // One idle serves any number of changes made before it runs, and none is queued while there is
    // no accessible to tell.
    if (area->update == 0 && area->accessible != nullptr) {
        area->update = g_idle_add(updateAccessible, widget);
    }
}

// Every repaint may show a key held or let go.
void faceQueueDraw(GtkWidget* widget, const cairo_region_t* region) {
    GTK_WIDGET_CLASS(zantor_face_area_parent_class)->queue_draw_region(widget, region);
    queueAccessibleUpdate(widget);
}

// The window's focus is the display's, told after the window's own events.
void onActiveChanged(GObject*, GParamSpec*, gpointer widget) {
    ZantorFaceArea* area = asArea(widget);
    if (area->focusUpdate == 0) area->focusUpdate = g_idle_add(updateFocus, widget);
}

// The window's destroy handlers free the calculator; from then on the accessible is defunct.
void onToplevelDestroy(GtkWidget*, gpointer widget) {
    asArea(widget)->core = nullptr;
}

void onHierarchyChanged(GtkWidget* widget, GtkWidget*, gpointer) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    if (!GTK_IS_WINDOW(toplevel)) return;
    // Connected through the object, so the handlers go when the area does and never get a freed
    // widget.
    g_signal_connect_object(toplevel, "notify::is-active", G_CALLBACK(onActiveChanged), widget,
                            GConnectFlags{});
    g_signal_connect_object(toplevel, "destroy", G_CALLBACK(onToplevelDestroy), widget,
                            GConnectFlags{});
}

// Dispose can run more than once, hence the ids set back to 0. The idles hold a bare widget
// pointer and must not outlive it.
void faceAreaDispose(GObject* object) {
    ZantorFaceArea* area = asArea(object);
    area->core = nullptr;
    if (area->update != 0) g_source_remove(area->update);
    if (area->focusUpdate != 0) g_source_remove(area->focusUpdate);
    area->update = area->focusUpdate = 0;
    G_OBJECT_CLASS(zantor_face_area_parent_class)->dispose(object);
}

void zantor_face_area_init(ZantorFaceArea* area) {
    area->core = nullptr;
    area->accessible = nullptr;
    area->update = 0;
    area->focusUpdate = 0;
}

void zantor_face_area_class_init(ZantorFaceAreaClass* klass) {
    G_OBJECT_CLASS(klass)->dispose = faceAreaDispose;
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(klass);
    // Overriding this lets the area notice repaints without the callers having to report them.
    widget->queue_draw_region = faceQueueDraw;
    gtk_widget_class_set_accessible_type(widget, zantor_face_accessible_get_type());
}

}  // namespace

// Returns a floating reference, which the container it is added to takes over.
GtkWidget* newFaceArea(ProgramCore& core) {
    GtkWidget* widget = GTK_WIDGET(g_object_new(zantor_face_area_get_type(), nullptr));
    asArea(widget)->core = &core;
    g_signal_connect(widget, "hierarchy-changed", G_CALLBACK(onHierarchyChanged), nullptr);
    return widget;
}

Calculator* faceCalculator(AtkObject* face) {
    ZantorFaceArea* area = areaOfFace(face);
    return area != nullptr && area->core != nullptr ? area->core->calculator() : nullptr;
}

void showFaceFocus(GtkWidget* area) {
    // A move inside the window, not an activation, and applied at once instead of from an idle.
    applyFocus(asArea(area), false);
}

void updateFaceAccessible(GtkWidget* area) {
    queueAccessibleUpdate(area);
}

void faceRectExtents(AtkObject* face, const Rect& rect, AtkCoordType coords, gint* x, gint* y,
                     gint* width, gint* height) {
    *x = *y = *width = *height = 0;
    ZantorFaceArea* area = areaOfFace(face);
    GtkWidget* widget = GTK_WIDGET(area);
    if (area == nullptr || !gtk_widget_get_realized(widget)) return;
    gint left = rect.left, top = rect.top;
    if (coords == ATK_XY_SCREEN) {
        gint originX = 0, originY = 0;
        // A drawing area has a GdkWindow of its own, so this origin is the face's corner: a rect
        // at 10 with the origin at 300 gives 310. Coordinate types not handled here keep face
        // coordinates.
        gdk_window_get_origin(gtk_widget_get_window(widget), &originX, &originY);
        left += originX;
        top += originY;
    } else if (coords == ATK_XY_WINDOW) {
        gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), rect.left,
                                         rect.top, &left, &top);
    }
    *x = left;
    *y = top;
    *width = rect.width();
    *height = rect.height();
}

void pressFaceKey(AtkObject* face, KeyCode code) {
    ZantorFaceArea* area = areaOfFace(face);
    if (area == nullptr || area->core == nullptr) return;
    // Key commands run on from IDM_KEY_FIRST in key code order.
    area->core->runCommand(IDM_KEY_FIRST + code);
}

}  // namespace zantor::gtk
