#pragma once

// Takes one phase through its life: it starts the phase and hooks its input into the session's ticker, advances the
// ticker and renders once per frame, and at the end undoes the start. A runner owns its phase, the phase's view and
// the sources of its input; the stage and the ticker outlive it.

#include "input/KeyboardRecord.h"
#include "input/MouseStateEncoder.h"
#include "skill/framework/PhaseConfig.h"
#include "skill/framework/Phases.h"
#include "timing/Ticker.h"

#include <memory>
#include <string_view>

namespace quorvale {

struct PhaseParts {
    PhaseConfig config;
    std::unique_ptr<AbstractPhase> phase;
    std::unique_ptr<AbstractView> separateView;             // may be null
    std::unique_ptr<IMouseStateUpdater> mouseUpdater;       // null when the config's mask is 0
    std::unique_ptr<IKeyboardStateUpdater> keyboardUpdater; // likewise
};

class PhaseRunner {
public:
    PhaseRunner(const PhaseRunner&) = delete;
    PhaseRunner& operator=(const PhaseRunner&) = delete;
    virtual ~PhaseRunner() = default;

    // Once per frame. True when the session may move on.
    bool update();

    // Ends the phase early.
    virtual void stop();

protected:
    enum class State { Starting, Updating, Stopping, Finished };

    PhaseRunner(std::string_view name, DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts);

    // The three steps of a phase's life; what the base does is all that an intro needs.
    virtual void begin();
    virtual bool runFrame();
    virtual void end();

    void showAndStart();
    void resetTicker(ITickable& tickable);
    void startInput();
    void render();

    Ticker& ticker;
    PhaseParts parts;
    State state = State::Starting;

private:
    AbstractView& getView() const;
    std::array<IStateUpdater*, 2> getUpdaters() const;

    std::string_view name;
    DisplayObjectContainer& stage;
};

// The ticker was made for the intro, so it needs no reset.
class IntroRunner final : public PhaseRunner {
public:
    IntroRunner(DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts)
        : PhaseRunner("IntroRunner", stage, ticker, std::move(parts)) {}
};

} // namespace quorvale
