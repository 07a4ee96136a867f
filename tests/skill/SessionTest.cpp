/*
 * Plays whole sessions on the headless backend, from start-up to the last call to the page. Main
 * is started with a TestSession, whose phases take their lengths from the Script and write what
 * happens to them back into it. The fixture then moves time on in small frames with a repeatable
 * pointer, so scores and recorded ticks can be worked out in advance. The tests compare the
 * Script's notes with what the TestPage heard, both live and in a replay.
 */
#include "backends/headless/HeadlessBackend.h"
#include "skill/TestPage.h"
#include "skill/framework/Main.h"
#include "support/Assertions.h"
#include "support/DescribeMouse.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

// As a length this makes the factory return null, whereas 0 gives a phase that exists and is done
// from the start.
constexpr int NO_PHASE = -1;
constexpr int MASK = 15;

// How many ticks each phase of the test game lasts, and what it has seen.
struct Script {
    int introTicks = 3;
    int gameTicks = 40;
    int outroTicks = 5;
    std::function<void(const AbstractClientSession::LoadCallback&)> load;

    std::string document;
    Texts events;
    Texts mouseInGame;
    int outroTicksRun = 0;
};

template <typename Base>
class TestPhase : public Base {
public:
    TestPhase(Script& script, std::string name, int length) : script(script), name(std::move(name)), length(length) {}

    // Having a parent here means that the phase was added to a container before it was started;
    // the log tells the two cases apart.
    void start() override { script.events.push_back(name + (this->getParent() != nullptr ? " shown" : " starts")); }
    void stop() override { script.events.push_back(name + " stops"); }
    bool isDone() override { return ticks >= length; }

    void tick(int tick) override {
        // Ticks must come as 0, 1, 2 without a gap or a repeat.
        EXPECT_EQ(tick, ticks++);
        script.outroTicksRun += name == "outro" ? 1 : 0;
    }

protected:
    Script& script;
    std::string name;
    int length;
    int ticks = 0;
};

// Scores the x of every release, and writes a line for it.
class TestGame : public TestPhase<AbstractGame> {
public:
    TestGame(Script& script, const GameConfig& config) : TestPhase(script, "game", script.gameTicks), config(config) {}

    int getScore() const override { return score; }

    void tick(int tick) override {
        TestPhase::tick(tick);
        script.mouseInGame.push_back(describeMouse(config.mouse.state));
        if (config.mouse.state.isReleased()) {
            score += toInt32(config.mouse.state.getReleaseX());
            config.recorder.addInput("shot");
        }
        while (config.input.pop()) {
        }
    }

private:
    GameConfig config;
    int score = 0;
};

class TestSession : public AbstractClientSession {
public:
    explicit TestSession(Script& script) : script(script) {}

    void start(std::string_view gameData) override { script.document = gameData; }
    void loadResources(const LoadCallback& done) override { script.load ? script.load(done) : done(true, {}); }

    std::unique_ptr<AbstractIntro> createIntro(IntroConfig& /*config*/) override {
        return make<AbstractIntro>("intro", script.introTicks);
    }

    std::unique_ptr<AbstractView> createIntroView() override { return make<AbstractIntro>("view", 0); }

    std::unique_ptr<AbstractGame> createGame(GameConfig& config) override {
        // Set before TestGame is made, since that keeps a copy of the config.
        config.tickRate = 60;
        config.mouse.listeners = MASK;
        return script.gameTicks == NO_PHASE ? nullptr : std::make_unique<TestGame>(script, config);
    }

    std::unique_ptr<AbstractOutro> createOutro(OutroConfig& /*config*/) override {
        return make<AbstractOutro>("outro", script.outroTicks);
    }

private:
    template <typename Base>
    std::unique_ptr<Base> make(const char* name, int ticks) {
        return ticks == NO_PHASE ? nullptr : std::make_unique<TestPhase<Base>>(script, name, ticks);
    }

    // Belongs to the fixture, so a test can change it between runs and read it after a session has
    // gone.
    Script& script;
};

struct SessionTest : testing::Test {
    // A test that expects complaints must take them itself; any left over make it fail.
    void TearDown() override { EXPECT_EQ(assertions.take(), Texts{}); }

    // May be called again within a test: the new controller is made before the assignment destroys
    // the old one. The page's notes and the frame count carry on.
    void run(const FieldValues& options = {}) {
        setup.config = Main::createDebugConfig(options);
        controller = Main::run(backend.getPlatform(&page), backend.stage, setup);
    }

