/*
 * Builds the controller in one of two ways and makes the start-up configurations. run queues a
 * start command, which the controller executes in its first frame, while replay hands over a
 * recording that the controller starts in its constructor. Both set the display's scale mode
 * first, while the setup has not yet been moved away.
 */
#include "skill/framework/Main.h"

namespace quorvale::Main {
namespace {

ScaleMode scaleModeOf(const MainConfig& config) {
    // Disabled scaling wins: maintainAspectRatio has no effect then.
    if (config.disableScaling) {
        return ScaleMode::NoScale;
    }
    return config.maintainAspectRatio ? ScaleMode::ShowAll : ScaleMode::ExactFit;
}

MainConfig createConfig(bool local, const FieldValues& overrides) {
    MainConfig config = MainConfig::withObject({{"local", local}});
    // Applied last, so an override can change even the local flag.
    config.applyOverrides(overrides);
    return config;
}

} // namespace

std::unique_ptr<MainController> run(const Platform& platform, DisplayObjectContainer& stage, MainSetup setup) {
    platform.display.setScaleMode(scaleModeOf(setup.config));
    std::deque<MainController::Command> commands;
    // With delaySessionStart the queue stays empty, and the controller idles without a session.
    if (!setup.config.delaySessionStart) {
        commands.push_back(MainController::Command::StartSession);
    }
    return std::make_unique<MainController>(platform, stage, std::move(setup), std::move(commands));
}

std::unique_ptr<MainController> replay(Replay recorded, const Platform& platform, DisplayObjectContainer& stage,
                                       MainSetup setup) {
    platform.display.setScaleMode(scaleModeOf(setup.config));
    return std::make_unique<MainController>(platform, stage, std::move(setup), std::deque<MainController::Command>(),
                                            std::move(recorded));
}

MainConfig createReleaseConfig(const FieldValues& overrides) {
    return createConfig(true, overrides);
}

MainConfig createDebugConfig(const FieldValues& overrides) {
    return createConfig(false, overrides);
}

} // namespace quorvale::Main
