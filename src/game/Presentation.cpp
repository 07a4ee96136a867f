/*
 * Hands out the intro, the game screen and the result screen, all drawing on one shared art
 * library. Each frame the display announces does one slice of preparation, and createGameScreen
 * runs whatever slices are left before it builds the view.
 */
#include "game/Presentation.h"

#include "game/GameHandlerView.h"
#include "game/screens/Intro.h"
#include "game/screens/Outro.h"

#include <utility>

namespace quorvale {

Presentation::Presentation(std::span<const std::uint8_t> artPack, std::span<const std::uint8_t> fontFile,
                           IDisplay& display, IRandomSource& random)
    : _art(artPack, fontFile), _carrots(_art), _display(display), _random(random) {
    // The callback holds a bare `this`, so the object must stay where it is while subscribed.
    _enterFrame = display.enterFrame.subscribe([this] { _workAhead(); });
}

std::unique_ptr<AbstractIntro> Presentation::createIntro(const GameData& gameData, const IMouseState& mouse,
                                                         Audio& audio) {
    return std::make_unique<Intro>(ScreenServices{gameData, mouse, audio, _art, _display});
}

GameScreen Presentation::createGameScreen(const GameData& gameData) {
    // The call in the condition does the work, so the body is empty.
    while (_workAhead()) {
    }
    auto owned = std::make_unique<GameView>(gameData, _art, _carrots, _random);
    // Taken before the move: the holder gets the pointer, while the view keeps its address.
    GameView& gameView = *owned;
    return {std::make_unique<GameHandlerView>(std::move(owned)), gameView};
}

std::unique_ptr<AbstractOutro> Presentation::createOutro(const GameData& gameData, const IMouseState& mouse,
                                                         Audio& audio, const Stats& stats) {
    return std::make_unique<Outro>(ScreenServices{gameData, mouse, audio, _art, _display}, stats);
}

bool Presentation::_workAhead() {
    // The carrots get a turn only once the art reports nothing left.
    return _art.decodeAhead() || _carrots.turnAhead();
}

} // namespace quorvale
