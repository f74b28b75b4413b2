// The window's cairo drawing must show exactly what the software framebuffer renders.
#include "frontends/gtk/cairo_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "frontends/common/software_canvas.h"

namespace zantor::gtk {
namespace {

// A 5 × 3 picture (rows padded to 8 bytes) whose pixel (x, y) has colour index 10 y + x.
BitmapCopy smallPicture() {
    constexpr int32_t width = 5, height = 3, stride = 8;
    std::vector<uint8_t> bytes(40 + 1024 + stride * height, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    put32(0, 40);
    put32(4, width);
    put32(8, height);
    bytes[12] = 1;
    bytes[14] = 8;
    put32(32, 256);
    for (int i = 0; i < 256; ++i) {
        bytes[40 + 4 * i] = uint8_t(i * 7);        // blue
        bytes[40 + 4 * i + 1] = uint8_t(255 - i);  // green
        bytes[40 + 4 * i + 2] = uint8_t(i * 3);    // red
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            bytes[1064 + (height - 1 - y) * stride + x] = uint8_t(10 * y + x);  // bottom row first
        }
    }
    return BitmapCopy::fromBytes(bytes.data(), bytes.size());
}

// Runs the same drawing on the framebuffer and on a cairo surface scaled by `scale`, and
// checks every device pixel against the framebuffer's logical pixel.
void expectSameAsFramebuffer(const std::function<void(Canvas&)>& draw, int scale = 1,
                             int32_t width = 24, int32_t height = 16) {
    SoftwareCanvas reference(width, height, 0x123456);
    draw(reference);

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0);
    cairo_paint(cr);
    {
        SurfaceCache cache;
        CairoCanvas canvas(cr, cache);
        draw(canvas);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int wrong = 0;
    for (int32_t y = 0; y < height * scale; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int32_t x = 0; x < width * scale; ++x) {
            const uint32_t want = reference.pixel(x / scale, y / scale);
            const uint32_t got = row[x] & 0xFFFFFF;
            if (got != want && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel (" << x << ", " << y << "): 0x" << std::hex << got
                              << ", framebuffer 0x" << want;
            }
        }
    }
    cairo_surface_destroy(surface);
    EXPECT_EQ(wrong, 0);
}

TEST(CairoCanvas, CopiesRectanglesAndPixelsLikeTheFramebuffer) {
    const BitmapCopy picture = smallPicture();
    expectSameAsFramebuffer([&](Canvas& canvas) {
        canvas.beginCopies(picture);
        canvas.copyRect(Rect{0, 0, 5, 3}, Point{0, 0}, kSrcCopy);    // the whole picture
        canvas.copyRect(Rect{10, 4, 13, 6}, Point{1, 1}, kSrcCopy);  // a part, elsewhere
        // Source partly outside the picture: only the part inside is drawn.
        canvas.copyRect(Rect{2, 8, 10, 14}, Point{-2, -1}, kSrcCopy);
        canvas.copyRect(Rect{20, 10, 30, 20}, Point{3, 2}, kSrcCopy);
        canvas.endCopies();
        canvas.setPixelBlack(7, 1);
        canvas.setPixelBlack(23, 15);
        canvas.setPixelBlack(40, 40);  // outside: nothing
        // A copy after the black pixels draws over them in order.
        canvas.beginCopies(picture);
        canvas.copyRect(Rect{7, 1, 8, 2}, Point{4, 2}, kSrcCopy);
        canvas.endCopies();
    });
}

TEST(CairoCanvas, ScaledWindowShowsEveryPixelAsACrispBlock) {
    const BitmapCopy picture = smallPicture();
    expectSameAsFramebuffer(
        [&](Canvas& canvas) {
            canvas.beginCopies(picture);
            canvas.copyRect(Rect{1, 1, 6, 4}, Point{0, 0}, kSrcCopy);
            canvas.endCopies();
            canvas.setPixelBlack(9, 2);
        },
        2);
}

TEST(CairoCanvas, NotAPictureDrawsNothing) {
    std::vector<uint8_t> header(40 + 1024 + 16, 0);
    header[0] = 40;
    header[4] = 2;
    header[8] = 2;
    header[14] = 24;  // 24 bits per pixel: not a picture of this program
    const BitmapCopy wrong = BitmapCopy::fromBytes(header.data(), header.size());
    expectSameAsFramebuffer([&](Canvas& canvas) {
        EXPECT_FALSE(canvas.beginCopies(wrong));
        canvas.copyRect(Rect{0, 0, 2, 2}, Point{0, 0}, kSrcCopy);
        canvas.endCopies();
    });
}

// The whole window: face, display and a held key, with the pictures built into the program.
TEST(CairoCanvas, PaintsTheCalculatorLikeTheFramebuffer) {
    ManualClock clock;
    Calculator calculator(clock);
    if (!calculator.load(embeddedResources())) GTEST_SKIP() << "no pictures built in";
    for (KeyCode key : {key::k1, key::k2, key::kPoint, key::k5, key::kAdd}) {
        calculator.pressKey(key);
    }
    ASSERT_TRUE(calculator.pressAt(160, 170));  // PV held down
    const Rect client{0, 0, kWindowWidth, kWindowHeight};
    for (int scale : {1, 2}) {
        expectSameAsFramebuffer([&](Canvas& canvas) { calculator.paint(canvas, client); }, scale,
                                kWindowWidth, kWindowHeight);
    }
}

}  // namespace
}  // namespace zantor::gtk
