#pragma once
// The page's pictures: the embedded resources as the page's build packed them (pack_pictures.py:
// the display's two-colour pictures to a bit a pixel, the face by columns) unpacked as they are
// copied, to the very bytes the other programs embed (each a byte a pixel, with the face's
// colour table).
#include "pictures/bitmap_copy.h"
#include "pictures/resources.h"

namespace zantor::web {

class PagePictures final : public ResourceSource {
  public:
    explicit PagePictures(const ResourceSource& stored) : stored_(stored) {}

    // The bytes as stored (a packed picture's packed).
    ResourceBytes find(int id, ResourceKind kind) const override;
    // The picture as the machine reads it: a packed one unpacked; none when it is missing,
    // or packed but not whole.
    BitmapCopy copyBitmap(int id) const override;

  private:
    const ResourceSource& stored_;
};

}  // namespace zantor::web
