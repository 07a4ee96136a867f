#pragma once

// The top of the display tree. In every display frame a back end calls advanceFrame, raises the frame event, and
// shows what compose gives.

#include "render/DisplayObject.h"

namespace quorvale {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height) : picture(width, height, BLACK), changed(picture.getArea()) {}

    int getWidth() const { return picture.getWidth(); }
    int getHeight() const { return picture.getHeight(); }

    // The opaque picture of the whole tree, valid until the tree changes; null when it is the same as last time.
    const Bitmap* compose();

private:
    void invalidateArea(const Rect& area) override;

    Bitmap picture;
    PixelRect changed;
    bool pictureIsBehind = false;
};

} // namespace quorvale
