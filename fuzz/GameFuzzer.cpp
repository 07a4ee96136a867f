// A whole game on the shipped maps. It must end, and the record that it writes must give the same game again.
//
// The input is the seed (4 bytes), the boosters (1) and the play. Play that is an acceptable record is taken as it is.
// Few mutations of a record are one, so anything else is read as a script of gestures and made into a record.

#include "Fuzzing.h"
#include "input/IMouseState.h"
#include "input/InputRecord.h"
#include "levels/ShippedMaps.h"
#include "support/HeadlessGame.h"
#include "util/Base64.h"

namespace quorvale {
namespace {

constexpr int EXIT_X = 60;
constexpr int EXIT_Y = 9;
// The pointer may leave the playfield on every side.
constexpr int COORDINATE_BITS = 10;
constexpr int MARGIN = 128;
constexpr int PAUSE_BITS = 6;

class Recording {
public:
    void rest(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            moveTo(x, y);
        }
    }

    // Takes a tick.
    void moveTo(int toX, int toY) {
        ++record.lastTick;
        x += InputRecord::writeChange(record.xData, toX - x);
        y += InputRecord::writeChange(record.yData, toY - y);
    }

    void press() { writeEvent(record.pressData, InputRecord::writePressCoordinate); }
    void release() { writeEvent(record.releaseData, InputRecord::writeReleaseCoordinate); }

    std::string toBase64() const {
        ByteArray bytes;
        record.appendTo(bytes);
        return Base64::encode(bytes);
    }

private:
    void writeEvent(BitBuffer& data, int (*writeCoordinate)(BitBuffer&, int)) const {
        data.writeInt(record.lastTick);
        writeCoordinate(data, x);
        writeCoordinate(data, y);
    }

    InputRecord record{.listeners = MouseListenerType::X_POSITION | MouseListenerType::Y_POSITION |
                                    MouseListenerType::PRESS | MouseListenerType::RELEASE};
    int x = 0;
    int y = 0;
};

// A gesture is four bytes, so that a mutation that adds or drops some leaves the others as they were.
void addGesture(Recording& recording, BitBuffer& script) {
    const int x = script.readBits(COORDINATE_BITS) - MARGIN;
    const int y = script.readBits(COORDINATE_BITS) - MARGIN;
    recording.moveTo(x, y);
    if (const int hold = script.readBits(PAUSE_BITS); hold > 0) {
        recording.press();
        recording.rest(hold - 1);
    }
    recording.release();
    recording.rest(script.readBits(PAUSE_BITS));
}

// It ends with a click on the exit, which saves waiting for the clock.
std::string recordOf(BitBuffer script) {
    Recording recording;
    while (script.getPosition() < script.getLength()) {
        addGesture(recording, script);
    }
    recording.moveTo(EXIT_X, EXIT_Y);
    recording.press();
    recording.rest(1);
    recording.release();
    return recording.toBase64();
}

} // namespace

void fuzz(std::string_view input) {
    BitBuffer bits(ByteArray(input.begin(), input.end()));
    GameTerms terms{shippedMaps(), bits.readInt()};
    for (int& booster : terms.boosters) {
        booster = bits.readBits(2);
    }
    if (bits.isOverrun()) {
        return;
    }
    const ByteArray play(input.begin() + bits.getPosition(), input.end());
    const std::string text = Base64::encode(play);
    const bool isRecord = unlessRefused([&] { return InputRecord::fromBase64(text); }).has_value();

    const PlayedGame game = replayGame(terms, isRecord ? text : recordOf(BitBuffer(play)));
    require(game.reportedScore == game.stats.score, "the host is told the score");
    require(replayGame(terms, game.record) == game, "a game's own record gives the same game");
}

} // namespace quorvale
