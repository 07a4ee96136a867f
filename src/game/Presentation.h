#pragma once

// A session as a player sees it: the intro, the game's picture and the result screen. Making one decodes all of the art
// and turns the carrots, so that no frame ever waits for either. It must outlive the sessions that use it.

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
    ArtLibrary _art;
    CarrotPictures _carrots;
    IDisplay& _display;
    IRandomSource& _random;
};

} // namespace quorvale
