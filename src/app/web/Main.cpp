// The WebAssembly module as the script in web/script sees it: the class Program.

#include "app/EntryPoint.h"
#include "backends/web/WebBackend.h"
#include "embedded/audioPack.h"

#include <emscripten/bind.h>

namespace quorvale {
namespace {

using emscripten::val;
using emscripten::vecFromJSArray;

// With a host the game is not local, unless the options say that it is.
MainConfig readConfig(const val& options, bool hosted) {
    FieldValues overrides{{"local", !hosted}};
    for (const val& option : vecFromJSArray<val>(options)) {
        overrides.emplace_back(option[0].as<std::string>(), toValue(option[1]));
    }
    return EntryPoint::createConfig(overrides);
}

std::optional<Replay> readReplay(const val& replay) {
    if (replay.isNull()) {
        return std::nullopt;
    }
    return Replay{replay["record"].as<std::string>(), vecFromJSArray<std::string>(replay["lines"])};
}

// A C++ exception would reach the script without its message, so failure is a result: an Error, or null.
template <typename Action>
val attempt(Action action) {
    try {
        action();
        return val::null();
    } catch (const std::exception& error) {
        return val::global("Error").new_(std::string(error.what()));
    }
}

class Program {
public:
    explicit Program(const val& surroundings)
        : backend(surroundings, EntryPoint::WIDTH, EntryPoint::HEIGHT, embedded::audioPack()) {}

    // Runs the first frame too, in which the session starts: a hidden tab would not offer one.
    val start(const val& options, const val& replay) {
        return attempt([&] {
            const Platform platform = backend.getPlatform();
            game.emplace(platform, backend.stage,
                         EntryPoint::Setup{.config = readConfig(options, platform.page.isAvailable()),
                                           .replay = readReplay(replay)});
            backend.runFrame();
        });
    }

    val offerFrame(double refreshTime) {
        return attempt([&] {
            if (backend.display.clock.beginFrame(refreshTime)) {
                backend.runFrame();
            }
        });
    }

    void stop() { game->stop(); }

    void movePointer(double x, double y, double width, double height) {
        backend.display.movePointer(x, y, {width, height});
    }

    void setButton(bool down) {
        CanvasDisplay& input = backend.display;
        (down ? input.buttonDown : input.buttonUp).emit(input.getPointerPosition());
    }

    void setKey(int code, bool down) { (down ? backend.display.keyDown : backend.display.keyUp).emit(code); }
    void fireTimer(IDelayedCalls::Id id) { backend.timers.fire(id); }
    val renderSound(int frameCount) { return backend.renderSound(frameCount); }

private:
    WebBackend backend;
    std::optional<EntryPoint> game;
};

EMSCRIPTEN_BINDINGS(program) {
    emscripten::constant("SAMPLE_RATE", SAMPLE_RATE);
    emscripten::class_<Program>("Program")
        .constructor<const val&>()
        .function("start", &Program::start)
        .function("offerFrame", &Program::offerFrame)
        .function("stop", &Program::stop)
        .function("movePointer", &Program::movePointer)
        .function("setButton", &Program::setButton)
        .function("setKey", &Program::setKey)
        .function("fireTimer", &Program::fireTimer)
        .function("renderSound", &Program::renderSound);
}

} // namespace
} // namespace quorvale
