#pragma once

// A resizable window that shows one picture and reports the pointer in that picture's pixels. While the button is held
// the pointer is captured, so a release outside the window arrives too.

#include "backends/common/FramePacer.h"
#include "backends/common/Viewport.h"
#include "platform/IDisplay.h"
#include "platform/IInputSource.h"
#include "render/Bitmap.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace quorvale {

class SdlWindow final : public IDisplay, public IInputSource {
public:
    // Throws std::runtime_error when there is no display to open it on.
    SdlWindow(const char* title, int width, int height);

    void setFrameRate(int framesPerSecond) override { pacer.setFrameRate(framesPerSecond); }
    void setScaleMode(ScaleMode mode) override;
    PointerPosition getPointerPosition() const override { return pointer; }

    // Delivers the events that are waiting. False once the window has been asked to close.
    bool pollEvents();

    // Null keeps the last picture, which is drawn again only if the window needs it.
    void show(const Bitmap* picture);

    FramePacer pacer;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    template <typename Resource>
    using Handle = std::unique_ptr<Resource, void (*)(Resource*)>;

    void handle(const SDL_Event& event);
    Viewport getViewport() const;

    Video video;
    Handle<SDL_Window> window;
    Handle<SDL_Renderer> renderer;
    Handle<SDL_Texture> texture;
    Extent pictureSize;
    ScaleMode scaleMode = ScaleMode::ExactFit;
    PointerPosition pointer;
    bool needsRedraw = true;
    bool closing = false;
};

} // namespace quorvale
