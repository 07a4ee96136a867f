// One step of the collision world beside one of Chipmunk's, on the same scene and in the same run: a lattice of pegs
// that stay when they are hit, and three balls that start again from the top whenever they have fallen through.

#include "pegphysics/PegPhysics.h"

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace quorvale {
namespace {

constexpr WorldSettings WORLD{754, 640, 40, 1.0 / 60, 1, 700, 0.985, 800};
constexpr double PEG_RADIUS = 9;
constexpr double BALL_RADIUS = 11;
constexpr std::size_t BALLS = 3;
constexpr Vec2 PEG_PATH{30, 0};
// Tied to the time step: 60 steps of 1/60 at a velocity of 30 carry a peg exactly the 30 units of
// PEG_PATH.
constexpr int STEPS_PER_PATH = 60;
// Makes 60 runs along the path, an even number, so each round finds Chipmunk's moving pegs back
// where they started.
constexpr int STEPS_PER_ROUND = 3600;

struct Scene {
    int pegs;
    int movingPegs;

    // Fills the area row by row, 15 to a row, with every second row shifted by half a column. The
    // number of rows is rounded up: 150 pegs make 10 and 230 make 16. Of 150 pegs, index 16 is in
    // row 1 at column 1.5, so x is 30 + 720 * 1.5 / 15 = 102 and y is 90 + 480 / 10 = 138.
    Vec2 pegPosition(int index) const {
        constexpr int COLUMNS = 15;
        constexpr Vec2 CORNER{30, 90};
        constexpr Vec2 AREA{720, 480};
        const int rows = (pegs + COLUMNS - 1) / COLUMNS;
        const int row = index / COLUMNS;
        const double column = index % COLUMNS + (row % 2) / 2.0;
        return CORNER + Vec2{AREA.x * column / COLUMNS, AREA.y * row / rows};
    }
};

// Scatters the drops without a random source, so both worlds use the same sequence. Drop 1 lands
// at x = 127 + 137 = 264, and drop 4 wraps: 548 % 500 = 48 gives 175. As 137 and 500 share no
// factor, 500 drops in a row all differ, and then the sequence repeats.
Vec2 dropPoint(int drop) {
    constexpr int STRIDE = 137;
    constexpr int SPREAD = 500;
    constexpr Vec2 FIRST{127, 30};
    return FIRST + Vec2{static_cast<double>(drop % SPREAD * STRIDE % SPREAD), 0};
}

class OurWorld {
public:
    explicit OurWorld(const Scene& scene) {
        for (int index = 0; index < scene.pegs; ++index) {
            AnimatedCircleObjectDef def;
            def.pos = scene.pegPosition(index);
            def.diameter = 2 * PEG_RADIUS;
            def.animateVector = PEG_PATH;
            def.speedFactor = 1;
            index < scene.movingPegs ? world.createAnimatedCircleObject(def) : world.createCircleObject(def);
        }
        for (auto& ball : balls) {
            ball = drop();
        }
    }

    void step() {
        world.update();
        for (auto& ball : balls) {
            if (ball->getPos().y > WORLD.height) {
                // Has to come before the new drop, which overwrites the pointer through which the
                // old ball is removed.
                ball->remove();
                ball = drop();
            }
        }
    }

private:
    std::shared_ptr<ICollisionObject> drop() {
        CircleObjectDef def;
        def.pos = dropPoint(drops++);
        def.diameter = 2 * BALL_RADIUS;
        return world.createBallObject(def);
    }

    PegPhysics world{WORLD};
    std::array<std::shared_ptr<ICollisionObject>, BALLS> balls;
    int drops = 0;
};

class ChipmunkWorld {
public:
    explicit ChipmunkWorld(const Scene& scene) {
        cpSpaceSetGravity(space.get(), {0, WORLD.gravity});
        // Chipmunk takes the share of velocity that is left after a whole unit of time, while our
        // setting is per step. A damping of 0.985 at 60 steps becomes 0.985 to the power of 60,
        // about 0.40.
        cpSpaceSetDamping(space.get(), std::pow(WORLD.damping, 1 / WORLD.timeStep));
        // Pegs of one group are never tested against each other, as in our world.
        constexpr cpGroup PEGS = 1;
        for (int index = 0; index < scene.pegs; ++index) {
            cpBody* const body =
                index < scene.movingPegs ? movers.emplace_back(cpBodyNewKinematic()) : cpBodyNewStatic();
            addCircle(body, scene.pegPosition(index), PEG_RADIUS, PEGS);
        }
        for (cpBody*& ball : balls) {
            // An infinite moment of inertia keeps contacts from making the ball spin.
            ball = cpBodyNew(1, INFINITY);
            addCircle(ball, dropPoint(drops++), BALL_RADIUS, CP_NO_GROUP);
        }
    }

    void step() {
        // The direction flips before it is used, so from -1 the first run goes forward along the
        // path and the next, 60 steps later, goes back. Kinematic bodies ignore forces and keep
        // their velocity in between.
        if (steps++ % STEPS_PER_PATH == 0) {
            direction = -direction;
            for (cpBody* const mover : movers) {
                cpBodySetVelocity(mover, toChipmunk(PEG_PATH * direction));
            }
        }
        cpSpaceStep(space.get(), WORLD.timeStep);
        for (cpBody* const ball : balls) {
            if (cpBodyGetPosition(ball).y > WORLD.height) {
                cpBodySetPosition(ball, toChipmunk(dropPoint(drops++)));
                // The same body is used again, so without this the ball would start with the speed
                // of its fall.
                cpBodySetVelocity(ball, cpvzero);
            }
        }
    }

private:
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static cpVect toChipmunk(Vec2 v) { return {v.x, v.y}; }

    // The vectors own the body and the shape from here on; movers and balls hold plain pointers to
    // the same bodies.
    void addCircle(cpBody* body, Vec2 centre, double radius, cpGroup group) {
        cpBodySetPosition(bodies.emplace_back(body, cpBodyFree).get(), toChipmunk(centre));
        cpShape* const shape = shapes.emplace_back(cpCircleShapeNew(body, radius, cpvzero), cpShapeFree).get();
        // Chipmunk multiplies the elasticities of the two shapes that meet, so both need 1 for a
        // full bounce.
        cpShapeSetElasticity(shape, 1);
        cpShapeSetFilter(shape, cpShapeFilterNew(group, CP_ALL_CATEGORIES, CP_ALL_CATEGORIES));
        cpSpaceAddBody(space.get(), body);
        cpSpaceAddShape(space.get(), shape);
    }

    std::vector<Owned<cpBody>> bodies;
    std::vector<Owned<cpShape>> shapes;
    Owned<cpSpace> space{cpSpaceNew(), cpSpaceFree}; // goes before what is in it
    std::vector<cpBody*> movers;
    std::array<cpBody*, BALLS> balls{};
    double direction = -1;
    int steps = 0;
    int drops = 0;
};

// Works on either world, which keeps its state, so a round goes on where the last one stopped.
template <typename World>
double nanosecondsPerStep(World& world) {
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < STEPS_PER_ROUND; ++step) {
        world.step();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / STEPS_PER_ROUND;
}

// The two take turns, so that both meet the same load on the machine.
void worldStep(benchmark::State& state, Scene scene, const char* goal) {
    OurWorld ours(scene);
    ChipmunkWorld theirs(scene);
    double ourTime = 0;
    double theirTime = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ourTime += nanosecondsPerStep(ours);
        theirTime += nanosecondsPerStep(theirs);
    }
    state.counters["ns ours"] = {ourTime, benchmark::Counter::kAvgIterations};
    state.counters["ns Chipmunk"] = {theirTime, benchmark::Counter::kAvgIterations};
    state.counters["times as fast"] = theirTime / ourTime;
    state.SetLabel(goal);
}

BENCHMARK_CAPTURE(worldStep, 150 still pegs, Scene{150, 0}, "to reach: 0.5")->Unit(benchmark::kMillisecond);
// The 168 moving pegs are the first by index: eleven full rows and three pegs of the twelfth.
BENCHMARK_CAPTURE(worldStep, 168 of 230 pegs moving, Scene{230, 168}, "to reach: 4")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvale

BENCHMARK_MAIN();
