#pragma once

// A clip's child that shows one image of the art library at a time, placed by the image's own origin. It asks for the
// pixels only when it is drawn, so making a clip decodes nothing.

#include "render/ArtLibrary.h"
#include "render/DisplayObject.h"

#include <string>
#include <vector>

namespace quorvale {

class ArtSprite final : public DisplayObject {
public:
    // Starts with the first of the images.
    ArtSprite(ArtLibrary& art, const std::vector<std::string>& imageNames);

    void show(std::size_t index);

    Rect getBounds() const override;
    void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const override;

private:
    ArtLibrary& art;
    std::vector<const PackedImage*> images;
    const PackedImage* shown;
};

} // namespace quorvale
