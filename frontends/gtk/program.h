#pragma once
// The whole program: runs until its window is gone and returns the exit code, always 0.
#include "pictures/resources.h"

namespace zantor::gtk {

// A second start while one runs brings the running window forward and returns at once. When
// the pictures in `resources` cannot be loaded, the program core's start-up error is shown
// first.
int runProgram(const char* programName, const ResourceSource& resources);

}  // namespace zantor::gtk