    // Frames of 10 ms, with a pointer that wanders and clicks.
    void playUntil(const std::function<bool()>& condition) {
        // Allows 1000 frames, or 10 seconds, from where the last call stopped. The ASSERT leaves
        // only this function, so the caller goes on after a failure. The first releases fall on
        // frames 20, 45 and 70, where x is 40, 265 and 490.
        for (int limit = frame + 1000; !condition(); ++frame) {
            ASSERT_LT(frame, limit);
            backend.input.moveTo(frame * 37 % 700, frame * 11 % 500);
            if (frame % 25 == 15) {
                backend.input.press();
            } else if (frame % 25 == 20) {
                backend.input.release();
            }
            backend.runFrame(10);
        }
    }

    void playUntilHeard(const std::string& name) {
        // Names from earlier runs stay in the map, so a test must clear it before it waits for the
        // same call again.
        playUntil([&] { return page.times.contains(name); });
    }

    void playToTheEnd() {
        // At least one frame has to run, as the page hears nothing before that.
        playUntil([&] { return frame > 0 && !controller->hasActiveSession(); });
    }

    Assertions assertions;
    Script script;
    HeadlessBackend backend;
    TestPage page{backend.clock};
    MainSetup setup{.createClientSession = [this] { return std::make_unique<TestSession>(script); }};
    // Declared after the objects it uses, so that it is destroyed before them.
    std::unique_ptr<MainController> controller;
    int frame = 0;
};

TEST_F(SessionTest, RunsFromStartUpToQuitWithBothWaits) {
    run({{"stopFinishedSession", true}});
    EXPECT_TRUE(page.heard.empty());
    playToTheEnd();

    ASSERT_EQ(page.heard.size(), 8U);
    EXPECT_TRUE(page.heard[5].starts_with("playData AAAADwAAACcA")); // mask 15, last tick 39
    page.heard[5] = "record";
    // The releases at x 40, 265 and 490 add up to 795. They are 25 frames of 10 ms apart, which is
    // 15 ticks at 60 a second: 8, 23, 38.
    EXPECT_EQ(page.heard, (Texts{"getGameData", "gameStart", "playData i8 shot", "playData i23 shot",
                                 "playData i38 shot", "record", "gameEnd 795", "gameQuit"}));
    EXPECT_EQ(script.document, "document");
    EXPECT_EQ(script.events, (Texts{"intro starts", "view shown", "intro stops", "view stops", "game shown",
                                    "game stops", "outro shown", "outro stops"}));
    EXPECT_EQ(page.times["gameQuit"] - page.times["gameEnd"], 2000);
    EXPECT_EQ(backend.clock.getMilliseconds() - page.times["gameQuit"], 300 + 10); // stopped in the frame after
    // The outro is done after 5 ticks but keeps ticking while the quit waits.
    EXPECT_GT(script.outroTicksRun, 60);
}

TEST_F(SessionTest, ReplaysItsRecordTickForTickAndWritesItAgain) {
    run();
    playUntilHeard("gameQuit");
    const Texts liveCalls = std::exchange(page.heard, {});
    const Texts liveMouse = std::exchange(script.mouseInGame, {});

    page.times.clear();
    controller.reset();
    // Cutting 9 characters removes "playData " and leaves the record. The pointer moves on from
    // the current frame instead of starting over, so equal mouse states must come from the record.
    // The extra line must not show up in this replay, which is not local.
    controller = Main::replay({liveCalls[5].substr(9), {"i1 fed in local mode only"}}, backend.getPlatform(&page),
                              backend.stage, setup);
    playUntilHeard("gameQuit");
    EXPECT_EQ(script.mouseInGame, liveMouse);
    EXPECT_EQ(page.heard, liveCalls);
}

TEST_F(SessionTest, ReplaysAStoppedLocalSessionWithItsLines) {
    struct Proxy : AbstractProxy {
        std::string getGameData(int seed, int /*variant*/, const std::any& /*context*/) override {
            // Answers only seeds from 1 to 999999, so the document received proves the range.
            return seed >= 1 && seed <= 999999 ? "proxy" : "";
        }
    };
    struct Trace : IHostCallListener {
        void onHostCall(std::string_view /*name*/, std::string_view text) override { texts.emplace_back(text); }
        Texts texts;
    } trace;
    setup.trace = &trace;
    setup.createProxy = [] { return std::make_unique<Proxy>(); };
    run({{"local", true}, {"stopFinishedSession", true}, {"replayStoppedSession", true}});
    // Two games of 40 ticks each, the live one and its replay.
    playUntil([&] { return script.mouseInGame.size() == 80; });

    EXPECT_TRUE(page.heard.empty());
    EXPECT_EQ(script.document, "proxy");
    EXPECT_EQ(std::count(trace.texts.begin(), trace.texts.end(), "795"), 2);
    EXPECT_EQ(std::count(trace.texts.begin(), trace.texts.end(), "i8 shot"), 3); // live, fed back, and written anew
}

