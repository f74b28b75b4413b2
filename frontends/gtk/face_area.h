#pragma once
// The face's drawing area. Its accessible object is the calculator as a screen reader meets it:
// the display (a status bar whose text is the spoken display, focused while the window is) and the
// forty keys as buttons that press. Every repaint asks it whether the display now says
// something else, so a key pressed any way (click, PC key, paste, the accessible action) is
// announced.
#include <gtk/gtk.h>

#include "engine/calculator.h"
#include "pictures/geometry.h"

namespace zantor::gtk {

// A drawing area for the calculator; the calculator must outlive the area's window.
GtkWidget* newFaceArea(Calculator& calculator);

// For the face's accessible children: the calculator, or null once the window has gone.
Calculator* faceCalculator(AtkObject* face);
// A face rectangle in the coordinates a screen reader asks for.
void faceRectExtents(AtkObject* face, const Rect& rect, AtkCoordType coords, gint* x, gint* y,
                     gint* width, gint* height);
// Presses a key as a click on it does, and repaints.
void pressFaceKey(AtkObject* face, KeyCode code);

}  // namespace zantor::gtk
