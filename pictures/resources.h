#pragma once
// The program's pictures and texts, looked up by their numeric ids. Win32 reads real
// resources of the module; every other build embeds the same files at build time.
#include <cstddef>
#include <cstdint>

namespace zantor {

class BitmapCopy;

enum class ResourceKind { Bitmap, IconGroup, Text };

struct ResourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    explicit operator bool() const { return data != nullptr && size != 0; }
};

class ResourceSource {
  public:
    virtual ~ResourceSource() = default;
    // The bytes of resource `id` of `kind`, or empty bytes when there is none.
    virtual ResourceBytes find(int id, ResourceKind kind) const = 0;
    // A private copy of bitmap `id`, or none. The default copies find()'s bytes to the heap;
    // a platform may allocate the copy its own way.
    virtual BitmapCopy copyBitmap(int id) const;
};

// The resources built into this binary (not on Win32, where the module has them).
const ResourceSource& embeddedResources();

}  // namespace zantor
