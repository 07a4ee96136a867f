#pragma once

// Watches games through the real game view and the shipped art, without the intro and the result screen.
// Whoever includes it links art_pack.

#include "backends/common/RandomSource.h"
#include "embedded/artPack.h"
#include "embedded/font.h"
#include "game/GameHandlerView.h"
#include "game/IPresentation.h"

#include <functional>
#include <memory>

namespace quorvale {

class Spectator final : public IPresentation {
public:
    // Without pixels a frame does all that any other does, but for the copying of its images.
    enum class Pixels { All, None };

    explicit Spectator(Pixels pixels) : pixels(pixels) {
        while (art.decodeAhead() || carrots.turnAhead()) {
        }
    }

    std::unique_ptr<AbstractIntro> createIntro(const GameData& /*gameData*/, const IMouseState& /*mouse*/,
                                               Audio& /*audio*/) override {
        return nullptr;
    }

    GameScreen createGameScreen(const GameData& gameData) override {
        auto owned = pixels == Pixels::All ? std::make_unique<GameView>(gameData, art, carrots, random)
                                           : std::make_unique<GameView>(gameData, art, carrots, random, 0, 0);
        GameView& view = *owned;
        auto holder = std::make_unique<Holder>(std::move(owned));
        holder->afterRender = [this, &view](int tick) { afterFrame(view.getBuffer(), tick); };
        return {std::move(holder), view};
    }

    std::unique_ptr<AbstractOutro> createOutro(const GameData& /*gameData*/, const IMouseState& /*mouse*/,
                                               Audio& /*audio*/, const Stats& /*stats*/) override {
        return nullptr;
    }

    std::function<void(const BitmapRender& buffer, int tick)> afterFrame = [](const BitmapRender&, int) {};

private:
    struct Holder final : GameHandlerView {
        using GameHandlerView::GameHandlerView;

        void render(int tick, double alpha) override {
            GameHandlerView::render(tick, alpha);
            afterRender(tick);
        }

        std::function<void(int)> afterRender;
    };

    Pixels pixels;
    ArtLibrary art{embedded::artPack(), embedded::font()};
    CarrotPictures carrots{art};
    RandomSource random{1};
};

} // namespace quorvale
