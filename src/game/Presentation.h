#pragma once

// A session as a player sees it: the intro, the game's picture and the result screen. It must outlive the sessions that
// use it.
//
// Decoding the art and turning the carrots takes some tenths of a second, for which neither the first picture nor a
// frame of play should wait. So a slice of it is done in each frame of the intro, and any rest just before the game
// starts.

#include "game/IPresentation.h"
#include "game/views/CarrotPictures.h"
#include "platform/IDisplay.h"
#include "platform/IRandomSource.h"
#include "render/ArtLibrary.h"

#include <cstdint>
#include <memory>
#include <span>

namespace quorvale {

class Presentation final : public IPresentation {
public:
    Presentation(std::span<const std::uint8_t> artPack, std::span<const std::uint8_t> fontFile, IDisplay& display,
                 IRandomSource& random);

    [[nodiscard]] std::unique_ptr<AbstractIntro> createIntro(const GameData& gameData, const IMouseState& mouse,
                                                             Audio& audio) override;
    [[nodiscard]] GameScreen createGameScreen(const GameData& gameData) override;
    [[nodiscard]] std::unique_ptr<AbstractOutro> createOutro(const GameData& gameData, const IMouseState& mouse,
                                                             Audio& audio, const Stats& stats) override;

private:
    // False when nothing is left to do.
    bool _workAhead();

    ArtLibrary _art;
    CarrotPictures _carrots;
    IDisplay& _display;
    IRandomSource& _random;
    Subscription _enterFrame;
};

} // namespace quorvale
