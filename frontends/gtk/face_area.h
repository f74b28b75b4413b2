#pragma once
// The face's drawing area. Its accessible object is the calculator as a screen reader meets it:
// the display (a status bar whose text is the spoken display) and the forty keys as buttons that
// press; while the window is active the one the core's keyboard focus is on is focused. It takes
// the display's words from the program core, which says when they changed, so a key pressed any way
// (click, PC key, paste, the accessible action) is announced; every repaint updates the keys'
// pressed state.
#include <gtk/gtk.h>

#include "engine/calculator.h"
#include "frontends/common/program_core.h"
#include "pictures/geometry.h"

namespace zantor::gtk {

// A drawing area for the core's calculator; the core must outlive the area's window.
GtkWidget* newFaceArea(ProgramCore& core);
// The core's keyboard focus moved: the display or the key it names becomes the focused child.
void showFaceFocus(GtkWidget* area);
// The display's words changed: the accessible takes them from the core once the key is done.
void updateFaceAccessible(GtkWidget* area);

// For the face's accessible children: the calculator, or null once the window has gone.
Calculator* faceCalculator(AtkObject* face);
// A face rectangle in the coordinates a screen reader asks for.
void faceRectExtents(AtkObject* face, const Rect& rect, AtkCoordType coords, gint* x, gint* y,
                     gint* width, gint* height);
// Presses a key as a click on it does (through the core, which repaints and announces).
void pressFaceKey(AtkObject* face, KeyCode code);

}  // namespace zantor::gtk
