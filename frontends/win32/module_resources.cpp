/*
 * Looks up resources by number in a loaded module and gives out their bytes, either in place
 * through find or as a separate block through copyBitmapResource, which copyBitmap calls with the
 * object's own module. Each step of the lookup is checked, and a failed one ends in an empty
 * result.
 */
#include "frontends/win32/module_resources.h"

#include <cstring>

namespace zantor {
namespace {

const char* resourceType(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Bitmap:
            return RT_BITMAP;
        case ResourceKind::IconGroup:
            return RT_GROUP_ICON;
        case ResourceKind::Text:
            return "TXT";
    }
    return nullptr;
}

void releaseGlobal(uint8_t* bytes) {
    GlobalFree(bytes);
}

}  // namespace

ResourceBytes ModuleResources::find(int id, ResourceKind kind) const {
    const char* type = resourceType(kind);
    if (type == nullptr) return {};
    HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
    if (found == nullptr) return {};
    DWORD size = SizeofResource(module_, found);
    HGLOBAL loaded = LoadResource(module_, found);
    if (size == 0 || loaded == nullptr) return {};
    const void* bytes = LockResource(loaded);
    if (bytes == nullptr) return {};
    // The pointer leads into the module's resource memory: nothing is copied, nobody frees it, and
    // it holds only while the module stays loaded.
    return ResourceBytes{static_cast<const uint8_t*>(bytes), size};
}

BitmapCopy ModuleResources::copyBitmap(int id) const {
    return copyBitmapResource(module_, id);
}

BitmapCopy copyBitmapResource(HINSTANCE module, int id) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), RT_BITMAP);
    if (found == nullptr) return {};
    DWORD size = SizeofResource(module, found);
    if (size == 0) return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return {};
    const void* source = LockResource(loaded);
    if (source == nullptr) return {};
    // GPTR memory is fixed, so the handle is itself the address; releaseGlobal can therefore pass
    // the same pointer to GlobalFree.
    auto* block = static_cast<uint8_t*>(GlobalAlloc(GPTR, size));
    if (block == nullptr) return {};
    std::memcpy(block, source, size);
    return BitmapCopy(block, size, releaseGlobal);
}

}  // namespace zantor
