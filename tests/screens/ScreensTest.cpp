/*
 * Runs the intro and the result screen frame by frame without a window, on a simulated clock, and
 * checks what their clips show. A theatre holds what a screen needs, plays the host's part and
 * gives the tests short ways to read digits, texts and poses. A test builds the theatre, may
 * change the game data or the stats, then calls start() and runs frames. Mouse input is set before
 * a frame and lasts for that frame alone.
 */
#include "backends/headless/HeadlessBackend.h"
#include "embedded/artPack.h"
#include "embedded/font.h"
#include "game/screens/Intro.h"
#include "game/screens/Outro.h"
#include "input/MutableMouseState.h"
#include "render/TextField.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvale {
namespace {

// Differs from 0, which means that the loop plays but is muted.
constexpr int NOT_PLAYING = -1;

// Keeps the volume of the one loop that the screens play.
class Loudspeaker final : public IAudioOut {
public:
    // Writes to the loudspeaker's own volume and marks it as not playing when the owner drops the
    // channel. The loudspeaker must therefore outlive its channels.
    struct Channel final : IAudioChannel {
        explicit Channel(double& volume) : volume(volume) {}
        ~Channel() override { volume = NOT_PLAYING; }
        void setTransform(SoundTransform transform) override { volume = transform.volume; }
        double& volume;
    };

    bool hasSound(std::string_view /*name*/) const override { return true; }

    // Name and loop count are ignored, and the completion callback is never called, so a sound
    // ends only when its channel is destroyed.
    std::unique_ptr<IAudioChannel> play(std::string_view /*name*/, int /*loops*/, SoundTransform transform,
                                        std::function<void()> /*onComplete*/) override {
        volume = transform.volume;
        return std::make_unique<Channel>(volume);
    }

    double volume = NOT_PLAYING;
};

ArtLibrary& art() {
    // Built at the first call and then shared by the tests.
    static ArtLibrary library(embedded::artPack(), embedded::font());
    return library;
}

// One screen on a stage, with everything round it.
template <class Phase>
class Theatre {
public:
    explicit Theatre(const auto&... stats) : phase({gameData, mouse, audio, art(), display}, stats...) {
        mouse.setAllowedQueries(~0);
    }

    // Separate from the constructor, so that a test can still change the game data, the switches
    // or the stats.
    void start() {
        stage.addChild(phase);
        phase.start();
    }

    // The first frame is the one in which the screen starts.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame, ++ticks) {
            // The first tick shows the clip's first frame, so the stage moves on only from the
            // second tick.
            if (ticks > 0) {
                stage.advanceFrame();
            }
            clock.advance(1000.0 / Screen::RATE);
            phase.tick(ticks);
            phase.render(ticks, 0);
            // Comes after the tick, so a press or release is seen in exactly one frame.
            mouse.reset();
        }
    }

    void release(Vec2 at) {
        mouse.setX(at.x);
        mouse.setY(at.y);
        mouse.setReleased(at.x, at.y);
    }

    // Gives the number of ticks that ran.
    int runUntilDone(const std::set<int>& releaseTicks, Vec2 at) {
        // The limit ends the loop if a screen never finishes; the tick count then shows the
        // failure.
        while (!phase.isDone() && ticks < 1000) {
            if (releaseTicks.contains(ticks)) {
                release(at);
            }
            run(1);
        }
        return ticks;
    }

    // Reads a number from its digit clips. Place 1 holds the units, so each further digit goes in
    // front, and the first missing name ends the search. Hidden places are left out, and frame 10
    // stands for 0: frames 10, 2 and 1 give "120".
    std::string number(const std::string& holders) const {
        std::string digits;
        for (int place = 1; phase.clip().findChild(holders + std::to_string(place)) != nullptr; ++place) {
            const Group& holder = phase.clip().getGroup(holders + std::to_string(place));
            if (holder.getPose().visible) {
                digits.insert(0, std::to_string(holder.getClip("clip").getCurrentFrame() % 10));
            }
        }
        return digits;
    }

    std::string text(std::string_view path) const { return phase.clip().getTextField(path).getText(); }
    const Pose& pose(std::string_view path) const { return phase.clip().getChild(path).getPose(); }
    int frameOf(std::string_view path) const { return phase.clip().getClip(path).getCurrentFrame(); }

    // The best values are what the result screen compares with. Just one text is supplied, so
    // others can show what happens without one.
    GameData gameData{R"(<gamedata randomseed="1"><music>true</music><sound>true</sound>
        <bestScore>5000</bestScore><bestRemovedObjects>120</bestRemovedObjects><bestMultiplier>7</bestMultiplier>
        <bestWokenBarrels>30</bestWokenBarrels><text id="intro_play_button">Play</text></gamedata>)"};
    SimulatedClock clock;
    SimulatedDisplay display;
    RandomSource random{1};
    Loudspeaker loudspeaker;
    Audio audio{loudspeaker, clock, random};
    MutableMouseState mouse{0, 0};
    Stage stage{754, 640};
    // Declared after the members above because its constructor receives references to them, and
    // members are built in this order and destroyed in reverse.
    Phase phase;
    int ticks = 0;
};

