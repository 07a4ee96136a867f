/*
 * Runs the mixer without a sound device, with the fixture itself as its library of short, known
 * sounds. Started sounds become audible after mixer.endFrame(), render() produces their frames,
 * and the notice of a finished sound comes at the next endFrame(). The tests play the game and the
 * device by turns on one thread, so the order of endFrame() and listen() decides what is heard.
 * Samples are small powers of two, which floats hold exactly, so most levels are compared for
 * equality.
 */
#include "sound/Mixer.h"

#include "sound/Voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace quorvale {
namespace {

using Samples = std::vector<float>;

constexpr int ENDLESS = 999999999;
constexpr float LEVEL = 0.5F;

class SampleReader final : public ISoundReader {
public:
    explicit SampleReader(const Samples& samples) : samples(samples) {}

    std::size_t read(std::span<StereoFrame> frames) override {
        // The position stays within the samples, so the subtraction cannot wrap. At the end of the
        // sound the count falls short and then stays 0 until rewind().
        const std::size_t count = std::min(frames.size(), samples.size() - position);
        for (StereoFrame& frame : frames.first(count)) {
            frame = {samples[position], samples[position]};
            ++position;
        }
        return count;
    }

    void rewind() override { position = 0; }

private:
    const Samples& samples;
    std::size_t position = 0;
};

class MixerTest : public testing::Test, public ISoundLibrary {
public:
    bool contains(std::string_view name) const override { return sounds.contains(name); }

    std::unique_ptr<ISoundReader> open(std::string_view name) override {
        return contains(name) ? std::make_unique<SampleReader>(sounds.at(name)) : nullptr;
    }

    std::unique_ptr<IAudioChannel> play(std::string_view name, int loops = 0, SoundTransform transform = {}) {
        return mixer.play(name, loops, transform, [this] { ++notices; });
    }

    // The left ear of the next frames.
    Samples listen(std::size_t count) {
        // Filled with full scale, not silence, so that a render which added to the buffer or
        // skipped frames would show.
        std::vector<StereoFrame> frames(count, {1, 1});
        mixer.render(frames);
        Samples left(count);
        std::transform(frames.begin(), frames.end(), left.begin(), [](StereoFrame frame) { return frame.left; });
        return left;
    }

