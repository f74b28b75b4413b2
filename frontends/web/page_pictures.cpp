#include "frontends/web/page_pictures.h"

#include <cstring>
#include <new>

#include "pictures/dib_view.h"
#include "pictures/resource_ids.h"

namespace zantor::web {
namespace {

constexpr size_t kHeaderBytes = 40;
// The header, the two colours' indices into the face's table, then the rows.
constexpr size_t kPackedRowsAt = kHeaderBytes + 2;

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void releaseHeap(uint8_t* bytes) {
    delete[] bytes;
}

// The 8-bit picture of `packed`, its colour table the face's `table`; none when the bytes are
// not a whole packed picture with a table of that size.
BitmapCopy unpack(ResourceBytes packed, ResourceBytes table) {
    if (packed.size < kPackedRowsAt) return {};
    const uint8_t* in = packed.data;
    const int32_t width = static_cast<int32_t>(readU32(in + 4));
    const int32_t height = static_cast<int32_t>(readU32(in + 8));
    const uint32_t used = readU32(in + 32);
    const uint32_t entries = used == 0 ? 256u : used;
    if (width <= 0 || width > kMaxDibSide || height == 0 || height < -kMaxDibSide ||
        height > kMaxDibSide || entries > 256 || entries * 4 != table.size) {
        return {};
    }
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    const size_t packedRow = (static_cast<size_t>(width) + 7) / 8;
    if (packed.size != kPackedRowsAt + packedRow * rows) return {};
    const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    const size_t size = kHeaderBytes + table.size + stride * rows;
    auto* out = new (std::nothrow) uint8_t[size]();
    if (out == nullptr) return {};
    std::memcpy(out, in, kHeaderBytes);
    out[14] = 8;  // bits a pixel
    std::memcpy(out + kHeaderBytes, table.data, table.size);
    const uint8_t colours[2] = {in[kHeaderBytes], in[kHeaderBytes + 1]};
    const uint8_t* bits = in + kPackedRowsAt;
    uint8_t* pixels = out + kHeaderBytes + table.size;
    for (size_t row = 0; row < rows; ++row, bits += packedRow, pixels += stride) {
        for (size_t x = 0; x < static_cast<size_t>(width); ++x)
            pixels[x] = colours[bits[x >> 3] >> (7 - (x & 7)) & 1];
    }
    return BitmapCopy(out, size, releaseHeap);
}

}  // namespace

ResourceBytes PagePictures::find(int id, ResourceKind kind) const {
    return stored_.find(id, kind);
}

BitmapCopy PagePictures::copyBitmap(int id) const {
    const ResourceBytes bytes = stored_.find(id, ResourceKind::Bitmap);
    // One bit a pixel: no picture of the machine has it, only a packed one.
    if (bytes.size < kHeaderBytes || bytes.data[14] != 1 || bytes.data[15] != 0)
        return stored_.copyBitmap(id);
    const ResourceBytes face = stored_.find(IDB_FACE, ResourceKind::Bitmap);
    if (face.size < kHeaderBytes || readU32(face.data) != kHeaderBytes) return {};
    const uint32_t faceUsed = readU32(face.data + 32);
    const size_t tableSize = 4 * size_t{faceUsed == 0 ? 256u : faceUsed};
    if (faceUsed > 256 || face.size < kHeaderBytes + tableSize) return {};
    return unpack(bytes, ResourceBytes{face.data + kHeaderBytes, tableSize});
}

}  // namespace zantor::web
