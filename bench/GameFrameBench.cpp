// What the frames of a game cost, ticks, views and flush together, beside a plain copy of one frame's pixels.

#include "game/rules/GameHandler.h"
#include "levels/ShippedMaps.h"
#include "support/HeadlessGame.h"
#include "support/SingleMap.h"
#include "support/Spectator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <numeric>
#include <vector>

namespace {

// Counts for the whole process, so only the difference between two readings means anything.
std::size_t allocations = 0;

} // namespace

// Replaces the global operator for the whole program, and array new reaches it too by default.
// Over-aligned allocations have operators of their own and are not counted. Memory comes from
// malloc, so the matching delete has to use free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace quorvale {
namespace {

class Stopwatch {
public:
    // Seconds since the previous lap.
    double lap() {
        // One reading of the clock ends this lap and starts the next, so no time is lost between
        // laps.
        const auto previous = std::exchange(start, std::chrono::steady_clock::now());
        return std::chrono::duration<double>(start - previous).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Takes a copy, so the caller's order survives the sort. An even count gives the upper of the two
// middle values: {1, 2, 3, 4} gives 3. An empty list makes at() throw.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double timePlainCopy() {
    constexpr int COPIES = 500;
    const std::vector<Pixel> source(GAME_WIDTH * GAME_HEIGHT, BLACK);
    std::vector<Pixel> target(source.size());
    std::vector<double> times;
    // The lap is taken in the loop's last clause, after each copy, which makes one entry per copy.
    for (Stopwatch watch; times.size() < COPIES; times.push_back(watch.lap())) {
        std::copy(source.begin(), source.end(), target.begin());
        // Nobody reads the target, so without these two calls the compiler could drop the copying.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    return median(times);
}

const MapRecord& largestMap() {
    const MapRecord* largest = &shippedMaps().front().front();
    for (const auto& bank : shippedMaps()) {
        for (const MapRecord& map : bank) {
            // Only a strictly larger map takes over, so the first of equals wins.
            largest = map.objects.size() > largest->objects.size() ? &map : largest;
        }
    }
    return *largest;
}

// The whole map stands and the player aims, so the arrow is turned anew in every frame.
void steadyFrameOnLargestMap(benchmark::State& state) {
    constexpr int TICKS_UNTIL_PLAY = 120;
    constexpr int FRAMES = 3000;
    HeadlessBackend backend;
    const Platform platform = backend.getPlatform();
    Audio audio(platform.audio, platform.clock, platform.random);
    const SingleMap maps(largestMap());
    const GameData gameData(GameData::getDebugGameData(platform.random));
    Spectator spectator(Spectator::Pixels::All);

    for ([[maybe_unused]] const auto iteration : state) {
        const GameScreen screen = spectator.createGameScreen(gameData);
        Input input;
        GameHandler game(screen.gameView, input, audio, {maps.catalogue(), 1, platform.clock}, 1, nullptr);
        // Full size from the start, so that storing a time never allocates inside the counted
        // stretch.
        std::vector<double> times(FRAMES);
        std::size_t allocationsBefore = 0;
        Stopwatch watch;
        for (int tick = 0; tick < FRAMES; ++tick) {
            // Start-up may allocate; counting begins at tick 120 and covers the remaining 2880
            // frames.
            if (tick == TICKS_UNTIL_PLAY) {
                allocationsBefore = allocations;
            }
            // The pointer moves one pixel to the right per tick and wraps at the edge, so the aim
            // differs from frame to frame.
            input.setMousePos(tick % GAME_WIDTH, GAME_HEIGHT / 2);
            game.tick();
            screen.gameHandlerView->render(tick, 0);
            times[tick] = watch.lap();
        }
        // Read before timePlainCopy() runs, whose vectors would otherwise be counted as the
        // game's.
        const std::size_t steadyAllocations = allocations - allocationsBefore;
        state.counters["allocations"] = static_cast<double>(steadyAllocations);
        state.counters["plain copies"] = median(times) / timePlainCopy();
    }
    state.SetLabel("to keep: 0 allocations, 8 copies");
}

// Every frame of a bot's game, the one that makes the game view included, on art that no game has used before. A frame
// counts with the best of its runs, because the system may take the processor away during any one of them.
void everyFrameOfAGame(benchmark::State& state, const MapCatalogue& catalogue) {
    std::vector<double> best;
    for ([[maybe_unused]] const auto iteration : state) {
        Spectator spectator(Spectator::Pixels::All);
        std::size_t frame = 0;
        Stopwatch watch;
        spectator.afterFrame = [&](const BitmapRender& /*buffer*/, int /*tick*/) {
            const double time = watch.lap();
            // A frame met for the first time enters with its own time, and for a known one the
            // size stays as it is. If one run is longer than the others, its extra frames count
            // with the runs that reached them.
            best.resize(std::max(best.size(), frame + 1), time);
            best[frame] = std::min(best[frame], time);
            ++frame;
        };
        playGame({catalogue, 1, {1, 1, 1, 1}, &spectator}, Bot(1));
    }
    const double mean = std::accumulate(best.begin(), best.end(), 0.0) / static_cast<double>(best.size());
    state.counters["plain copies"] = mean / timePlainCopy();
    // Seconds times ticks per second: 1 means that the slowest frame took as long as a whole tick
    // lasts.
    state.counters["longest, in frames"] = *std::max_element(best.begin(), best.end()) * GAME_TICK_RATE;
    state.SetLabel("to keep: 1 frame, 8 copies");
}

void gameOnLargestMap(benchmark::State& state) {
    // The temporary SingleMap lives until the call returns, so its catalogue stays valid
    // throughout.
    everyFrameOfAGame(state, SingleMap(largestMap()).catalogue());
}

void gameOnShippedMaps(benchmark::State& state) {
    everyFrameOfAGame(state, shippedMaps());
}

BENCHMARK(steadyFrameOnLargestMap)->Iterations(1)->Unit(benchmark::kMillisecond);
// Two iterations give each frame two runs to take the better from; with one, the minimum would
// have no effect.
BENCHMARK(gameOnLargestMap)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(gameOnShippedMaps)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvale

BENCHMARK_MAIN();
