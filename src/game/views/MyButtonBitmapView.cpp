/*
 * Draws a toggle button by using its current state as the index into a sequence of six images.
 */
#include "game/views/MyButtonBitmapView.h"

#include "game/views/Depths.h"

#include <array>
#include <string>

namespace quorvale {
namespace {

struct Faces {
    const char* on;
    const char* off;
};

// In the order of Toggle.
constexpr std::array FACES{
    Faces{"buttonMusic1", "buttonMusic2"},
    Faces{"buttonSound1", "buttonSound2"},
    Faces{"buttonOnOff", "buttonOnOff"},
};

// The order must agree with the numeric values of the button's states: value 4 picks the off face
// under the mouse, such as buttonMusic2mouseOver. The third toggle has one stem for both halves,
// so it looks the same on and off.
BitmapRenderSequence loadStates(const Faces& faces, const ImageLoader& load) {
    const std::string on = faces.on;
    const std::string off = faces.off;
    return load.sequence(
        {on + "normal", on + "mouseOver", on + "press", off + "normal", off + "mouseOver", off + "press"});
}

} // namespace

MyButtonBitmapView::MyButtonBitmapView(Toggle toggle, const MyButton& button, const ImageLoader& load)
    : _button(button), _images(loadStates(FACES.at(static_cast<std::size_t>(toggle)), load)) {}

void MyButtonBitmapView::render() const {
    _images.render(static_cast<int>(_button.getState()), _button.pos().x, _button.pos().y, depth::HUD);
}

} // namespace quorvale