    const std::map<std::string_view, Samples> sounds{
        {"steps", {0.125F, 0.25F}}, {"steady", Samples(100, LEVEL)}, {"empty", {}}};
    // Declared after the sounds and so destroyed before them, because the readers refer to their
    // samples.
    Mixer mixer{*this};
    int notices = 0;
};

float largestStep(float previous, const Samples& samples) {
    float largest = 0;
    for (const float sample : samples) {
        largest = std::max(largest, std::abs(sample - previous));
        previous = sample;
    }
    return largest;
}

TEST_F(MixerTest, InstancesAddUpLoopWithoutAGapAndGiveOneNoticeBetweenFrames) {
    const auto thrice = play("steps", 2);
    const auto once = play("steps", 0, {.volume = 0.5});
    // Without samples there is nothing to repeat, so this sound ends at once despite its loop
    // count and gives one of the two notices below.
    const auto empty = play("empty", ENDLESS);
    EXPECT_EQ(play("missing"), nullptr);
    mixer.endFrame();

    // The first frame is 0.125 + 0.5 * 0.125 = 0.1875. By the third the half-loud sound has ended
    // and the other is in its second pass.
    EXPECT_EQ(listen(3), (Samples{0.1875F, 0.375F, 0.125F}));
    EXPECT_EQ(notices, 0);
    mixer.endFrame();
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(listen(5), (Samples{0.25F, 0.125F, 0.25F, 0, 0}));
    mixer.endFrame();
    mixer.endFrame();
    EXPECT_EQ(notices, 3);
}

TEST_F(MixerTest, ASoundSilencedInTheFrameOfItsStartIsNeverHeard) {
    const auto muted = play("steady", ENDLESS);
    auto stopped = play("steady", ENDLESS);
    EXPECT_EQ(listen(50), Samples(50)) << "the device's thread may come at any moment";
    muted->setTransform({.volume = 0});
    stopped.reset();
    mixer.endFrame();
    EXPECT_EQ(listen(1000), Samples(1000));
}

TEST_F(MixerTest, ChangesAndStopsRampAndAStopGivesNoNotice) {
    auto channel = play("steady", ENDLESS, {.volume = 0});
    mixer.endFrame();
    listen(1);

    channel->setTransform({});
    mixer.endFrame();
    const Samples rise = listen(Voice::RAMP_FRAMES);
    // Steps below 0.005 need more than 100 frames to reach 0.5, so a jump or a very short ramp
    // fails here.
    EXPECT_LT(largestStep(0, rise), LEVEL / 100);
    EXPECT_EQ(rise.back(), LEVEL);

    channel.reset();
    mixer.endFrame();
    EXPECT_LT(largestStep(LEVEL, listen(Voice::RAMP_FRAMES)), LEVEL / 100);
    EXPECT_EQ(listen(10), Samples(10));
    mixer.endFrame();
    EXPECT_EQ(notices, 0);
}

TEST_F(MixerTest, PanTurnsTheFarEarDownAndWildValuesAreLimited) {
    // The far ear loses half of the pan's size: volume 0.5 and pan -0.5 give the right ear 0.5 *
    // 0.5 * 0.75 = 0.1875.
    const std::vector<std::pair<SoundTransform, StereoFrame>> cases{
        {{1, 0}, {0.5F, 0.5F}},  {{1, 1}, {0.25F, 0.5F}}, {{0.5, -0.5}, {0.25F, 0.1875F}},
        {{9, 9}, {0.25F, 0.5F}}, {{-1, 0}, {0, 0}},       {{NAN, NAN}, {0, 0}},
    };
    for (const auto& [transform, expected] : cases) {
        const auto channel = play("steady", 0, transform);
        mixer.endFrame();
        // One frame more than the sound has, so that it runs out before the next case starts.
        std::vector<StereoFrame> frames(101);
        mixer.render(frames);
        EXPECT_EQ(frames.front(), expected) << transform.volume << ", " << transform.pan;
    }
}

TEST_F(MixerTest, APileOfSoundsKeepsItsShapeBelowFullScaleAndTheLevelRecovers) {
    std::vector<std::unique_ptr<IAudioChannel>> pile(200);
    std::generate(pile.begin(), pile.end(), [this] { return play("steps", 500); });
    const auto background = play("steady", ENDLESS);
    mixer.endFrame();

    // With the background the sums alternate between 25.5 and 50.5, a ratio of 0.505. The pile
    // ends after 501 * 2 = 1002 frames, and the rest of the second lets the level recover.
    const Samples mix = listen(SAMPLE_RATE);
    EXPECT_LT(*std::max_element(mix.begin(), mix.end()), 1);
    EXPECT_GT(mix[101], 0.9);
    EXPECT_NEAR(mix[100] / mix[101], 0.5, 0.01) << "clipping would flatten the two steps";
    EXPECT_EQ(mix.back(), LEVEL);
}

TEST_F(MixerTest, AListenerMayDestroyChannelsAndStartSounds) {
    std::unique_ptr<IAudioChannel> first;
    std::unique_ptr<IAudioChannel> second;
    first = mixer.play("steps", 0, {}, [&] {
        second.reset();
        // This replaces the very channel whose notice is running.
        first = play("steady");
    });
    second = play("steps");
    mixer.endFrame();
    listen(3);
    mixer.endFrame();
    EXPECT_EQ(notices, 0) << "the second was destroyed before its notice";
    mixer.endFrame();
    EXPECT_EQ(listen(1), Samples{LEVEL});
}

} // namespace
} // namespace quorvale
