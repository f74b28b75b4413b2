#pragma once
// Saves a software canvas as an 8-bit RGB PNG file.
#include "frontends/common/software_canvas.h"

namespace zantor {

// True when the whole file was written.
bool writePng(const SoftwareCanvas& canvas, const char* path);

}  // namespace zantor
