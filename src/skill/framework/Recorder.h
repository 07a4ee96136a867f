#pragma once

// Turns the texts that a game records into play-data lines for the host: a kind letter, the tick, a blank and the text.
// It knows the tick by being a hook of the game's ticker.

#include "input/IRecorder.h"
#include "skill/comm/GameComm.h"
#include "skill/framework/PlayDataQueue.h"
#include "timing/ITickable.h"

#include <string>
#include <vector>

namespace quorvale {

using PlayDataLines = std::vector<std::string>;

class Recorder : public IRecorder, public ITickerHook {
public:
    Recorder(GameComm& gameComm, PlayDataQueue& inputQueue) : gameComm(gameComm), inputQueue(inputQueue) {}

    void addInput(std::string_view text) override;
    void addSyncCheck(std::string_view text) override { send(SYNC_CHECK, text, "addSyncCheck"); }
    void addLogMessage(std::string_view text) override { send(LOG_MESSAGE, text, "addLogMessage"); }

    void preTick(int tick) override;
    void postTick(int tick) override;

    // The input lines so far, if this recorder keeps them.
    virtual const PlayDataLines* getBuffer() const { return nullptr; }

protected:
    static constexpr char INPUT = 'i';
    static constexpr char SYNC_CHECK = 's';
    static constexpr char LOG_MESSAGE = 'l';

    std::string makeLine(char kind, std::string_view text) const;

private:
    static constexpr int BEFORE_FIRST_TICK = -1;

    void send(char kind, std::string_view text, std::string_view caller);

    GameComm& gameComm;
    PlayDataQueue& inputQueue;
    int currentTick = BEFORE_FIRST_TICK;
};

// The recorder of local mode. It keeps its input lines, and feeds those of an earlier game back at their ticks. They
// must be in the order of their ticks: a line whose tick has passed holds up all that follow it.
class BufferingRecorder final : public Recorder {
public:
    BufferingRecorder(GameComm& gameComm, PlayDataQueue& inputQueue, PlayDataLines linesToFeed = {})
        : Recorder(gameComm, inputQueue), readBuffer(std::move(linesToFeed)) {
        lookAtNextLine();
    }

    void addInput(std::string_view text) override;
    void preTick(int tick) override;
    const PlayDataLines* getBuffer() const override { return &buffer; }

private:
    void lookAtNextLine();

    PlayDataLines buffer;
    PlayDataLines readBuffer;
    std::size_t linesFed = 0;
    std::optional<int> nextLineTick;
};

} // namespace quorvale
