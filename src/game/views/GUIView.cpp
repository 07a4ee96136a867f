/*
 * Draws the values of the GUI object at fixed places, reading them afresh in each frame, so the
 * rules need not report a change. Numbers are put together from digit images, and the icons are
 * single images. The name of the map is text, so it is drawn into a picture that is kept and
 * queued again until the name differs. The launcher has a view of its own, which is rendered last.
 */
#include "game/views/GUIView.h"

#include "bitmap_classes/BitmapNumber.h"
#include "game/views/ClipPicture.h"
#include "game/views/Depths.h"
#include "render/TextField.h"

namespace quorvale {
namespace {

// Where a number stands and how it is set: spacing is the step in pixels from one digit to the
// next, and leastDigits is the fewest digits to ask for.
struct NumberField {
    int x;
    int y;
    int spacing = 11;
    int leastDigits = 0;
};

constexpr NumberField MINUTES{.x = 98, .y = 1};
// One spacing to the right of the minutes, 98 + 11 = 109, which leaves room for one digit of
// minutes.
constexpr Vec2 COLON{109, 1};
constexpr NumberField SECONDS{.x = 117, .y = 1, .leastDigits = 2};
constexpr Vec2 MAP_NAME{139, -2};
constexpr Vec2 BALL_SIGN{326, 1};
constexpr NumberField BALLS{.x = 335, .y = 1};
constexpr Vec2 MULTIPLIER_ICON{525, 0};
constexpr Vec2 MULTIPLIER_SIGN{542, 0};
constexpr NumberField MULTIPLIER{.x = 551, .y = 0};
constexpr NumberField SCORE{.x = 537, .y = -1, .spacing = 26, .leastDigits = 8};

// The image of the zero is numbered ten.
BitmapRenderSequence loadDigits(const ImageLoader& load, const std::string& stem) {
    constexpr int HIGHEST_DIGIT = 9;
    // The zero goes first so that an image's index equals its digit: index 0 is image 10, and
    // index 7 is image 7.
    return load.sequence({stem + "10", {stem, 1, HIGHEST_DIGIT}});
}

void renderNumber(int value, const BitmapRenderSequence& digits, const NumberField& field) {
    BitmapNumber::renderTopLeft(value, digits, field.x, field.y, field.spacing, field.leastDigits, depth::HUD);
}

void renderIcon(const BitmapRenderObject& icon, Vec2 pos) {
    icon.render(pos.x, pos.y, depth::HUD);
}

} // namespace

// _mapNameField refers to a text field inside _mapNameClip, so the clip must be declared before it
// and live as long.
GUIView::GUIView(GUI& gui, const ImageLoader& load)
    : _gui(gui),
      _bitmapRender(load.buffer),
      _scoreDigits(loadDigits(load, "score")),
      _multiplierDigits(loadDigits(load, "multiplierCounter")),
      _multiplierIcon(load.image("multiplierCounterIcon")),
      _multiplierSign(load.image("multiplierCounterX")),
      _ballDigits(loadDigits(load, "remainginBalls")),
      _ballSign(load.image("remainginBallsX")),
      _clock{loadDigits(load, "timer"), load.image("timer_kolon"), depth::CLOCK_COLON},
      _warningClock{loadDigits(load, "timerRed"), load.image("timerRed_kolon"), depth::HUD},
      _mapNameClip(load.art.createClip("MapName")),
      _mapNameField(_mapNameClip->getTextField("name_txt")),
      _launcher(gui, load) {}

void GUIView::render(int tick) {
    BitmapNumber::renderTopLeftPlankZero(_gui.score, _scoreDigits, SCORE.x, SCORE.y, SCORE.spacing, SCORE.leastDigits,
                                         depth::HUD);
    renderNumber(_gui.multiplier, _multiplierDigits, MULTIPLIER);
    renderIcon(_multiplierIcon, MULTIPLIER_ICON);
    renderIcon(_multiplierSign, MULTIPLIER_SIGN);
    renderNumber(_gui.nrBallsLeft, _ballDigits, BALLS);
    // The warning swaps the whole face, the digits, the colon and the colon's depth, while the
    // places stay the same.
    _renderClock(_gui.timeWarning ? _warningClock : _clock);
    renderIcon(_ballSign, BALL_SIGN);
    _renderMapName();
    _launcher.render(tick);
}

void GUIView::_renderClock(const ClockFace& face) const {
    renderNumber(_gui.minutesLeft, face.digits, MINUTES);
    face.colon.render(COLON.x, COLON.y, face.colonDepth);
    renderNumber(_gui.secondsLeft, face.digits, SECONDS);
}

void GUIView::_renderMapName() {
    // The text field itself remembers which name was drawn last. The test for a missing picture
    // covers the first frame, when the field might already hold the right text.
    if (!_mapNamePicture || _mapNameField.getText() != _gui.mapName) {
        _mapNameField.setText(_gui.mapName);
        // A new picture each time, so nothing of a longer old name is left behind.
        _mapNamePicture = pictureOf(*_mapNameClip, Anchor::TopLeft);
    }
    _bitmapRender.enqueue(_mapNamePicture, MAP_NAME.x, MAP_NAME.y, depth::HUD);
}

} // namespace quorvale
