/*
 * Looks its images up once and keeps pointers into the library's index, then switches among them;
 * the shown image's origin shifts both bounds and drawing.
 */
#include "render/ArtSprite.h"

namespace quorvale {

ArtSprite::ArtSprite(ArtLibrary& art, const std::vector<std::string>& imageNames) : art(art) {
    for (const std::string& name : imageNames) {
        images.push_back(&art.findImage(name));
    }
    // The list of names must not be empty.
    shown = images.front();
}

void ArtSprite::show(std::size_t index) {
    if (images[index] != shown) {
        // Called before and after the switch, because the bounds depend on the image shown.
        invalidate();
        shown = images[index];
        invalidate();
    }
}

Rect ArtSprite::getBounds() const {
    const PackedPicture& picture = art.getIndex().pictures.at(shown->picture);
    // A picture of 40 by 20 with its origin at (10, 5) spans -10 to 30 across and -5 to 15 down.
    return {-shown->originX, -shown->originY, picture.width - shown->originX, picture.height - shown->originY};
}

void ArtSprite::drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const {
    target.draw(art.getImage(*shown), Matrix::translation(-shown->originX, -shown->originY).then(transform), opacity,
                area);
}

} // namespace quorvale
