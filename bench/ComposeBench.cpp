// A game frame's worth of copying, by our bitmaps and by pixman, and the cost of the screens' busiest moments.

#include "embedded/artPack.h"
#include "embedded/font.h"
#include "render/ArtLibrary.h"
#include "render/Stage.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quorvale {
namespace {

constexpr int WIDTH = 754;
constexpr int HEIGHT = 640;
constexpr int SPRITES = 300;
constexpr int SIDE = 32;

// An opaque disc with a soft edge and clear corners.
Bitmap makeSprite() {
    std::vector<Pixel> pixels;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const double alpha = std::clamp((15 - std::hypot(x - 15.5, y - 15.5)) / 3, 0.0, 1.0);
            pixels.push_back(faded(0xff60c0a0, static_cast<std::uint32_t>(alpha * OPAQUE_ALPHA)));
        }
    }
    return {SIDE, SIDE, pixels};
}

// Spreads the sprites over the whole frame and past its edges, so that clipping is timed too.
// Sprite 5 gives 685 - 16 = 669, and sprite 6 wraps: 822 % 754 = 68, less 16, is 52. The range is
// -16 to 737, where a sprite 32 wide still overhangs on the right.
int xOf(int sprite) {
    return sprite * 137 % WIDTH - SIDE / 2;
}

int yOf(int sprite) {
    return sprite * 71 % HEIGHT - SIDE / 2;
}

class OurScene {
public:
    // Starts from the background, which fills the frame with opaque pixels, so every call ends
    // with the same picture whatever the frame held before.
    void compose() {
        frame.copy(background, 0, 0);
        for (int index = 0; index < SPRITES; ++index) {
            frame.copy(sprite, xOf(index), yOf(index));
        }
    }

    Bitmap background{WIDTH, HEIGHT, 0xff4a3810};
    Bitmap sprite = makeSprite();
    Bitmap frame{WIDTH, HEIGHT, BLACK};
};

class PixmanScene {
public:
    // Copies the pixels of the other scene's three bitmaps, so both scenes start from equal data.
    // Nothing is shared afterwards.
    explicit PixmanScene(const OurScene& ours)
        : background(imageOf(ours.background)), sprite(imageOf(ours.sprite)), frame(imageOf(ours.frame)) {}

    void compose() {
        // SRC replaces what the frame held; the sprites below need OVER, which blends their soft
        // edge with what lies beneath.
        pixman_image_composite32(PIXMAN_OP_SRC, background.get(), nullptr, frame.get(), 0, 0, 0, 0, 0, 0, WIDTH,
                                 HEIGHT);
        for (int index = 0; index < SPRITES; ++index) {
            pixman_image_composite32(PIXMAN_OP_OVER, sprite.get(), nullptr, frame.get(), 0, 0, 0, 0, xOf(index),
                                     yOf(index), SIDE, SIDE);
        }
    }

    const Pixel* getPixels() const { return pixman_image_get_data(frame.get()); }

private:
    using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

    static Image imageOf(const Bitmap& bitmap) {
        // With no buffer and a stride of 0, pixman allocates and owns the memory. Rows of 32-bit
        // pixels have no padding, so one linear copy fills the image.
        Image image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.getWidth(), bitmap.getHeight(), nullptr, 0),
                    pixman_image_unref);
        std::ranges::copy(bitmap.getPixels(), pixman_image_get_data(image.get()));
        return image;
    }

    Image background;
    Image sprite;
    Image frame;
};

double microsecondsToCompose(auto& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.compose();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that both meet the same load on the machine.
void composeFrame(benchmark::State& state) {
    OurScene ours;
    PixmanScene theirs(ours);
    double ourTime = 0;
    double theirTime = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ourTime += microsecondsToCompose(ours);
        theirTime += microsecondsToCompose(theirs);
    }
    // Since each call of compose() gives the same picture, comparing the last frames covers the
    // whole run. The match must be exact, pixel for pixel.
    if (!std::equal(ours.frame.getPixels().begin(), ours.frame.getPixels().end(), theirs.getPixels())) {
        state.SkipWithError("the two pictures differ");
    }
    state.counters["us ours"] = {ourTime, benchmark::Counter::kAvgIterations};
    state.counters["us pixman"] = {theirTime, benchmark::Counter::kAvgIterations};
    // A ratio of the two totals: 300 us for pixman against 150 us for ours reads 2, and less than
    // 1 means that pixman is faster.
    state.counters["times as fast"] = theirTime / ourTime;
    state.SetLabel("to reach: 1");
}

void composeScreen(benchmark::State& state, const char* name, int frame) {
    ArtLibrary art(embedded::artPack(), embedded::font());
    // The clip is declared before the stage that refers to it, so it is destroyed after the stage.
    const std::unique_ptr<Clip> clip = art.createClip(name);
    Stage stage(WIDTH, HEIGHT);
    stage.addChild(*clip);
    clip->gotoAndStop(frame);
    for ([[maybe_unused]] const auto iteration : state) {
        // Nothing in the scene changes between iterations, so the stage has to be told to draw
        // again each time.
        stage.invalidate();
        benchmark::DoNotOptimize(stage.compose());
    }
}

void decodeAllArt(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        // Each iteration needs a new library, because one that has been through the loop has
        // nothing left to decode. Building and destroying it are part of the measured time.
        ArtLibrary art(embedded::artPack(), embedded::font());
        while (art.decodeAhead()) {
        }
    }
}

BENCHMARK(composeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeScreen, intro, "introClip", 266)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(composeScreen, outro, "outroClip", 12)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeAllArt)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvale

BENCHMARK_MAIN();