// A release at tick n that ends a screen gives n + 1 ticks. In the corner up to (75, 25) releases
// do not end a screen. Elsewhere the intro ends at once up to tick 210; from 211 to 510 a release
// jumps to its closing, which makes 91 ticks in all (211 + 91 = 302), and from 511 it changes
// nothing. The result screen ignores releases before tick 31 and ends by itself after 451 ticks.
TEST(Screens, EndAtAClickOrByThemselves) {
    const struct {
        std::set<int> releaseTicks;
        Vec2 at;
        int introTicks;
        int outroTicks;
    } cases[] = {
        {{}, {}, 645, 451},
        {{40, 300}, {75, 25}, 645, 451},
        {{0}, {76, 0}, 1, 451},
        {{30, 31}, {0, 26}, 31, 32},
        {{210}, {300, 300}, 211, 211},
        {{211, 220}, {300, 300}, 302, 212},
        {{510}, {300, 300}, 601, 451},
        {{511}, {300, 300}, 645, 451},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Theatre<Intro> intro;
        intro.start();
        EXPECT_EQ(intro.runUntilDone(row.releaseTicks, row.at), row.introTicks);
        const Stats stats;
        Theatre<Outro> outro(stats);
        outro.start();
        EXPECT_EQ(outro.runUntilDone(row.releaseTicks, row.at), row.outroTicks);
    }
}

TEST(Intro, HaltsItsClipForTheWaitWhileTheCountdownRuns) {
    Theatre<Intro> theatre;
    theatre.start();
    // The clip stands at frame 211 from tick 210 to tick 510, so later frames lag by 300 ticks:
    // 614 + 1 - 300 = 315. The countdown goes on during the halt.
    const std::tuple<int, int, const char*> moments[] = {{14, 15, "21"},   {15, 16, "20"},   {210, 211, "14"},
                                                         {510, 211, "04"}, {614, 315, "01"}, {644, 344, "00"}};
    for (const auto& [tick, frame, countdown] : moments) {
        // Runs up to and including the given tick, counting the frames that have already run.
        theatre.run(tick + 1 - theatre.ticks);
        EXPECT_EQ(theatre.phase.clip().getCurrentFrame(), frame) << tick;
        EXPECT_EQ(theatre.number("timer.timer"), countdown) << tick;
    }
}

TEST(Intro, ShowsTheHostsTextsSkipsToItsClosingAndHandsOverToTheGame) {
    Theatre<Intro> theatre;
    theatre.start();
    theatre.run(250);
    EXPECT_EQ(theatre.display.frameRate, 30);
    EXPECT_GT(theatre.loudspeaker.volume, 0);
    EXPECT_EQ(theatre.text("playButtonClip.playText.play_txt"), "Play");
    // A text that the host did not supply shows its id in braces.
    EXPECT_EQ(theatre.text("tutorial3.tutorialText.tutoriaText_txt"), "{intro_tutorial3_text}");
    EXPECT_EQ(theatre.frameOf("tutorial2"), 10);

    theatre.release({300, 300});
    theatre.run(1);
    // The release during the halt jumps to frame 254, 90 frames before the last one, 344, so the
    // countdown drops to the three seconds that are left.
    EXPECT_EQ(theatre.phase.clip().getCurrentFrame(), 254);
    EXPECT_EQ(theatre.number("timer.timer"), "03");

    theatre.phase.stop();
    theatre.run(12);
    EXPECT_EQ(theatre.display.frameRate, 60);
    EXPECT_EQ(theatre.loudspeaker.volume, NOT_PLAYING);
}

TEST(Intro, IsSilentFromTheStartIfAskedUntilTheToggleIsClicked) {
    Theatre<Intro> theatre;
    theatre.gameData.music = false;
    theatre.start();
    theatre.run(1);
    // The loop has started but is muted, so switching the music on needs only a new volume.
    EXPECT_EQ(theatre.loudspeaker.volume, 0);

    Bitmap expected(754, 640, BLACK);
    theatre.phase.clip().draw(expected);
    // The expected picture is the clip with both buttons drawn over it: music in its "off" frame
    // 4, sound in its "on" frame 1.
    for (const auto& [name, frame, x] : {std::tuple{"MusicButtonClip", 4, 8}, {"SoundButtonClip", 1, 30}}) {
        const std::unique_ptr<Clip> button = art().createClip(name);
        button->gotoAndStop(frame);
        button->draw(expected, Matrix::translation(x, 0));
    }
    EXPECT_TRUE(std::ranges::equal(theatre.stage.compose()->getPixels(), expected.getPixels()));

    theatre.mouse.setX(15);
    theatre.mouse.setPressed(15, 0);
    // The press and the release need a frame each, because the mouse is reset after every tick.
    // The place lies in the corner where a click does not end the screen.
    theatre.run(1);
    theatre.release({15, 0});
    theatre.run(12);
    EXPECT_EQ(theatre.loudspeaker.volume, Music::SOUND_VOLUME);
    EXPECT_TRUE(theatre.audio.sounds.isSoundOn());
}

