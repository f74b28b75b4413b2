/*
 * Draws the calculator's pictures through cairo. SurfaceCache converts each bitmap once and owns
 * the surfaces; the canvas borrows one between beginCopies and endCopies. Black pixels are
 * gathered in cairo's current path and filled together, so each copy and the destructor flush them
 * first to keep the drawing order.
 */
#include "frontends/gtk/cairo_canvas.h"

#include <algorithm>

#include "pictures/dib_view.h"

namespace zantor::gtk {

namespace {

cairo_surface_t* convertDib(const DibView& dib) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, dib.width, dib.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo must finish its own drawing before the pixels are touched directly, and be told
    // afterwards with mark_dirty.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < dib.height; ++y) {
        // Rows are stride bytes apart, which cairo chooses and which may exceed the width times
        // four.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int32_t x = 0; x < dib.width; ++x) row[x] = 0xFF000000u | dib.rgbAt(x, y);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

cairo_surface_t* SurfaceCache::surfaceFor(const BitmapCopy& bitmap) {
    for (const Entry& entry : entries_) {
        // The key is the address and length of the bytes, not their content, so a cached bitmap
        // must stay in place unchanged until clear().
        if (entry.bytes == bitmap.data() && entry.size == bitmap.size()) return entry.surface;
    }
    DibView dib;
    if (!openDib(bitmap, dib)) return nullptr;
    cairo_surface_t* surface = convertDib(dib);
    // Failures are not stored, so the next request tries again.
    if (surface != nullptr) entries_.push_back(Entry{bitmap.data(), bitmap.size(), surface});
    return surface;
}

void SurfaceCache::clear() {
    for (const Entry& entry : entries_) cairo_surface_destroy(entry.surface);
    entries_.clear();
}

CairoCanvas::CairoCanvas(cairo_t* cr, SurfaceCache& cache) : cr_(cr), cache_(cache) {
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    // With SOURCE, pixels replace what lies beneath instead of blending.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
}

CairoCanvas::~CairoCanvas() {
    flushBlackPixels();
    cairo_restore(cr_);
}

bool CairoCanvas::beginCopies(const BitmapCopy& bitmap) {
    flushBlackPixels();
    section_ = cache_.surfaceFor(bitmap);
    return section_ != nullptr;
}

void CairoCanvas::copyRect(const Rect& dest, Point source, uint32_t rasterOp) {
    flushBlackPixels();
    if (section_ == nullptr || rasterOp != kSrcCopy) return;
    const int32_t sectionWidth = cairo_image_surface_get_width(section_);
    const int32_t sectionHeight = cairo_image_surface_get_height(section_);
    // The destination pixels whose source lies inside the section.
    const int64_t dx = int64_t(dest.left) - source.x;
    const int64_t dy = int64_t(dest.top) - source.y;
    // dx is where the section's column 0 lands. With dest.left 10 and source.x -3 it is 13, so
    // columns 10 to 12 have no source and are left alone. The 64-bit values keep the differences
    // from overflowing.
    const int64_t left = std::max<int64_t>(dest.left, dx);
    const int64_t top = std::max<int64_t>(dest.top, dy);
    const int64_t right = std::min<int64_t>(dest.right, dx + sectionWidth);
    const int64_t bottom = std::min<int64_t>(dest.bottom, dy + sectionHeight);
    if (left >= right || top >= bottom) return;

    cairo_set_source_surface(cr_, section_, double(dx), double(dy));
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr_, double(left), double(top), double(right - left), double(bottom - top));
    cairo_fill(cr_);
}

void CairoCanvas::endCopies() {
    section_ = nullptr;
}

void CairoCanvas::setPixelBlack(int32_t x, int32_t y) {
    // Only extends the path; nothing shows until flushBlackPixels.
    cairo_rectangle(cr_, x, y, 1, 1);
    blackPending_ = true;
}

void CairoCanvas::flushBlackPixels() {
    if (!blackPending_) return;
    cairo_set_source_rgb(cr_, 0, 0, 0);
    // Filling also clears the path, so the next batch starts empty.
    cairo_fill(cr_);
    blackPending_ = false;
}

}  // namespace zantor::gtk
