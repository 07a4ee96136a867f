/*
 * Drives the sound manager with a simulated clock and a recording audio output, and checks the
 * transforms that reach the channels. A call such as loop() or play() on a managed sound adds an
 * entry to audio.instances, so the tests find instances by the order of their start. Fades
 * progress in manager.update(), which is why time passes through updateAfter().
 */
#include "sound/SoundManager.h"

#include "backends/headless/HeadlessBackend.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <deque>

namespace quorvale {
namespace {

// Has the sounds "a" and "snd.b", and remembers every instance.
struct TestAudio : IAudioOut {
    struct Instance {
        std::string name;
        SoundTransform transform;
        std::function<void()> complete;
        bool sounding = true;
    };

    struct Channel : IAudioChannel {
        explicit Channel(Instance& instance) : instance(instance) {}
        // Destroying the channel is what silences an instance, so this flag shows the tests which
        // sounds were stopped.
        ~Channel() override { instance.sounding = false; }
        void setTransform(SoundTransform transform) override { instance.transform = transform; }
        Instance& instance;
    };

    bool hasSound(std::string_view name) const override { return name == "a" || name == "snd.b"; }

    std::unique_ptr<IAudioChannel> play(std::string_view name, int /*loops*/, SoundTransform transform,
                                        std::function<void()> onComplete) override {
        if (!hasSound(name)) {
            return nullptr;
        }
        // The channel keeps a reference to its entry. A deque leaves such references valid when it
        // grows at the end, as a vector would not.
        return std::make_unique<Channel>(instances.emplace_back(Instance{std::string(name), transform, onComplete}));
    }

    std::deque<Instance> instances;
};

struct SoundManagerTest : testing::Test {
    void updateAfter(double milliseconds) {
        clock.advance(milliseconds);
        manager.update();
    }

    SimulatedClock clock;
    TestAudio audio;
    // Comes after the output and the clock that it is given, so it is destroyed while both still
    // exist.
    SoundManager manager{audio, clock};
    ManagedSound& sound = manager.get("a");
};

TEST_F(SoundManagerTest, FadesTheMasterVolumeEvenlyInItsSquareRoot) {
    manager.setVolume(0);
    sound.loop(0.5);
    EXPECT_EQ(audio.instances[0].transform.volume, 0);
    manager.fadeTo(1, 300);
    updateAfter(150);
    // Halfway in time the square root is 0.5, so the master volume is 0.25. Setting the volume
    // then ends the fade: the second 150 ms leave it at 0.5 instead of 1.
    EXPECT_EQ(audio.instances[0].transform.volume, 0.5 * 0.25);
    manager.setVolume(0.5);
    updateAfter(150);
    EXPECT_EQ(audio.instances[0].transform.volume, 0.5 * 0.5);
}

TEST_F(SoundManagerTest, StopsWhatWasPlayingWhenTheFadeBeganUnlessCalledOff) {
    sound.loop();
    sound.loop();
    const auto spared = sound.loop();
    sound.fadeToAndStop(0, 300);
    // A fade of its own takes this instance out of the pending stop. The one started next was not
    // playing when the fade began, so it goes on too.
    spared->fadeTo(0.25, 300);
    sound.loop();
    updateAfter(299);
    EXPECT_TRUE(audio.instances[0].sounding);
    updateAfter(1);
    EXPECT_FALSE(audio.instances[0].sounding || audio.instances[1].sounding);
    EXPECT_TRUE(audio.instances[2].sounding && audio.instances[3].sounding);
    EXPECT_EQ(audio.instances[2].transform.volume, 0.25);
}

TEST_F(SoundManagerTest, CompletesAFadeOrSlideOfNoDurationAtTheNextUpdate) {
    const auto instance = sound.play(1, -1);
    instance->fadeTo(0.25, 0);
    instance->panTo(1, 0);
    manager.fadeTo(0.25, 0);
    updateAfter(0);
    // Both fades have reached their ends although the clock stood still: 0.25 * 0.25 = 0.0625.
    EXPECT_EQ(audio.instances[0].transform, (SoundTransform{0.0625, 1}));
}

TEST_F(SoundManagerTest, LeavesFinishedInstancesHarmless) {
    const auto ended = sound.play();
    audio.instances[0].complete();
    // The output gives no channel for this name, so the instance has nothing to control from the
    // start.
    const auto unplayable = manager.myGet("c", "c").play();
    for (const auto& instance : {ended, unplayable}) {
        instance->setVolume(0.5);
        instance->update();
        EXPECT_FALSE(instance->isPlaying());
    }
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(SoundManagerTest, FindsSoundsByName) {
    EXPECT_EQ(&manager.myGet("a", "other"), &sound);
    manager.get("b").play();
    EXPECT_EQ(audio.instances[0].name, "snd.b");
    EXPECT_EQ(errorOf([&] { manager.get("c"); }), "Failed to find sound c");
}

} // namespace
} // namespace quorvale