TEST(Outro, ARowShowsItsValueTheBestAndAnIconForANewBest) {
    // Values below 0 show as 0 and values above 9999 as 9999, while the best has room for more
    // digits. Reaching the old best of 120 counts as a new best. The icon moves by 26 for each
    // digit short of four: one digit gives 3 * 26 = 78.
    const struct {
        int objects;
        const char* value;
        const char* best;
        bool icon;
        double iconShift;
    } cases[] = {
        {0, "0", "120", false, 78},    {-5, "0", "120", false, 78},     {119, "119", "120", false, 26},
        {120, "120", "120", true, 26}, {1050, "1050", "1050", true, 0}, {12345, "9999", "12345", true, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.objects);
        Stats stats;
        Theatre<Outro> theatre(stats);
        // Taken before start(), which moves the icon.
        const double iconX = theatre.pose("score1.bestIcon").x;
        // Set after the screen was built: it refers to these stats and reads them when it starts.
        stats = {.objects = row.objects, .multiplier = 8, .barrels = 29};
        theatre.start();
        theatre.run(100);
        EXPECT_EQ(theatre.number("score1.score.listScore_"), row.value);
        EXPECT_EQ(theatre.number("score1.bestEver.listScore_best"), row.best);
        EXPECT_EQ(theatre.pose("score1.bestIcon").visible, row.icon);
        EXPECT_EQ(theatre.pose("score1.bestIcon").x - iconX, row.iconShift);
        // A multiplier of 8 beats the old best of 7, while 29 barrels leave the best at 30;
        // joined, that gives "830".
        EXPECT_EQ(theatre.number("score2.bestEver.listScore_best") + theatre.number("score3.bestEver.listScore_best"),
                  "830");
    }
}

TEST(Outro, PlacesTheTotalByItsLengthAndCelebratesOnlyANewBestScore) {
    const struct {
        int score;
        const char* total;
        const char* best;
        double x;
        bool flourish;
    } cases[] = {
        {0, "0", "5000", 134, false},
        {4999, "4999", "5000", 207, false},
        {5000, "5000", "5000", 207, true},
        {2031440, "2031440", "2031440", 260, true},
        {2000000000, "99999999", "99999999", 219, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.score);
        // 500 objects are a new best in each case, so the flourish must depend on the score alone.
        const Stats stats{.score = row.score, .objects = 500};
        Theatre<Outro> theatre(stats);
        theatre.start();
        theatre.run(100);
        EXPECT_EQ(theatre.number("totalScore_clip.mainScore.clip.mainScore_"), row.total);
        EXPECT_EQ(theatre.number("totalScore_clip.mainScore_bestever.listScore_best"), row.best);
        EXPECT_EQ(theatre.pose("totalScore_clip"), (Pose{.x = row.x, .y = 403}));
        const DisplayObject& best = theatre.phase.clip().getChild("totalScore_clip.mainScore_bestever");
        // Adds up the positions to find the middle of the best score, which has to be at 377, half
        // the stage's width, whatever the total's length.
        EXPECT_NEAR(row.x + best.getPose().x + best.getBounds().left + best.getBounds().width() / 2, 377, 0.5);
        EXPECT_FALSE(theatre.pose("totalScore_clip.bestIcon").visible);
        // Past this frame the clip is in its celebration, which it enters only for a new best
        // score.
        EXPECT_EQ(theatre.frameOf("totalScore_clip") > 14, row.flourish);
        EXPECT_EQ(theatre.frameOf("score3") > 15, row.flourish);
    }
}

TEST(Outro, KeepsTheSwitchesCountsDownAndComesToRest) {
    const Stats stats{.score = 9000};
    Theatre<Outro> theatre(stats);
    // Switched off before the start, which must leave both switches as they are.
    theatre.audio.sounds.soundOff();
    theatre.start();
    EXPECT_TRUE(theatre.audio.music.isSoundOn());
    EXPECT_FALSE(theatre.audio.sounds.isSoundOn());
    // The first second ends after one tick, and "00" stands from tick 421 on. Tick 500 lies after
    // the screen's end at 451, where the countdown must not go below zero.
    for (const auto& [tick, countdown] : {std::pair{0, "15"}, {1, "14"}, {420, "01"}, {421, "00"}, {500, "00"}}) {
        theatre.run(tick + 1 - theatre.ticks);
        EXPECT_EQ(theatre.number("timer.timer"), countdown) << tick;
    }
    // Takes up the changes so far, so the null after 300 more frames proves that nothing has moved
    // since.
    theatre.stage.compose();
    theatre.run(300);
    EXPECT_EQ(theatre.stage.compose(), nullptr);
}

} // namespace
} // namespace quorvale
