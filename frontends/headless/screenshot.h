#pragma once
// The face as the window would show it, written to a PNG file.
#include <string>

#include "engine/calculator.h"

namespace zantor::keys_tool {

// False when this build has no PNG writer; the tool then refuses --screenshot up front.
bool screenshotsAvailable();

// Paints the loaded machine onto a window-sized framebuffer and writes it. False, with a
// message in `error`, when the file could not be written.
bool writeScreenshot(const Calculator& calc, const char* path, std::string& error);

}  // namespace zantor::keys_tool
