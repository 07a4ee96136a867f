/*
 * Stamps recorded texts with the running tick and sends them to the host, while inputs also go
 * into a queue that has to be empty again by postTick. preTick takes on the ticker's number and
 * postTick counts it up, so the next preTick can tell a skipped or repeated tick. The buffering
 * kind passes earlier lines through the same addInput as new input.
 */
#include "skill/framework/Recorder.h"

#include "debug/Debug.h"
#include "util/NumberText.h"

namespace quorvale {
namespace {

int tickOf(std::string_view line) {
    // A line without a blank, or one that begins with it, is read by its first character.
    const std::size_t blank = line.find(' ');
    // For "i12 jump" the blank is at 3, so the two characters from index 1 are read, which gives
    // 12.
    const bool regular = blank != std::string_view::npos && blank > 0;
    return readLeadingInteger(regular ? line.substr(1, blank - 1) : line.substr(0, 1)).value_or(0);
}

std::string_view textOf(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? line : line.substr(blank + 1);
}

} // namespace

void Recorder::addInput(std::string_view text) {
    send(INPUT, text, "addInput");
    inputQueue.push(text);
}

void Recorder::preTick(int tick) {
    if (currentTick != BEFORE_FIRST_TICK && currentTick != tick) {
        Debug::fail("The executing tick " + std::to_string(tick) + " is not the expected " +
                    std::to_string(currentTick) + ".");
    }
    currentTick = tick;
}

void Recorder::postTick(int /*tick*/) {
    Debug::check(inputQueue.isEmpty(), "The input queue must not contain any play data after a tick has executed.");
    ++currentTick;
}

std::string Recorder::makeLine(char kind, std::string_view text) const {
    return (kind + std::to_string(currentTick) + " ").append(text);
}

void Recorder::send(char kind, std::string_view text, std::string_view caller) {
    if (currentTick == BEFORE_FIRST_TICK) {
        Debug::fail("Function '" + std::string(caller) + "' must not be called before the first tick of the ticker.");
    }
    gameComm.addPlayData(makeLine(kind, text));
}

void BufferingRecorder::addInput(std::string_view text) {
    buffer.push_back(makeLine(INPUT, text));
    Recorder::addInput(text);
}

void BufferingRecorder::preTick(int tick) {
    Recorder::preTick(tick);
    // The base must set the tick first, as addInput stamps each line with it. Several lines may
    // share a tick; after the last line nextLineTick is empty, which equals no tick and ends the
    // loop.
    while (nextLineTick == tick) {
        addInput(textOf(readBuffer[linesFed++]));
        lookAtNextLine();
    }
}

void BufferingRecorder::lookAtNextLine() {
    nextLineTick = linesFed < readBuffer.size() ? std::optional(tickOf(readBuffer[linesFed])) : std::nullopt;
}

} // namespace quorvale
