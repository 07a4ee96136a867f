#pragma once

// A toggle button of the game phase, with an image for each of its states.

#include "game/rules/MyButton.h"
#include "game/rules/Toggles.h"
#include "game/views/ImageLoader.h"

namespace quorvale {

class MyButtonBitmapView {
public:
    MyButtonBitmapView(Toggle toggle, const MyButton& button, const ImageLoader& load);

    void render() const;

private:
    const MyButton& _button;
    BitmapRenderSequence _images;
};

} // namespace quorvale
