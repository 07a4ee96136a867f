// Any bytes as an input record. One that is accepted must play through, and what is recorded meanwhile must be a record
// of the same play.

#include "Fuzzing.h"
#include "input/MouseStateDecoder.h"
#include "util/Base64.h"
#include "util/Int32.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quorvale {
namespace {

// A record without positions can claim any length at no cost.
constexpr int LAST_TICK_PLAYED = 500;

struct Playback {
    std::vector<std::array<int, 8>> ticks; // what a game would be told
    ByteArray recorded;

    bool operator==(const Playback&) const = default;
};

Playback play(const InputRecord& record) {
    MutableMouseState mouse;
    MouseStateEncoder encoder;
    MouseStateDecoder decoder(record, mouse);
    decoder.addEncoder(encoder);
    decoder.start();

    Playback playback;
    for (int tick = 0; tick <= std::min(record.lastTick, LAST_TICK_PLAYED); ++tick) {
        decoder.update(tick);
        playback.ticks.push_back({toInt32(mouse.getX()), toInt32(mouse.getY()), mouse.isPressed() ? 1 : 0,
                                  toInt32(mouse.getPressX()), toInt32(mouse.getPressY()), mouse.isReleased() ? 1 : 0,
                                  toInt32(mouse.getReleaseX()), toInt32(mouse.getReleaseY())});
    }
    playback.recorded = encoder.toByteArray();
    return playback;
}

} // namespace

void fuzz(std::string_view input) {
    const ByteArray bytes(input.begin(), input.end());
    const std::string text = Base64::encode(bytes);
    require(Base64::isWellFormed(text) && Base64::decode(text) == bytes, "Base64 gives the bytes back");

    if (const auto record = unlessRefused([&] { return InputRecord::fromBase64(text); })) {
        const Playback playback = play(*record);
        require(play(InputRecord::fromBase64(Base64::encode(playback.recorded))) == playback,
                "the record of a replay plays like the original");
    }
}

} // namespace quorvale
