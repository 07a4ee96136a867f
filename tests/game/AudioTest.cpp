/*
 * Plays cues through the audio classes and reads what reached the watched output: names started,
 * names stopped and the latest volume and pan. Chance and time come from the fixture, so variants
 * and fades are exact.
 */
#include "GameFixture.h"

namespace quorvale {
namespace {

using AudioTest = GameFixture;
using Names = AudioWatcher::Names;

TEST_F(AudioTest, VariantsComeInTurnUntilTheCountersAreReset) {
    for (int hit = 0; hit < 9; ++hit) {
        audio.sounds.play(Cue::BounceBumper);
    }
    // Eight bumper variants take turns, so the ninth hit starts again at the first.
    EXPECT_EQ(Names(out.started.begin() + 7, out.started.end()), (Names{"blueberry8", "blueberry1"}));

    out.started.clear();
    for (int hit = 0; hit < 4; ++hit) {
        audio.sounds.play(Cue::BounceMiniChili);
    }
    audio.sounds.resetSoundCounters();
    audio.sounds.play(Cue::BounceMiniChili);
    audio.sounds.play(Cue::BounceBumper);
    // Without the reset the last two would have been chili6 and blueberry2.
    EXPECT_EQ(out.started, (Names{"chili5", "chili6", "chili7", "chili5", "chili5", "blueberry1"}));
}

TEST_F(AudioTest, ATossUpGoesByChanceAndAnEventIsPannedByItsX) {
    // A draw of exactly 0.5 goes to the second variant, and anything below it to the first.
    for (const double chance : {0.5, 0.5, 0.49}) {
        random.value = chance;
        audio.sounds.playAt(Cue::Peg, 377);
    }
    EXPECT_EQ(out.started, (Names{"bounce_on_peg5", "bounce_on_peg5", "bounce_on_peg3"}));
    EXPECT_EQ(out.latest, (SoundTransform{0.7, 0.5}));

    audio.sounds.playAt(Cue::BubblePeg, 0);
    // Pan is (x - 10) / 734, so 377 gives 0.5 and 0 gives a slightly negative value that is not
    // clamped.
    EXPECT_EQ(out.latest, (SoundTransform{0.25, -10.0 / 734}));
}

TEST_F(AudioTest, OneAimingLoopRunsAtATimeAndFadesOutBesideTheNext) {
    audio.sounds.playSightLoop();
    audio.sounds.playSightLoop();
    EXPECT_EQ(out.started.size(), 1U);

    audio.sounds.stopSightLoop();
    audio.sounds.playSightLoop();
    clock.advance(300);
    audio.sounds.update();
    EXPECT_EQ(out.started.size(), 2U);
    // Stopping starts a fade, so the old loop ends during the update while its successor keeps
    // playing.
    EXPECT_EQ(out.stopped, Names{"shoot_stretch"});
}

TEST_F(AudioTest, MusicThatIsSwitchedOffRunsInSilenceAndLeavesTheEffectsAlone) {
    audio.music.soundOffDirect();
    audio.music.playGameLoop();
    // The loop is started at volume 0 and not held back, so switching on needs only a fade up.
    EXPECT_EQ(out.latest.volume, 0);
    EXPECT_TRUE(audio.sounds.isSoundOn());

    audio.music.soundOn();
    clock.advance(300);
    audio.music.update();
    EXPECT_EQ(out.latest.volume, 0.5);
}

} // namespace
} // namespace quorvale
