/*
 * Draws the aiming arrow by turning the image for the current power into a private picture and
 * queueing that picture at the sight. _draw repeats the turning only when power or angle differs
 * from what was last composed. The arrow images are loaded up front, indexed by power.
 */
#include "game/views/SightView.h"

#include "game/views/Depths.h"
#include "util/Int32.h"

#include <string>

namespace quorvale {
namespace {

constexpr int PICTURE_WIDTH = 244;
constexpr int PICTURE_HEIGHT = 122;
constexpr Vec2 PIVOT_IN_IMAGE{23, 12};
constexpr Vec2 PIVOT_IN_PICTURE{122, 12};

// Pads with zeros, so 7 gives aim0007. The power must have at most four digits, or the unsigned
// subtraction wraps.
std::string arrowName(int power) {
    constexpr std::size_t DIGITS = 4;
    const std::string number = std::to_string(power);
    return "aim" + std::string(DIGITS - number.size(), '0') + number;
}

} // namespace

SightView::SightView(const Sight& sight, const ImageLoader& load)
    : _sight(sight), _picture(PICTURE_WIDTH, PICTURE_HEIGHT), _image(load.buffer, _picture) {
    for (int power = 0; power <= Sight::MAX_POWER; ++power) {
        _arrows.push_back(&load.art.getImage(arrowName(power)));
    }
}

void SightView::_draw() {
    const Aim aim{toInt32(_sight.getPower()), _sight.degrees()};
    // Nothing is composed at first, and an empty optional differs from any aim, so the first draw
    // always paints.
    if (_composed != aim) {
        _compose(aim);
    }
    const Vec2 corner = _sight.pos().sub(PIVOT_IN_PICTURE);
    _image.render(corner.x, corner.y, depth::SIGHT);
}

void SightView::_compose(const Aim& aim) {
    _picture.fill(TRANSPARENT);
    // The pivot goes to the origin, the arrow turns there, and the pivot moves to its place in the
    // picture. Image point (23, 12) thus lands on (122, 12) at every angle.
    _picture.draw(*_arrows.at(aim.power), Matrix::translation(-PIVOT_IN_IMAGE.x, -PIVOT_IN_IMAGE.y)
                                              .then(Matrix::rotation(aim.radians))
                                              .then(Matrix::translation(PIVOT_IN_PICTURE.x, PIVOT_IN_PICTURE.y)));
    _composed = aim;
}

} // namespace quorvale
