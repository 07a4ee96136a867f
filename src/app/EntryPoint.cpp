/*
 * Assembles the game's services from the platform and gives them to the framework, which then
 * starts a live session or a replay. The constructor installs the assertion handler first, then
 * makes the presentation if someone is watching, and only then the services that point to it.
 * Sessions are made later through a factory, which carries its own copy of those services.
 */
#include "app/EntryPoint.h"

#include "debug/Debug.h"
#include "embedded/artPack.h"
#include "embedded/font.h"
#include "game/ClientSession.h"
#include "game/Presentation.h"
#include "levels/ShippedMaps.h"

namespace quorvale {
namespace {

// A player can do nothing about a failed assertion, and the game goes on after each.
class AssertionHandler final : public IAssertHandler {
    void onAssert(std::string_view /*message*/) override {}
};

class DocumentProxy final : public AbstractProxy {
public:
    explicit DocumentProxy(std::string document) : document(std::move(document)) {}

    std::string getGameData(int /*randomSeed*/, int /*variant*/, const std::any& /*context*/) override {
        return document;
    }

private:
    std::string document;
};

} // namespace

MainConfig EntryPoint::createConfig(const FieldValues& overrides) {
    MainConfig config = Main::createReleaseConfig({{"gameWidth", WIDTH}, {"gameHeight", HEIGHT}});
    config.applyOverrides(overrides);
    return config;
}

EntryPoint::EntryPoint(const Platform& platform, Stage& stage, Setup setup)
    : audio(platform.audio, platform.clock, platform.random) {
    // Static because its address is handed out, and it must outlast any one EntryPoint.
    static AssertionHandler assertionHandler;
    Debug::setAssertHandler(&assertionHandler);

    if (setup.watched) {
        presentation =
            std::make_unique<Presentation>(embedded::artPack(), embedded::font(), platform.display, platform.random);
    }
    const GameServices services{shippedMaps(), audio, platform.clock, platform.random, presentation.get()};
    // Captures the services by value, since the local variable is gone when a later session is
    // created.
    MainSetup main{.createClientSession = [services] { return std::make_unique<ClientSession>(services); },
                   .config = setup.config,
                   .trace = setup.trace};
    if (setup.gameData) {
        main.createProxy = [document = *setup.gameData] { return std::make_unique<DocumentProxy>(document); };
    }
    controller = setup.replay ? Main::replay(std::move(*setup.replay), platform, stage, std::move(main))
                              : Main::run(platform, stage, std::move(main));
}

} // namespace quorvale
