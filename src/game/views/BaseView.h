#pragma once

// The base of the animated views. It counts the ticks between two renders and runs one animation by them, so that an
// animation lasts the same game time at any frame rate. A view's time starts at its first render, which advances
// nothing. Speeds are in images per tick.

#include "bitmap_classes/BitmapRenderSequence.h"

#include <optional>

namespace quorvale {

class BaseView {
public:
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;
    virtual ~BaseView() = default;

    // Once per display frame, with the last tick that ran.
    void render(int tick) {
        _deltaTick = tick - _oldTick.value_or(tick);
        _oldTick = tick;
        _age += _deltaTick;
        _draw();
    }

    // The view is still drawn in the frame in which its list finds the flag.
    void flagForRemoval() { _removeFlag = true; }
    [[nodiscard]] bool removeFlag() const { return _removeFlag; }

    [[nodiscard]] bool animIsFinished() const { return _animFinished; }

protected:
    static constexpr double FULL_SPEED = 1;
    static constexpr double HALF_SPEED = 0.5;

    BaseView() = default;

    [[nodiscard]] int _ticksSinceLastRender() const { return _deltaTick; }
    [[nodiscard]] int _ticksSinceFirstRender() const { return _age; }
    [[nodiscard]] int _frame() const { return static_cast<int>(_frameNumber); }

    // The first drive after this shows the first image, however many ticks have passed.
    void _setupAnim(const BitmapRenderSequence& images, double speed);
    // Goes straight to the end of the animation.
    void _finishAnim();
    // Halts on the last image.
    void _driveAnimation();
    // Begins again at the first image, however far it overshot the last.
    void _driveAnimationLoop();
    // An animation that plays now and then. `begins` is asked only while it rests, on its first image.
    // Gives the image to show.
    [[nodiscard]] int _driveHabit(const BitmapRenderSequence& images, double speed, const auto& begins) {
        if (_animFinished) {
            if (!begins()) {
                return 0;
            }
            _setupAnim(images, speed);
        }
        _driveAnimation();
        return _frame();
    }

private:
    virtual void _draw() = 0;

    [[nodiscard]] bool _advancesPastEnd();

    std::optional<int> _oldTick;
    int _deltaTick = 0;
    int _age = 0;
    bool _removeFlag = false;

    // Until one is set up, an animation of a single image is running.
    double _frameNumber = 0;
    double _animSpeed = FULL_SPEED;
    int _lastFrame = 0;
    bool _animFinished = false;
    bool _firstAnimUpdate = false;
};

} // namespace quorvale
