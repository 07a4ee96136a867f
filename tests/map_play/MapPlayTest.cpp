/*
 * Plays the shipped maps with random shots to show that balls come to rest nowhere and that every
 * bucket can be reached. A Bot owns a board for one map and one seed, shoots and ticks it until
 * the shots are spent and the board is empty, and receives the board's messages meanwhile. Its
 * bucket counts go to an array that expectPlayable shares among all seeds of a map.
 */
#include "backends/headless/HeadlessBackend.h"
#include "game/board/Board.h"
#include "game/board/NullBoardView.h"
#include "game/objects/PhysicsIds.h"
#include "game/objects/Playfield.h"
#include "levels/ShippedMaps.h"
#include "math/MtRandom.h"
#include "util/Int32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

namespace quorvale {
namespace {

// Short levels meet the layout as it was drawn, and still clear enough of it to bare a pocket between bumpers.
constexpr int LEVELS = 20;
constexpr int SHOTS_PER_LEVEL = 15;
constexpr int LONGEST_LIFE_TICKS = 3600;

constexpr int MOST_SHOTS_IN_FLIGHT = 3;
constexpr int TICKS_BETWEEN_SHOTS = 20;
constexpr double FORCE_PER_STEP = 30;
constexpr std::size_t FORCE_STEPS = 51;
constexpr Vec2 AIM_DOWN{0, 500};

using BucketCounts = std::array<int, BucketHandler::NR_BUCKETS>;

// Plays one level of one map at random, and counts the balls that drop into each bucket.
class Bot final : public IReceiver {
public:
    // The same seed goes to the shots and to the board, so the seed in a failure message names the
    // level to play again. The board is handed view and clock, which therefore have to be declared
    // before it.
    Bot(const MapRecord& map, int seed, BucketCounts& entries)
        : caught(entries),
          random(static_cast<std::uint32_t>(seed)),
          board(view, *this, {MapCatalogue{std::span(&map, 1)}, seed, clock}) {
        board.initLevel();
    }

    testing::AssertionResult play() {
        // A trapped ball would keep this loop running for ever; the age check after each tick is
        // what ends it. A shot that mayShoot holds back is tried again 20 ticks later.
        for (int tick = 0; shots < SHOTS_PER_LEVEL || board.getNrBallsOnBoard() > 0; ++tick) {
            if (tick % TICKS_BETWEEN_SHOTS == 0 && mayShoot()) {
                shoot();
            }
            board.tick();
            if (const Ball* const ball = board.getBallAtTick(LONGEST_LIFE_TICKS + 1)) {
                return testing::AssertionFailure() << "a ball is trapped at " << ball->pos().x << ", " << ball->pos().y;
            }
        }
        return testing::AssertionSuccess();
    }

    void messageReceiver(Message message, const MessageData& data) override {
        if (message == Message::BallHitSplit) {
            board.createSplitBall(data.pos(), {data.value3, data.value4});
        } else if (message == Message::BallHitBucket) {
            // Bucket ids count up from the start number, so start + 2 becomes index 2. An id below
            // the start turns into a huge index, and at() throws instead of writing outside the
            // array.
            ++caught.at(static_cast<std::size_t>(toInt32(data.value4) - PHYSICS_ID_BUCKET_START_NR));
        }
    }

private:
    [[nodiscard]] bool mayShoot() const {
        return shots < SHOTS_PER_LEVEL && board.getNrNormalBallsOnBoard() < MOST_SHOTS_IN_FLIGHT;
    }

    // The last shot goes straight down: on a symmetrical map that one may balance, and no later ball can free it.
    void shoot() {
        // A draw from 0 up to 1 gives an angle within a quarter turn either side of straight down:
        // 0.75 becomes pi / 4.
        const double angle = (random.nextDouble() - 0.5) * std::numbers::pi;
        // The index runs from 0 to 50, so the force runs from 0 to 1500 in steps of 30.
        const double force = FORCE_PER_STEP * static_cast<double>(random.nextIndex(FORCE_STEPS));
        const Vec2 aim = ++shots == SHOTS_PER_LEVEL ? AIM_DOWN : AIM_DOWN.rotate(angle);
        board.createBall(BALL_START_X + toInt32(aim.x), BALL_START_Y + toInt32(aim.y), force);
    }

    BucketCounts& caught;
    MtRandom random;
    SimulatedClock clock;
    NullBoardView view;
    Board board;
    int shots = 0;
};

void expectPlayable(const MapRecord& map) {
    SCOPED_TRACE(map.name.value_or(""));
    BucketCounts caught{};
    // Seeds start at 1 because MtRandom takes a seed of 0 from the clock, which would make the run
    // unrepeatable.
    for (int seed = 1; seed <= LEVELS; ++seed) {
        EXPECT_TRUE(Bot(map, seed, caught).play()) << "with seed " << seed;
    }
    for (std::size_t bucket = 0; bucket < caught.size(); ++bucket) {
        EXPECT_GT(caught[bucket], 0) << "no ball enters bucket " << bucket;
    }
}

using MapPlayTest = testing::TestWithParam<std::size_t>;

TEST_P(MapPlayTest, NoBallIsTrappedAndEveryBucketIsReached) {
    const auto bank = shippedMaps()[GetParam()];
    // An empty bank would pass the loop below without playing anything.
    ASSERT_FALSE(bank.empty());
    for (const MapRecord& map : bank) {
        expectPlayable(map);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MapPlayTest, testing::Range(std::size_t{0}, MAP_BANK_COUNT),
                         [](const auto& bank) { return "Bank" + std::to_string(bank.index + 1); });

} // namespace
} // namespace quorvale
