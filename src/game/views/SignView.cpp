/*
 * Paints a sign once at full strength and shows it through a second picture that is repainted as
 * the opacity changes. The static functions describe the kinds of sign as designs, and the
 * constructor takes its starting state from one. _draw runs the step of the current state, which
 * may change state, opacity and height, and then repaints if needed and queues the picture.
 */
#include "game/views/SignView.h"

#include "game/objects/Playfield.h"
#include "game/views/ClipPicture.h"
#include "game/views/Depths.h"
#include "render/TextField.h"

#include <array>
#include <utility>

namespace quorvale {
namespace {

constexpr int FADE_TICKS = 20;
constexpr double FADE_PER_TICK = 1.0 / FADE_TICKS;
constexpr double RISE_PER_TICK = 0.5;

constexpr double CENTRE_X = GAME_WIDTH / 2.0;
constexpr double START_Y = GAME_HEIGHT / 2.0 - 50;
// The height at which a post-level sign comes to rest: 20 ticks of fading raise it 10 pixels and
// the settling step adds 0.5, so it stands 10.5 above START_Y. The extra-ball sign starts here to
// match it.
constexpr double POST_LEVEL_STANDING_Y = START_Y - (FADE_TICKS + 1) * RISE_PER_TICK;

constexpr int PRE_LEVEL_TICKS = 100;
constexpr int POST_LEVEL_TICKS = 120;
constexpr int EXTRA_BALL_TICKS = 70;

// In the order of PostLevelSign.
constexpr std::array POST_LEVEL_TEXTS{"game_time_is_up", "game_level_no_balls", "game_level_complete"};

SharedBitmap paint(const SignView::Design& design, ArtLibrary& art) {
    const auto clip = art.createClip(design.clip);
    for (const auto& [field, text] : design.texts) {
        clip->getTextField(field).setText(text);
    }
    return pictureOf(*clip, Anchor::Centre);
}

} // namespace

SignView::Design SignView::preLevel(const GameData& gameData, int levelNr) {
    return {
        .clip = "levelSignstart",
        .texts = {{"start_level_txt", std::to_string(levelNr)}, {"start_label_txt", gameData.getText("game_level")}},
        .y = START_Y,
        .depth = depth::SIGN,
        .ticksShown = PRE_LEVEL_TICKS};
}

SignView::Design SignView::postLevel(const GameData& gameData, PostLevelSign sign) {
    return {.clip = "levelSigndone",
            .texts = {{"done_txt", gameData.getText(POST_LEVEL_TEXTS.at(static_cast<std::size_t>(sign)))}},
            .y = START_Y,
            .depth = depth::SIGN,
            .ticksShown = POST_LEVEL_TICKS,
            .settlingRise = RISE_PER_TICK,
            .fadesOut = sign != PostLevelSign::LevelComplete};
}

SignView::Design SignView::extraBall(const GameData& gameData) {
    return {.clip = "levelSignNewBall",
            .texts = {{"done_txt", gameData.getText("game_new_ball")}},
            .y = POST_LEVEL_STANDING_Y,
            .depth = depth::EXTRA_BALL_SIGN,
            .ticksShown = EXTRA_BALL_TICKS,
            .fadesIn = false};
}

// The design is moved in first because the later members read it. A sign that does not fade in
// starts at opacity 1, which differs from the painted 0, so its first draw paints it.
SignView::SignView(Design design, const ImageLoader& load)
    : _design(std::move(design)),
      _fullPicture(paint(_design, load.art)),
      _fadedPicture(std::make_shared<Bitmap>(_fullPicture->getWidth(), _fullPicture->getHeight())),
      _image(load.buffer, _fadedPicture),
      _state(_design.fadesIn ? State::In : State::Normal),
      _y(_design.y),
      _opacity(_design.fadesIn ? 0 : 1) {}

void SignView::_draw() {
    switch (_state) {
    case State::In: _fadeIn(); break;
    case State::Normal: _stand(); break;
    case State::Out: _fadeOut(); break;
    }
    if (std::exchange(_paintedOpacity, _opacity) != _opacity) {
        // Without clearing, each partly transparent copy would pile up on the one before.
        _fadedPicture->fill(TRANSPARENT);
        _fadedPicture->draw(*_fullPicture, {}, _opacity);
    }
    _image.renderMiddle(CENTRE_X, _y, _design.depth);
}

void SignView::_fadeIn() {
    _fade(1);
    if (_ticksSinceFirstRender() >= FADE_TICKS) {
        // Frames may skip ticks and carry the sum past 1, so the opacity is set exactly.
        _opacity = 1;
        _y -= _design.settlingRise;
        _state = State::Normal;
    }
}

void SignView::_stand() {
    // The fade-out counts towards the time shown: a pre-level sign of 100 ticks starts to fade at
    // 80. A completed level's sign does not fade and is flagged at 100 of its 120.
    if (_ticksSinceFirstRender() < _design.ticksShown - FADE_TICKS) {
        return;
    }
    if (_design.fadesOut) {
        _state = State::Out;
    } else {
        flagForRemoval();
    }
}

void SignView::_fadeOut() {
    _fade(-1);
    if (_ticksSinceFirstRender() >= _design.ticksShown) {
        // A fade that began late would not have reached 0 by now, so it is set outright.
        _opacity = 0;
        flagForRemoval();
    }
}

// Scales by the ticks since the last render, so the pace does not depend on the frame rate: 3
// ticks change the opacity by 0.15 and lift the sign by 1.5. The lift is upwards in both
// directions of fading.
void SignView::_fade(double direction) {
    _opacity += direction * _ticksSinceLastRender() * FADE_PER_TICK;
    _y -= _ticksSinceLastRender() * RISE_PER_TICK;
}

} // namespace quorvale
