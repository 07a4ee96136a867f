#pragma once

// What the intro and the result screen have in common: a clip that fills the display and counts the seconds down, and
// over its top left corner the music and sound toggles.

#include "game/audio/Audio.h"
#include "game/rules/GameData.h"
#include "game/rules/MyButton.h"
#include "game/screens/MyButtonView.h"
#include "input/IMouseState.h"
#include "platform/IDisplay.h"
#include "render/ArtLibrary.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quorvale {

// All of it outlives the screen.
struct ScreenServices {
    const GameData& gameData;
    const IMouseState& mouse;
    Audio& audio;
    ArtLibrary& art;
    IDisplay& display;
};

class Screen : private IReceiver {
public:
    // Of ticks, and of display frames too, so that the clip keeps pace with the ticks.
    static constexpr int RATE = 30;

    Screen(const ScreenServices& services, std::string_view clipName);

    [[nodiscard]] Clip& clip() const { return *_clip; }

    // Puts the clip and the toggles into the container, lets the clip play, and switches the audio through the toggles.
    void start(DisplayObjectContainer& container, bool musicOn, bool soundOn);
    void setText(std::string_view path, std::string_view textId) const;

    // A release in this tick, away from the toggles' corner.
    [[nodiscard]] bool isClicked() const;

    // Drives the toggles and the audio's fades.
    void tick(int ticksLeft);
    void render();

private:
    void messageReceiver(Message message, const MessageData& data) override;

    ScreenServices _services;
    std::unique_ptr<Clip> _clip;
    Clip& _onesOfSeconds;
    Clip& _tensOfSeconds;
    int _ticksLeft = 0;
    MyButton _musicButton;
    MyButton _soundButton;
    std::vector<MyButtonView> _buttonViews;
};

} // namespace quorvale
