#pragma once

// The framework's front door. The game runs for as long as the caller keeps the controller that it is given.

#include "skill/framework/MainController.h"

#include <memory>

namespace quorvale::Main {

[[nodiscard]] std::unique_ptr<MainController> run(const Platform& platform, DisplayObjectContainer& stage,
                                                  MainSetup setup);

// Starts the session at once, and throws what that throws.
[[nodiscard]] std::unique_ptr<MainController> replay(Replay recorded, const Platform& platform,
                                                     DisplayObjectContainer& stage, MainSetup setup);

// Local mode, and with a page. Both throw what MainConfig::applyOverrides throws.
MainConfig createReleaseConfig(const FieldValues& overrides = {});
MainConfig createDebugConfig(const FieldValues& overrides = {});

} // namespace quorvale::Main
