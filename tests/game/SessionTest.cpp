/*
 * Runs whole games without a display and checks what comes out of them: the built-in game data,
 * replays of records, and the screens that a session creates. The replay tests build terms, then
 * let replayGame() play a record, either written by hand or left behind by a bot, and compare the
 * outcome. The last test walks a session through its phases in order, with the fixture itself
 * serving as presentation and recorder.
 */
#include "GameFixture.h"
#include "game/ClientSession.h"
#include "input/MouseStateEncoder.h"
#include "input/MutableKeyboardState.h"
#include "skill/framework/PlayDataQueue.h"
#include "support/Assertions.h"
#include "support/HeadlessGame.h"
#include "util/Base64.h"

#include <climits>

namespace quorvale {
namespace {

using SessionTest = GameFixture;

TEST_F(SessionTest, WithoutADocumentTheBuiltInOneServesWithADrawnSeed) {
    Assertions assertions;
    // The two ends of the draw: chance 0 gives seed 1, and a chance just below 1 gives 999999.
    for (const auto& [chance, seed] : {std::pair{0.0, 1}, {0.9999999, 999999}}) {
        random.value = chance;
        ClientSession session({{}, audio, clock, random});
        session.start("");
        EXPECT_EQ(session.gameData().randomSeed, seed);
    }

    // The seed is passed in here, so 42 has to come back whatever the random source gives.
    const GameData data(GameData::getDebugGameData(random, 42));
    EXPECT_EQ(std::tuple(data.randomSeed, data.music, data.sound, data.boosterA, data.boosterD),
              std::tuple(42, true, true, 1, 1));
    EXPECT_EQ(std::tuple(data.bestScore, data.bestRemovedObjects, data.bestMultiplier, data.bestWokenBarrels),
              std::tuple(2031440, 520, 17, 34));
    EXPECT_EQ(data.getText("intro_instructions"), "Puan kazanmak için uçan şekillere tıklayın!\n\nİyi şanslar!");
    EXPECT_EQ(assertions.take(), Assertions::Messages{});
}

TEST_F(SessionTest, ARecordThatStopsEarlyEndsWhenTheClockRunsOutAndABoosterMustBeExactly1) {
    MouseStateEncoder encoder;
    MutableMouseState mouse(300, 300);
    // The encoder and both mouse states get the same 15, since a state has to allow the queries
    // made of it. The record then holds one change, from 0,0 to 300,300 at tick 0, and nothing
    // after it.
    encoder.setDataToEncode(15);
    mouse.setAllowedQueries(15);
    MutableMouseState before(0, 0);
    before.setAllowedQueries(15);
    encoder.writeChanges(0, before, mouse);

    const LevelSource levels = levelsOf({{MapObjectType::BubblePeg, 100, 100}});
    // All four values are 2. The expected lines still report sound and music as 1, but the
    // expected multiplier is 1, as a 2 does not count as a booster.
    const PlayedGame game = replayGame({levels.catalogue, 1, {2, 2, 2, 2}}, Base64::encode(encoder.toByteArray()));
    EXPECT_EQ(game.lines, (std::vector<std::string>{"i14501 stateSound 1", "i14501 stateMusic 1"}));
    EXPECT_EQ(game.stats, Stats{.multiplier = 1});
}

// Heaps of overlapping things, on and far off the board, with wild paths and speeds.
std::vector<MapObject> wildMap(std::uint32_t seed) {
    // One generator makes all choices in turn, so a seed gives the same map each time.
    MtRandom random(seed);
    const auto wild = [&](double low, double high) {
        // Values that strain arithmetic: 1e300 overflows when squared, 1e-200 squares to 0, 3e9
        // does not fit an int, and NaN fails every ordered comparison.
        constexpr std::array EXTREMES{1e300, -1e300, 3e9, NOT_A_NUMBER, 1e-200, -1.0};
        // About one value in twelve is extreme. Otherwise the draw is stretched over the range:
        // 0.75 between -720 and 720 gives 360.
        const bool extreme = random.nextIndex(12) == 0;
        return extreme ? EXTREMES[random.nextIndex(EXTREMES.size())] : low + random.nextDouble() * (high - low);
    };
    std::vector<MapObject> objects(random.nextIndex(120));
    for (MapObject& object : objects) {
        // Braces evaluate their entries from left to right, which keeps the draws in a fixed
        // order.
        object = {static_cast<MapObjectType>(random.nextIndex(13)),
                  wild(0, 754),
                  wild(0, 640),
                  wild(-720, 720),
                  wild(-300, 300),
                  wild(-300, 300),
                  wild(0, 5)};
    }
    return objects;
}

TEST_F(SessionTest, AGameOnAnyMapComesToAnEndAndReplaysToTheSameResult) {
    Assertions assertions;
    for (int seed = 1; seed <= 12; ++seed) {
        // seed % 3 runs through 1, 2 and 0, so the second term takes the three largest int values
        // in turn.
        const GameTerms terms{levelsOf(wildMap(seed)).catalogue, INT_MAX - seed % 3, {1, 1, 1, 1}};
        const PlayedGame live = playGame(terms, Bot(seed));
        EXPECT_GT(live.stats.score, 0);
        EXPECT_EQ(replayGame(terms, live.record), live) << "seed " << seed;
    }
    EXPECT_EQ(assertions.take(), Assertions::Messages{});
}

struct Screen : AbstractView {
    void render(int tick, double /*alpha*/) override { renderedTick = tick; }