TEST_F(SessionTest, QuitsAtOnceWithoutAnOutroToWaitFor) {
    for (const int outroTicks : {NO_PHASE, 0}) {
        // Everything not named here goes back to its default, the notes included.
        script = {.introTicks = outroTicks, .outroTicks = outroTicks};
        page.times.clear();
        run();
        playUntilHeard("gameEnd");
        EXPECT_EQ(page.heard.back(), "gameQuit");
        // An outro of length 0 still keeps the session active; without one the session ends.
        EXPECT_EQ(controller->hasActiveSession(), outroTicks != NO_PHASE);
    }
}

TEST_F(SessionTest, StoppedInTheGameStillReportsRecordAndScore) {
    run();
    playUntilHeard("playData");
    controller->stopSession();
    backend.runFrame(5000);
    // The five are getGameData, gameStart, the shot, the record and the score. The 5000 ms exceed
    // the usual wait of 2000, yet no quit follows.
    ASSERT_EQ(page.heard.size(), 5U);
    EXPECT_EQ(page.heard.back(), "gameEnd 40");
}

TEST_F(SessionTest, AWaitingQuitOutlivesItsSession) {
    run();
    // By now the outro is done and the quit is waiting for its time.
    playUntil([&] { return script.outroTicksRun > script.outroTicks; });
    controller->stopSession();
    EXPECT_FALSE(page.times.contains("gameQuit"));
    playUntilHeard("gameQuit");
    backend.runFrame(1000);
}

TEST_F(SessionTest, WaitsForLoadingAndEndsIfItFails) {
    AbstractClientSession::LoadCallback finishLoading;
    script.load = [&](const auto& done) { finishLoading = done; };
    // Failure comes first, so the events must still be empty in the second round.
    for (const bool success : {false, true}) {
        run();
        backend.runFrame(1000);
        EXPECT_TRUE(script.events.empty());
        finishLoading(success, "");
        backend.runFrame(10);
        EXPECT_EQ(controller->hasActiveSession(), success);
    }
    EXPECT_EQ(script.events.front(), "intro starts");
}

TEST_F(SessionTest, StartsNothingWhenItCannotOrMustNot) {
    run({{"delaySessionStart", true}});
    backend.runFrame();
    EXPECT_TRUE(page.heard.empty());

    // The throw comes before the assignment, so controller keeps its old value.
    EXPECT_NE(errorOf([&] { controller = Main::replay({"AAAA"}, backend.getPlatform(&page), backend.stage, setup); }),
              "");
    EXPECT_TRUE(page.heard.empty());

    script.gameTicks = NO_PHASE;
    run();
    backend.runFrame();
    EXPECT_FALSE(controller->hasActiveSession());
    EXPECT_EQ(assertions.take(), Texts{"The session must return a non-null value from function 'createGame'."});

    page.answer.reset();
    run();
    // The failure comes out of runFrame itself, and the next frame must run without a session.
    EXPECT_EQ(errorOf([&] { backend.runFrame(); }), "External call 'getGameData' failed.");
    backend.runFrame();
    EXPECT_FALSE(controller->hasActiveSession());
}

TEST_F(SessionTest, OptionsChooseTheScaleModeAndWrongOnesAreErrors) {
    run();
    EXPECT_EQ(backend.display.scaleMode, ScaleMode::ExactFit);
    run({{"maintainAspectRatio", true}});
    EXPECT_EQ(backend.display.scaleMode, ScaleMode::ShowAll);
    // With both options set, disableScaling wins.
    run({{"maintainAspectRatio", true}, {"disableScaling", true}});
    EXPECT_EQ(backend.display.scaleMode, ScaleMode::NoScale);
    EXPECT_EQ(errorOf([&] { run({{"speed", 2}}); }), "There is no start-up option 'speed'.");
    EXPECT_EQ(errorOf([&] { run({{"local", 2}}); }), "The start-up option 'local' takes true or false.");
}

} // namespace
} // namespace quorvale
