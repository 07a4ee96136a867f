/*
 * Decodes the sounds built into the program and measures their samples, so that a badly cut or
 * mixed one fails a test. The fixture opens a reader by name, readToEnd drains it into a vector of
 * frames, and peakOf and sharpestBend turn frames into one number to hold against a limit. The
 * last test writes a small pack of its own to see how damaged data is met.
 */
#include "embedded/audioPack.h"
#include "sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace quorvale {
namespace {

using Frames = std::vector<StereoFrame>;

constexpr std::size_t TEN_MILLISECONDS = SAMPLE_RATE / 100;

const std::vector<std::string> EFFECTS{"shoot_sound",
                                       "shoot_stretch",
                                       "bounce_on_peg3",
                                       "bounce_on_peg5",
                                       "multiplier_peg4",
                                       "pegs3",
                                       "blueberry1",
                                       "blueberry2",
                                       "blueberry3",
                                       "blueberry4",
                                       "blueberry5",
                                       "blueberry6",
                                       "blueberry7",
                                       "blueberry8",
                                       "chili1",
                                       "chili2",
                                       "chili3",
                                       "chili4",
                                       "chili5",
                                       "chili6",
                                       "chili7",
                                       "carrot1",
                                       "carrot2",
                                       "carrot3",
                                       "carrot4",
                                       "carrotFinish",
                                       "key_disappears1",
                                       "key_appears2",
                                       "hole_in_one1_mono",
                                       "land_in_barrel2",
                                       "bounce_on_barrel1",
                                       "bounce_on_barrel2",
                                       "bounce_on_wall3",
                                       "sign_appears1",
                                       "time_warning1",
                                       "clean_sweep1"};

// The reader returns how many frames it filled, and 0 at the end. The last block may be only
// partly filled, so just count frames are copied from it.
Frames readToEnd(ISoundReader& reader, std::size_t blockFrames = 1000) {
    Frames all;
    Frames block(blockFrames);
    while (const std::size_t count = reader.read(block)) {
        all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return all;
}

// Takes the louder channel without regard to sign; no frames give 0.
float peakOf(std::span<const StereoFrame> frames) {
    float peak = 0;
    for (const StereoFrame& frame : frames) {
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    }
    return peak;
}

// A click is a sudden bend in the wave.
float sharpestBend(std::span<const StereoFrame> frames) {
    Frames bends;
    // The second difference is 0 on a straight slope: 1, 2, 3 gives 3 - 4 + 1 = 0, while 0, 0, 1
    // gives 1. Fewer than three frames yield no bends, and so a peak of 0.
    for (std::size_t index = 2; index < frames.size(); ++index) {
        bends.push_back({frames[index].left - 2 * frames[index - 1].left + frames[index - 2].left,
                         frames[index].right - 2 * frames[index - 1].right + frames[index - 2].right});
    }
    return peakOf(bends);
}

class ShippedSoundsTest : public testing::Test {
public:
    // Throws where the library gives null, so that tests can dereference the result at once and a
    // missing sound fails by its name.
    std::unique_ptr<ISoundReader> open(const std::string& name) {
        std::unique_ptr<ISoundReader> reader = library.open(name);
        if (!reader) {
            throw std::runtime_error("cannot play " + name);
        }
        return reader;
    }

    SoundLibrary library{embedded::audioPack()};
};

TEST_F(ShippedSoundsTest, EffectsStartAtOnceAndLieWithinSixDecibels) {
    std::set<float> peaks;
    for (const std::string& name : EFFECTS) {
        const Frames frames = readToEnd(*open(name));
        ASSERT_GT(frames.size(), TEN_MILLISECONDS) << name;
        EXPECT_GT(peakOf(std::span(frames).first(TEN_MILLISECONDS)), peakOf(frames) / 10) << name;
        peaks.insert(peakOf(frames));
    }
    // The set is sorted, so its ends are the quietest and the loudest peak. Twice the amplitude is
    // about six decibels: a lowest peak of 0.3 allows up to 0.6, while one of 0.5 meets the 0.95
    // limit first.
    EXPECT_GT(*peaks.begin(), 0.25);
    EXPECT_LT(*peaks.rbegin(), std::min(0.95F, 2 * *peaks.begin()));
}

TEST_F(ShippedSoundsTest, TheTunesThatEndALevelDieAwayWithoutClipping) {
    for (const char* name : {"level_clear1", "game_over1"}) {
        const Frames frames = readToEnd(*open(name));
        // Without this a silent tune would pass both limits below.
        ASSERT_GT(peakOf(frames), 0.25) << name;
        EXPECT_LT(peakOf(frames), 0.95) << name;
        EXPECT_LT(peakOf(std::span(frames).last(TEN_MILLISECONDS)), 0.001) << name;
    }
}

TEST_F(ShippedSoundsTest, LoopsKeepTimeAndJoinWithoutAStepOrAGap) {
    const std::map<std::string, double> secondsOfLoop{
        {"quorvale_loop1", 60}, {"quorvale_intro2", 40}, {"shoot_stretch", 100.0 / 60}};
    for (const auto& [name, seconds] : secondsOfLoop) {
        SCOPED_TRACE(name);
        const auto reader = open(name);
        const Frames lap = readToEnd(*reader);
        // One frame too many or too few would shift the beat further on each lap.
        ASSERT_EQ(lap.size(), std::lround(seconds * SAMPLE_RATE));
        EXPECT_GT(peakOf(lap), 0.25);
        EXPECT_LT(peakOf(lap), 0.95);

        Frames join(lap.end() - TEN_MILLISECONDS, lap.end());
        // Grown before the spans are taken, as resizing may move the frames. The second half is
        // filled through one of those spans.
        join.resize(2 * TEN_MILLISECONDS);
        const auto before = std::span(join).first(TEN_MILLISECONDS);
        const auto after = std::span(join).last(TEN_MILLISECONDS);
        reader->rewind();
        reader->read(after);
        EXPECT_TRUE(std::equal(after.begin(), after.end(), lap.begin()));
        EXPECT_GT(peakOf(before), 0.01);
        EXPECT_GT(peakOf(after.first(32)), peakOf(before) / 8) << "the last bar must ring on into the first";
        // The window holds the last two frames of the lap and the first two of the next, which
        // gives two bends, both across the seam.
        EXPECT_LT(sharpestBend(std::span(join).subspan(TEN_MILLISECONDS - 2, 4)), 0.015);
    }
}

TEST_F(ShippedSoundsTest, InstancesOfAnEffectThatIsStillBeingDecodedHearTheSame) {
    // The reference comes from a separate library, so it shares no state with the readers compared
    // below.
    const Frames expected = readToEnd(*SoundLibrary(embedded::audioPack()).open("chili1"));
    const auto overtaken = open("chili1");
    Frames start(300);
    overtaken->read(start);

    // This reader passes the first one, which stopped after 300 frames. The first must then go on
    // from its own place.
    EXPECT_EQ(readToEnd(*open("chili1"), 128), expected);
    EXPECT_EQ(readToEnd(*overtaken), Frames(expected.begin() + 300, expected.end()));
}

TEST(SoundPackTest, DamageIsRefused) {
    std::ostringstream stream;
    appendToSoundPack(stream, "noise", "not Vorbis\n");
    const std::string text = stream.str();
    const std::vector<std::uint8_t> pack(text.begin(), text.end());

    SoundLibrary library(pack);
    EXPECT_TRUE(library.contains("noise"));
    // Content is judged when a sound is opened, not when the library is built, so the name is
    // listed but gives null.
    EXPECT_EQ(library.open("noise"), nullptr);
    EXPECT_EQ(library.open("missing"), nullptr);
    EXPECT_THROW(readSoundPack(std::span(pack).first(pack.size() - 1)), std::runtime_error);
}

} // namespace
} // namespace quorvale
