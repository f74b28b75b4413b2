#include "frontends/common/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace zantor {

bool writePng(const SoftwareCanvas& canvas, const char* path) {
    if (path == nullptr || canvas.width() <= 0 || canvas.height() <= 0) return false;
    std::vector<uint8_t> rgb;
    rgb.reserve(canvas.pixels().size() * 3);
    for (uint32_t pixel : canvas.pixels()) {
        rgb.push_back(static_cast<uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<uint8_t>(pixel));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

}  // namespace zantor