    // -1 tells a screen that was never rendered from one rendered at tick 0.
    int renderedTick = -1;
};

struct PresentedSessionTest : GameFixture, IPresentation, IRecorder {
    std::unique_ptr<AbstractIntro> createIntro(const GameData& /*data*/, const IMouseState& /*mouse*/,
                                               Audio& /*audio*/) override {
        return std::make_unique<AbstractIntro>();
    }

    GameScreen createGameScreen(const GameData& /*data*/) override {
        auto holder = std::make_unique<Screen>();
        // The holder goes to the caller, so this pointer does not own the screen and is good only
        // while the new owner keeps it.
        screen = holder.get();
        return {std::move(holder), view};
    }

    std::unique_ptr<AbstractOutro> createOutro(const GameData& /*data*/, const IMouseState& /*mouse*/, Audio& /*audio*/,
                                               const Stats& stats) override {
        // Keeps the address instead of a copy, so that the test sees the stats change after the
        // result screen was created.
        shownStats = &stats;
        return std::make_unique<AbstractOutro>();
    }

    void addInput(std::string_view /*text*/) override {}
    void addSyncCheck(std::string_view /*text*/) override {}
    void addLogMessage(std::string_view /*text*/) override {}

    const Screen* screen = nullptr;
    const Stats* shownStats = nullptr;
};

TEST_F(PresentedSessionTest, TheGameShowsItsScreenWhileItRunsAndHandsItsStatsToTheResultScreen) {
    ClientSession session({levelsOf({}).catalogue, audio, clock, random, this});
    session.start("");
    MutableMouseState mouse;
    mouse.setAllowedQueries(15);
    const MutableKeyboardState keyboard;
    PlayDataQueue feed;
    // All three configs start with a tick rate of 1, copied before any create call runs. The 30,
    // 60 and 30 expected below can thus come only from those calls.
    PhaseConfig intro{{mouse}, {keyboard}, 1};
    PhaseConfig outro = intro;
    GameConfig config{intro, *this, feed};
    EXPECT_NE(session.createIntro(intro), nullptr);
    const auto game = session.createGame(config);
    EXPECT_NE(session.createOutro(outro), nullptr);
    EXPECT_EQ(std::tuple(intro.tickRate, config.tickRate, outro.tickRate, outro.mouse.listeners),
              std::tuple(30, 60, 30, 15));

    game->start();
    game->render(7, 0);
    EXPECT_EQ(screen->getParent(), game.get());
    EXPECT_EQ(screen->renderedTick, 7);
    for (int tick = 0; !game->isDone(); ++tick) {
        // The result screen already exists while the game runs, and its stats must stay empty
        // until the last tick or stop() fills them.
        ASSERT_EQ(*shownStats, Stats{});
        game->tick(tick);
    }
    game->stop();
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(*shownStats, (Stats{.score = 15000, .multiplier = 2, .barrels = 1}));
}

} // namespace
} // namespace quorvale
