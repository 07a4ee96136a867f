#pragma once

// The drawing buffer takes pictures only, so a clip with text in it is drawn into a picture of its own size first.

#include "game/views/Placement.h"
#include "render/Clip.h"

#include <memory>

namespace quorvale {

// `origin` is the place in the picture that the clip's origin falls on.
inline std::shared_ptr<Bitmap> pictureOf(const Clip& clip, Anchor origin) {
    auto picture = std::make_shared<Bitmap>(clip.getWidth(), clip.getHeight());
    const double share = origin == Anchor::Centre ? 0.5 : 0;
    clip.draw(*picture, Matrix::translation(share * picture->getWidth(), share * picture->getHeight()));
    return picture;
}

} // namespace quorvale
