#pragma once

// A game's side of the framework. For each session the framework makes one, starts it with the host's document, lets
// it load, and asks it for the intro, the game and the outro, in that order and all at once.
// The framework owns the phases and their views, and destroys them before the client session.

#include "skill/framework/PhaseConfig.h"
#include "skill/framework/Phases.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace quorvale {

class AbstractClientSession {
public:
    using LoadCallback = std::function<void(bool success, std::string_view message)>;

    virtual ~AbstractClientSession() = default;

    // The text is empty when no host has supplied a document. An exception keeps the session from starting.
    virtual void start(std::string_view /*gameData*/) {}
    virtual void stop() {}

    // The callback may be made at once or later, for as long as this session lives.
    virtual void loadResources(const LoadCallback& onLoaded) { onLoaded(true, {}); }

    virtual void createDebugInterface(const std::any& /*first*/, const std::any& /*second*/) {}

    // Only the game is required. A view is asked for right after its phase, and only if there is one.
    virtual std::unique_ptr<AbstractIntro> createIntro(IntroConfig& /*config*/) { return nullptr; }
    virtual std::unique_ptr<AbstractView> createIntroView() { return nullptr; }
    virtual std::unique_ptr<AbstractGame> createGame(GameConfig& /*config*/) { return nullptr; }
    virtual std::unique_ptr<AbstractView> createGameView() { return nullptr; }
    virtual std::unique_ptr<AbstractOutro> createOutro(OutroConfig& /*config*/) { return nullptr; }
    virtual std::unique_ptr<AbstractView> createOutroView() { return nullptr; }
};

} // namespace quorvale
