/*
 * Opens an SDL window and draws the game's picture in it through a streaming texture, scaled and
 * placed by a viewport. Polling turns SDL's events into a pointer position in game pixels and into
 * button and key signals. Events and scale changes only mark the window for redrawing; the next
 * call of show() does the drawing.
 */
#include "backends/desktop/SdlWindow.h"

#include "backends/desktop/SdlKeys.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvale {
namespace {

[[noreturn]] void failToOpen(const char* reason) {
    throw std::runtime_error(std::string("Cannot open a window: ") + reason);
}

// Passes a new SDL object through, or throws with SDL's own reason if there is none.
template <typename Resource>
Resource* required(Resource* resource) {
    if (resource == nullptr) {
        failToOpen(SDL_GetError());
    }
    return resource;
}

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool isBlindFallback() {
    // Works only after SDL_Init has succeeded: before that there is no current driver and SDL
    // returns null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // If the hint is set, by code or by the environment variable, such a driver was asked for and
    // is no fallback.
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// Without a graphics card OpenGL is emulated, at several times the memory and the time that SDL's own copying takes.
bool lacksGraphicsCard() {
    constexpr std::array DEVICES{"/dev/dri", "/dev/nvidia0", "/dev/dxg"};
    return std::string_view(SDL_GetPlatform()) == "Linux" &&
           std::none_of(DEVICES.begin(), DEVICES.end(), [](const char* path) { return std::filesystem::exists(path); });
}

} // namespace

SdlWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        failToOpen(SDL_GetError());
    }
    if (isBlindFallback()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        failToOpen("there is no display.");
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && lacksGraphicsCard()) {
        // Set before the renderer is created, since SDL reads the hint at that moment.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

// Each object is made from an earlier one, so the members must be declared as window, renderer,
// texture; they are then also destroyed in the reverse order. If one cannot be made, those before
// it are released. The texture keeps the picture's size, whatever the window's becomes.
SdlWindow::SdlWindow(const char* title, int width, int height)
    : window(required(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
             SDL_DestroyWindow),
      renderer(required(SDL_CreateRenderer(window.get(), -1, 0)), SDL_DestroyRenderer),
      texture(required(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, width,
                                         height)),
              SDL_DestroyTexture),
      pictureSize{static_cast<double>(width), static_cast<double>(height)} {}

void SdlWindow::setScaleMode(ScaleMode mode) {
    scaleMode = mode;
    needsRedraw = true;
}

// Empties the whole queue before it answers, so events that arrive along with the closing are
// still handled.
bool SdlWindow::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    return !closing;
}

// A null picture means that nothing has changed since the last one. The texture still holds that
// one, so the window can be repainted without it.
void SdlWindow::show(const Bitmap* picture) {
    if (picture != nullptr) {
        const int pitch = picture->getWidth() * static_cast<int>(sizeof(Pixel));
        SDL_UpdateTexture(texture.get(), nullptr, picture->getPixels().data(), pitch);
    }
    // The exchange stands first so that the flag is cleared even when a new picture forces the
    // drawing anyway.
    if (!std::exchange(needsRedraw, false) && picture == nullptr) {
        return;
    }
    // On a dense display the renderer has more pixels than the window has units.
    int units = 0;
    int pixels = 0;
    SDL_GetWindowSize(window.get(), &units, nullptr);
    SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
    // With 800 units and 1600 pixels across, a length of 100 becomes 200. The ratio of the widths
    // serves for heights too, and the maximum avoids dividing by zero.
    const auto toPixels = [&](double length) { return static_cast<int>(length * pixels / std::max(units, 1)); };

    const Viewport viewport = getViewport();
    const SDL_Rect place{toPixels(viewport.getLeft()), toPixels(viewport.getTop()), toPixels(viewport.getSize().width),
                         toPixels(viewport.getSize().height)};
    // Clears what the picture leaves uncovered at the edges.
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &place);
    SDL_RenderPresent(renderer.get());
}

void SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closing = true; break;
    case SDL_WINDOWEVENT: needsRedraw = true; break;
    // Motion only stores the position; no signal is sent for it.
    case SDL_MOUSEMOTION: pointer = getViewport().toGame(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // Stored before the signal, so that listeners who ask for the pointer find the place
            // of the click.
            pointer = getViewport().toGame(event.button.x, event.button.y);
            (event.type == SDL_MOUSEBUTTONDOWN ? buttonDown : buttonUp).emit(pointer);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Keys without a virtual-key code are dropped. SDL repeats the down event while a key is
        // held, and each repeat is passed on.
        if (const auto key = toVirtualKey(event.key.keysym.sym)) {
            (event.type == SDL_KEYDOWN ? keyDown : keyUp).emit(*key);
        }
        break;
    default: break;
    }
}

// Worked out afresh from the current size, so a resize leaves nothing stale. It is in window
// units, as SDL's mouse positions are.
Viewport SdlWindow::getViewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {scaleMode, pictureSize, {static_cast<double>(width), static_cast<double>(height)}};
}

} // namespace quorvale
