#pragma once
// The face as the window would show it, written to a PNG file.
#include <string>

#include "engine/calculator.h"

namespace zantor::keys_tool {

// False when this build has no PNG writer; the tool then refuses --screenshot up front.
bool screenshotsAvailable();

enum class ScreenshotResult { kWritten, kRefused, kFailed };

// Paints the loaded machine onto a window-sized framebuffer and writes it in place of the
// file at `path`. kRefused (nothing written) when `path` is there and is not a regular file;
// kFailed when the file could not be written, an old one left as it was. `reason` says why.
ScreenshotResult writeScreenshot(const Calculator& calc, const std::string& path,
                                 std::string& reason);

}  // namespace zantor::keys_tool
