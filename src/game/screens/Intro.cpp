/*
 * Plays the intro clip up to a halt, waits for a click or for time to run out, then plays the
 * closing part. Each tick first advances the state, then hands the remaining ticks to the screen
 * and raises the counter last. The counter, not the clip, decides when a part ends, so the two
 * must be moved together.
 */
#include "game/screens/Intro.h"

#include "game/objects/Playfield.h"

#include <array>

namespace quorvale {

namespace {

// Frames of the clip. Until the wait they are also values of the tick counter; after it the counter is ahead by the
// wait's length.
constexpr int HALTING_FRAME = 210;
constexpr int CLOSING_FRAME = 254;
constexpr int LAST_FRAME = 344;

constexpr int WAIT_TICKS_TIME = 10 * Screen::RATE;
constexpr int END_TICK_TIME = LAST_FRAME + WAIT_TICKS_TIME;

struct Panel {
    const char* name;
    int frame;
};

constexpr std::array<Panel, 3> PANELS{{{"tutorial1", 1}, {"tutorial2", 10}, {"tutorial3", 20}}};

} // namespace

void Intro::start() {
    const GameData& gameData = _services.gameData;
    Audio& audio = _services.audio;
    _screen.start(*this, gameData.music, gameData.sound);
    _fillClip();

    // The toggles only fade, and a player who has asked for silence must hear nothing at all.
    if (!gameData.music) {
        audio.music.soundOffDirect();
    }
    if (!gameData.sound) {
        audio.sounds.soundOffDirect();
    }
    audio.music.playIntroLoop();
}

void Intro::stop() {
    _services.display.setFrameRate(GAME_TICK_RATE);
    removeChild(_screen.clip());
    _services.audio.music.stopIntroLoop();
}

void Intro::tick(int /*tick*/) {
    _advanceState();
    _screen.tick(END_TICK_TIME - _tickCounter);
    ++_tickCounter;
}

void Intro::_fillClip() {
    _screen.setText("playButtonClip.playText.play_txt", "intro_play_button");
    _screen.setText("timerText", "intro_countdown");
    for (const Panel& panel : PANELS) {
        // The name serves both as the path in the clip and as part of the text key, as in
        // "intro_tutorial1_header".
        const std::string name = panel.name;
        _screen.setText(name + ".tutorialHeader_txt", "intro_" + name + "_header");
        _screen.setText(name + ".tutorialText.tutoriaText_txt", "intro_" + name + "_text");
        _screen.clip().getClip(name).gotoAndStop(panel.frame);
    }
}

void Intro::_advanceState() {
    Clip& clip = _screen.clip();
    switch (_state) {
    case State::BeginningPart:
        // A click this early ends the whole intro, without the closing part.
        _done = _done || _screen.isClicked();
        if (_tickCounter == HALTING_FRAME) {
            _state = State::WaitPart;
            clip.stop();
        }
        break;
    case State::WaitPart:
        if (_screen.isClicked()) {
            _state = State::EndPart;
            clip.gotoAndPlay(CLOSING_FRAME);
            // Skips the rest of the wait in the counter too. The countdown then stands at 344 -
            // 254 = 90 ticks, just what the clip needs to reach its last frame.
            _tickCounter = CLOSING_FRAME + WAIT_TICKS_TIME;
        } else if (_tickCounter == HALTING_FRAME + WAIT_TICKS_TIME) {
            _state = State::EndPart;
            clip.play();
        }
        break;
    // Clicks no longer matter here; the closing part runs to its end.
    case State::EndPart: _done = _done || _tickCounter >= END_TICK_TIME; break;
    }
}

} // namespace quorvale
