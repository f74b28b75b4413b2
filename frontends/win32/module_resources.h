#pragma once
// The program's pictures and texts, read from the resources of its own module.
#include <windows.h>

#include "pictures/bitmap_copy.h"
#include "pictures/resources.h"

namespace zantor {

class ModuleResources : public ResourceSource {
  public:
    explicit ModuleResources(HINSTANCE module) : module_(module) {}
    ResourceBytes find(int id, ResourceKind kind) const override;
    // The copy lives in a fixed, zero-filled global block and is freed with GlobalFree.
    BitmapCopy copyBitmap(int id) const override;

  private:
    HINSTANCE module_;
};

// A private copy of bitmap `id` of `module`, or none (missing, empty, unloadable, no memory).
BitmapCopy copyBitmapResource(HINSTANCE module, int id);

}  // namespace zantor
