#pragma once

// The game phase's runner. It also opens and closes the game with the host, which hears "gameStart", the game's own
// lines as they happen, the input record, and "gameEnd" with the score. A game that is stopped early ends the same way.

#include "skill/comm/GameComm.h"
#include "skill/framework/PhaseRunner.h"
#include "skill/framework/Recorder.h"

#include <optional>
#include <string>

namespace quorvale {

class GameRunner final : public PhaseRunner {
public:
    // The parts' phase is an AbstractGame.
    GameRunner(DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts, GameComm& gameComm, Recorder& recorder)
        : PhaseRunner("GameRunner", stage, ticker, std::move(parts)), gameComm(gameComm), recorder(recorder) {}

    // None until the game has ended; the lines only if the recorder keeps them.
    const std::optional<std::string>& getInputPlayData() const { return inputPlayData; }
    const std::optional<PlayDataLines>& getCustomPlayData() const { return customPlayData; }

private:
    void begin() override;
    void end() override;
    void sendAndSavePlayData();

    GameComm& gameComm;
    Recorder& recorder;
    MouseStateEncoder mouseEncoder;
    KeyboardStateEncoder keyboardEncoder;
    std::optional<std::string> inputPlayData;
    std::optional<PlayDataLines> customPlayData;
};

} // namespace quorvale
