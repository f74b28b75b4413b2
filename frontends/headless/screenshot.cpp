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

bool writeScreenshot(const Calculator& calc, const char* path, std::string& error) {
    SoftwareCanvas canvas(kWindowWidth, kWindowHeight);
    calc.paint(canvas, Rect{0, 0, kWindowWidth, kWindowHeight});
    if (!writePng(canvas, path)) {
        error = std::string("cannot write ") + path;
        return false;
    }
    return true;
}

#else

bool screenshotsAvailable() {
    return false;
}

bool writeScreenshot(const Calculator&, const char*, std::string& error) {
    error = "this build has no PNG writer";
    return false;
}

#endif

}  // namespace zantor::keys_tool
