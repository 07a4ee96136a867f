/*
 * Runs the parts that the timed screens share. The owner calls start once, then passes its
 * remaining ticks to tick, which feeds the mouse to the toggles and updates the audio; render
 * turns those ticks into two digits. What the toggles report comes back through messageReceiver,
 * which switches the audio.
 */
#include "game/screens/Screen.h"

#include "game/rules/Toggles.h"
#include "game/screens/DigitHolders.h"
#include "render/TextField.h"
#include "util/Digits.h"
#include "util/Int32.h"

#include <algorithm>

namespace quorvale {

namespace {

constexpr double CORNER_RIGHT = 75;
constexpr double CORNER_BOTTOM = 25;

void turn(MyButton& button, bool on) {
    if (on) {
        button.turnOn();
    } else {
        button.turnOff();
    }
}

} // namespace

// The digit references point into the clip, so the clip has to stay declared before them in the
// class. It stands still until the start.
Screen::Screen(const ScreenServices& services, std::string_view clipName)
    : _services(services),
      _clip(services.art.createClip(clipName)),
      _onesOfSeconds(_clip->getClip("timer.timer1.clip")),
      _tensOfSeconds(_clip->getClip("timer.timer2.clip")),
      _musicButton(makeToggle(Toggle::Music, *this)),
      _soundButton(makeToggle(Toggle::Sound, *this)) {
    _clip->stop();
}

void Screen::start(DisplayObjectContainer& container, bool musicOn, bool soundOn) {
    container.addChild(*_clip);
    _services.display.setFrameRate(RATE);
    _clip->play();

    // Added after the clip, so that the toggles lie on top of it. The views keep references to the
    // buttons, which therefore must not move.
    _buttonViews.emplace_back(_musicButton, _services.art.createClip("MusicButtonClip"), container);
    _buttonViews.emplace_back(_soundButton, _services.art.createClip("SoundButtonClip"), container);
    turn(_musicButton, musicOn);
    turn(_soundButton, soundOn);
}

void Screen::setText(std::string_view path, std::string_view textId) const {
    _clip->getTextField(path).setText(_services.gameData.getText(textId));
}

bool Screen::isClicked() const {
    const IMouseState& mouse = _services.mouse;
    // The edges belong to the corner: a release at (75, 25) is no click, one at (76, 25) is.
    const bool inCorner =
        mouse.getX() >= 0 && mouse.getX() <= CORNER_RIGHT && mouse.getY() >= 0 && mouse.getY() <= CORNER_BOTTOM;
    return mouse.isReleased() && !inCorner;
}

void Screen::tick(int ticksLeft) {
    _ticksLeft = std::max(ticksLeft, 0);
    const IMouseState& mouse = _services.mouse;
    for (MyButton* button : {&_musicButton, &_soundButton}) {
        button->setMouseState(toInt32(mouse.getX()), toInt32(mouse.getY()), mouse.isPressed(), mouse.isReleased());
        button->tick();
    }
    _services.audio.music.update();
    _services.audio.sounds.update();
}

void Screen::render() {
    // Rounds down: 450 ticks show 15, 449 show 14, and the last 29 show 00.
    const int seconds = _ticksLeft / RATE;
    showDigit(_onesOfSeconds, digitAt(seconds, 0));
    showDigit(_tensOfSeconds, digitAt(seconds, 1));
    for (MyButtonView& view : _buttonViews) {
        view.render();
    }
}

void Screen::messageReceiver(Message message, const MessageData& data) {
    switchAudio(_services.audio, message, data);
}

} // namespace quorvale
