#include "frontends/web/page_pictures.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "pictures/dib_view.h"
#include "pictures/resource_ids.h"

namespace zantor::web {
namespace {

constexpr size_t kHeaderBytes = 40;
// The header, the two colours' indices into the face's table, then the rows.
constexpr size_t kPackedRowsAt = kHeaderBytes + 2;
// The compression field of a picture stored by columns (none of the machine's has it).
constexpr uint32_t kByColumns = 0x100;

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The colour-table entries a header declares; more than 256 when it is not one of ours.
uint32_t tableEntries(const uint8_t* header) {
    const uint32_t used = readU32(header + 32);
    return readU32(header) != kHeaderBytes ? 257u : used == 0 ? 256u : used;
}

void releaseHeap(uint8_t* bytes) {
    delete[] bytes;
}

// The table's entries in the order the packer numbered them: entry 0, then each time the
// unused entry nearest in colour to the last (squared distance; the lower index on a tie).
void colourChain(const uint8_t* table, uint32_t entries, uint8_t chain[256]) {
    bool used[256] = {true};
    for (uint32_t place = 1; place < entries; ++place) {
        const uint8_t* last = table + 4 * chain[place - 1];
        uint32_t nearest = 0;
        uint32_t best = UINT32_MAX;
        for (uint32_t entry = 0; entry < entries; ++entry) {
            uint32_t distance = 0;
            for (int c = 0; c < 3; ++c) {
                const int step = table[4 * entry + c] - last[c];
                distance += static_cast<uint32_t>(step * step);
            }
            if (!used[entry] && distance < best) {
                best = distance;
                nearest = entry;
            }
        }
        used[nearest] = true;
        chain[place] = static_cast<uint8_t>(nearest);
    }
}

}  // namespace

ResourceBytes PagePictures::find(int id, ResourceKind kind) const {
    return stored_.find(id, kind);
}

BitmapCopy PagePictures::copyBitmap(int id) const {
    const ResourceBytes bytes = stored_.find(id, ResourceKind::Bitmap);
    const uint8_t* in = bytes.data;
    if (bytes.size < kHeaderBytes) return stored_.copyBitmap(id);
    // Stored by columns with its own table, or at one bit a pixel with the face's: no picture
    // of the machine has either form, only a packed one.
    const bool byColumns = readU32(in + 16) == kByColumns;
    if (!byColumns && (in[14] != 1 || in[15] != 0)) return stored_.copyBitmap(id);
    const ResourceBytes face = byColumns ? bytes : stored_.find(IDB_FACE, ResourceKind::Bitmap);
    const int32_t width = static_cast<int32_t>(readU32(in + 4));
    const int32_t height = static_cast<int32_t>(readU32(in + 8));
    const uint32_t entries = tableEntries(in);
    if (face.size < kHeaderBytes || width <= 0 || width > kMaxDibSide || height == 0 ||
        height < -kMaxDibSide || height > kMaxDibSide || entries > 256 ||
        tableEntries(face.data) != entries) {
        return {};
    }
    const size_t columns = static_cast<size_t>(width);
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    const size_t tableSize = 4 * size_t{entries};
    const uint8_t* table = face.data + kHeaderBytes;
    const uint8_t* pixels = byColumns ? table + tableSize : in + kPackedRowsAt;
    const size_t stride = (columns + 3) & ~size_t{3};
    const size_t packedRow = byColumns ? stride : (columns + 7) / 8;
    if (face.size < kHeaderBytes + tableSize ||
        bytes.size != static_cast<size_t>(pixels - in) + packedRow * rows) {
        return {};
    }
    const size_t size = kHeaderBytes + tableSize + stride * rows;
    auto* out = new (std::nothrow) uint8_t[size]();
    if (out == nullptr) return {};
    std::memcpy(out, in, kHeaderBytes);
    out[14] = 8;                  // bits a pixel
    std::memset(out + 16, 0, 4);  // uncompressed
    std::memcpy(out + kHeaderBytes, table, tableSize);
    uint8_t* rowsOut = out + kHeaderBytes + tableSize;
    if (byColumns) {
        uint8_t chain[256] = {};
        colourChain(table, entries, chain);
        for (size_t x = 0; x < stride; ++x) {
            for (size_t row = 0; row < rows; ++row) rowsOut[row * stride + x] = chain[*pixels++];
        }
    } else {
        const uint8_t colours[2] = {in[kHeaderBytes], in[kHeaderBytes + 1]};
        for (size_t row = 0; row < rows; ++row, pixels += packedRow, rowsOut += stride) {
            for (size_t x = 0; x < columns; ++x)
                rowsOut[x] = colours[pixels[x >> 3] >> (7 - (x & 7)) & 1];
        }
    }
    return BitmapCopy(out, size, releaseHeap);
}

}  // namespace zantor::web
