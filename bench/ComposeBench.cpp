// A game frame's worth of copying, by our bitmaps and by pixman, and the cost of the screens' busiest moments.

#include "embedded/artPack.h"
#include "embedded/font.h"
#include "render/ArtLibrary.h"
#include "render/Stage.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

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

struct Scene {
    static int xOf(int sprite) { return sprite * 137 % WIDTH - SIDE / 2; }
    static int yOf(int sprite) { return sprite * 71 % HEIGHT - SIDE / 2; }

    Bitmap background{WIDTH, HEIGHT, 0xff4a3810};
    Bitmap sprite = makeSprite();
    Bitmap frame{WIDTH, HEIGHT, BLACK};
};

void composeFrame(benchmark::State& state) {
    Scene scene;
    for ([[maybe_unused]] auto turn : state) {
        scene.frame.copy(scene.background, 0, 0);
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            scene.frame.copy(scene.sprite, Scene::xOf(sprite), Scene::yOf(sprite));
        }
        benchmark::ClobberMemory();
    }
}

auto wrap(const Bitmap& bitmap) {
    auto* pixels = const_cast<Pixel*>(bitmap.getPixels().data());
    const int stride = bitmap.getWidth() * static_cast<int>(sizeof(Pixel));
    return std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.getWidth(), bitmap.getHeight(), pixels, stride),
        pixman_image_unref);
}

void composeFrameWithPixman(benchmark::State& state) {
    Scene scene;
    const auto background = wrap(scene.background);
    const auto disc = wrap(scene.sprite);
    const auto frame = wrap(scene.frame);
    for ([[maybe_unused]] auto turn : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, background.get(), nullptr, frame.get(), 0, 0, 0, 0, 0, 0, WIDTH,
                                 HEIGHT);
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            pixman_image_composite32(PIXMAN_OP_OVER, disc.get(), nullptr, frame.get(), 0, 0, 0, 0, Scene::xOf(sprite),
                                     Scene::yOf(sprite), SIDE, SIDE);
        }
        benchmark::ClobberMemory();
    }
}

void composeScreen(benchmark::State& state, const char* name, int frame) {
    ArtLibrary art(embedded::artPack(), embedded::font());
    const std::unique_ptr<Clip> clip = art.createClip(name);
    Stage stage(WIDTH, HEIGHT);
    stage.addChild(*clip);
    clip->gotoAndStop(frame);
    for ([[maybe_unused]] auto turn : state) {
        stage.invalidate();
        benchmark::DoNotOptimize(stage.compose());
    }
}

void decodeAllArt(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        ArtLibrary(embedded::artPack(), embedded::font()).decodeAll();
    }
}

BENCHMARK(composeFrame);
BENCHMARK(composeFrameWithPixman);
BENCHMARK_CAPTURE(composeScreen, intro, "introClip", 266);
BENCHMARK_CAPTURE(composeScreen, outro, "outroClip", 12);
BENCHMARK(decodeAllArt);

} // namespace
} // namespace quorvale

BENCHMARK_MAIN();
