/*
 * Packs the canvas into RGB bytes, has libpng encode them in memory, and hands the finished bytes
 * to the atomic file writer. An empty string is the failure signal between the two steps, so
 * nothing is written unless encoding succeeded.
 */
#include "frontends/common/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace zantor {

std::string encodePng(const SoftwareCanvas& canvas, std::string& message) {
    if (canvas.width() <= 0 || canvas.height() <= 0) {
        message = "the picture is empty";
        return {};
    }
    std::vector<uint8_t> rgb;
    rgb.reserve(canvas.pixels().size() * 3);
    for (uint32_t pixel : canvas.pixels()) {
        // Red, green, blue: 0x00123456 becomes the bytes 12 34 56. The top byte is dropped.
        rgb.push_back(static_cast<uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<uint8_t>(pixel));
    }
    png_image image;
    // libpng needs the structure zeroed, its opaque pointer included, before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGB;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    std::string bytes;
    errno = 0;  // libpng's own allocations fail with ENOMEM, as malloc does
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) && size > 0) {
        bytes.resize(size);
        if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
            size = 0;
        }
        // Trims to the length written, or to nothing after a failure, so the tests below need only
        // bytes.empty().
        bytes.resize(size);
    }
    // errno is read before png_image_free, which could change it.
    const bool outOfMemory = bytes.empty() && errno == ENOMEM;
    if (bytes.empty()) message = image.message[0] != 0 ? image.message : "cannot encode PNG";
    png_image_free(&image);
    if (outOfMemory) throw std::bad_alloc();
    return bytes;
}

WriteStatus writePng(const SoftwareCanvas& canvas, const std::string& path, std::string& message) {
    const std::string bytes = encodePng(canvas, message);
    if (bytes.empty()) return WriteStatus::kFailed;
    return writeFileAtomically(path, bytes, message);
}

}  // namespace zantor
