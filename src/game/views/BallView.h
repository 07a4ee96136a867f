/*
 * Draws a ball centred on its current position, with one of two images chosen afresh at each draw
 * by the ball's type.
 */
#pragma once

// A ball in flight.

#include "game/objects/Ball.h"
#include "game/views/Depths.h"
#include "game/views/ImageLoader.h"
#include "game/views/ObjectView.h"

namespace quorvale {

class BallView final : public ObjectView<const Ball> {
public:
    // Loaded once and shared by reference, so it must outlive the views that use it.
    struct Look {
        explicit Look(const ImageLoader& load) : normal(load.image("ball_graphics")), split(load.image("ball_split")) {}

        BitmapRenderObject normal;
        BitmapRenderObject split;
    };

    BallView(const std::shared_ptr<const Ball>& ball, const Look& look) : ObjectView(ball), _look(look) {}

private:
    void _drawObject(const Ball& ball) override {
        const BitmapRenderObject& image = ball.getType() == Ball::Type::Normal ? _look.normal : _look.split;
        image.renderMiddle(ball.pos().x, ball.pos().y, depth::BALL);
    }

    const Look& _look;
};

} // namespace quorvale
