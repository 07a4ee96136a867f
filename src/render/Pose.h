#pragma once

// How a display object stands in its parent: scaled, then turned, about its own origin, which then lands on (x, y).

#include "render/Matrix.h"

namespace quorvale {

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double turn = 0; // radians, clockwise
    double opacity = 1;
    bool visible = true;

    bool operator==(const Pose&) const = default;
    bool isSeen() const { return visible && opacity > 0; }

    Matrix toMatrix() const {
        return Matrix::scaling(scaleX, scaleY).then(Matrix::rotation(turn)).then(Matrix::translation(x, y));
    }
};

} // namespace quorvale
