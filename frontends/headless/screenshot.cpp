/*
 * Paints the machine into memory and hands the pixels to the PNG writer, when the build has one.
 * The macro below picks one of two sets of the same functions, so callers link either way and ask
 * screenshotsAvailable at run time.
 */
#include "frontends/headless/screenshot.h"

#if __has_include("frontends/common/png_writer.h") && \
                  __has_include("frontends/common/software_canvas.h") && defined(ZANTOR_HAVE_PNG)
#define ZANTOR_KEYS_SCREENSHOTS 1
#include "frontends/common/png_writer.h"
#include "frontends/common/software_canvas.h"
#endif

namespace zantor::keys_tool {

#ifdef ZANTOR_KEYS_SCREENSHOTS

bool screenshotsAvailable() {
    return true;
}

ScreenshotResult writeScreenshot(const Calculator& calc, const std::string& path,
                                 std::string& reason) {
    SoftwareCanvas canvas(kWindowWidth, kWindowHeight);
    calc.paint(canvas, Rect{0, 0, kWindowWidth, kWindowHeight});
    switch (writePng(canvas, path, reason)) {
        case WriteStatus::kOk:
            return ScreenshotResult::kWritten;
        case WriteStatus::kRefused:
            return ScreenshotResult::kRefused;
        // Leaves the switch for the failure return below; `reason` was passed to the writer, so
        // nothing is added to it here.
        case WriteStatus::kFailed:
            break;
    }
    return ScreenshotResult::kFailed;
}

#else

bool screenshotsAvailable() {
    return false;
}

ScreenshotResult writeScreenshot(const Calculator&, const std::string&, std::string& reason) {
    reason = "this build has no PNG writer";
    return ScreenshotResult::kFailed;
}

#endif

}  // namespace zantor::keys_tool
