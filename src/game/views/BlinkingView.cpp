/*
 * Loads the looks by object kind and draws an object either idling or wincing. Both share the one
 * animation of the base, so a hit cuts a blink short, and blinks can only begin again once the
 * wince has run out.
 */
#include "game/views/BlinkingView.h"

#include "game/views/Depths.h"

#include <utility>

namespace quorvale {
namespace {

constexpr double BLINK_SPEED = 0.1;
constexpr int OFTEN = 50;
constexpr int SELDOM = 100;
constexpr int BUMP_IMAGES = 5;
constexpr int CHILI_HIT_IMAGES = 6;

} // namespace

BlinkingView::Looks BlinkingView::loadLooks(const ImageLoader& load) {
    const auto blink = [&](const std::string& stem) { return load.sequence({stem + "Normal", stem + "Blink"}); };
    const auto hit = [&](const std::string& stem) { return load.frames(stem + "Hit", CHILI_HIT_IMAGES); };
    // Ends on the open-eyed image, so that the wince passes into the idle look without a jump.
    const auto hitAndRest = [&](const std::string& stem) {
        return load.sequence({{stem + "Hit", 1, CHILI_HIT_IMAGES}, stem + "Normal"});
    };
    const auto half = [&](const std::string& stem, const auto& hitImages) {
        return Look{blink(stem), hitImages(stem), SELDOM, topLeft(depth::OBJECT)};
    };
    const auto middle = [&](const std::string& stem) {
        return Look{load.sequence({stem + "Normal"}), hit(stem), std::nullopt, topLeft(depth::CHILI_MIDDLE)};
    };
    // BoardView looks kinds up with at(), which throws for a kind that has no entry. A plain peg
    // has no hit images because its view is made without a hit flag.
    return {
        {ObjectKind::Peg, {blink("peg"), load.sequence({}), OFTEN, centred(depth::OBJECT)}},
        {ObjectKind::BumperPeg,
         {blink("bumper"), load.frames("bumperHit", BUMP_IMAGES), SELDOM, centred(depth::OBJECT)}},
        {ObjectKind::ChiliLeft, half("chiliLeft", hitAndRest)},
        {ObjectKind::ChiliRight, half("chiliRight", hitAndRest)},
        {ObjectKind::ChiliMiddle, middle("chiliCenter")},
        {ObjectKind::MiniChiliLeft, half("gronChilliLeft", hitAndRest)},
        {ObjectKind::MiniChiliRight, half("gronChilliRight", hit)},
        {ObjectKind::MiniChiliMiddle, middle("gronChilliCenter")},
    };
}

BlinkingView::BlinkingView(const std::shared_ptr<const BoardObject>& object, const Look& look, Whim whim)
    : ObjectView(object), _look(look), _whim(whim) {
    // At rest from the outset, so that the first render may already start a blink.
    _finishAnim();
}

void BlinkingView::_drawObject(const BoardObject& object) {
    // Taking the flag down here makes one hit start one wince; another hit during the wince starts
    // it afresh.
    if (_startHit != nullptr && std::exchange(*_startHit, false)) {
        _setupAnim(_look.hit, FULL_SPEED);
        _wincing = true;
    }
    if (!_wincing) {
        _look.placement.queue(_look.idle, _driveBlink(), object.pos());
        return;
    }
    // Read before the drive, so the render that finishes the animation still counts as wincing.
    // The next one draws the last image once more, and the one after that idles.
    _wincing = !animIsFinished();
    _driveAnimation();
    _look.placement.queue(_look.hit, _frame(), object.pos());
}

int BlinkingView::_driveBlink() {
    return _driveHabit(_look.idle, BLINK_SPEED, [this] { return _look.blinkOdds && _whim.oneIn(*_look.blinkOdds); });
}

} // namespace quorvale
