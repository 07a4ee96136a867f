#pragma once

// The fixed quantities of one collision world. Lengths are pixels, times are seconds, y points down.

namespace quorvale {

struct WorldSettings {
    int width = 400;
    int height = 400;
    int cellSize = 40;
    double timeStep = 1.0 / 60;
    // How many steps a ball may take in one update, each with the time that the one before left unused.
    int maxIterationSteps = 10;
    double gravity = 900;
    // Applied to a ball's velocity once a step, however long the step is.
    double damping = 0.98;
    double maxSpeed = 1000;
};

} // namespace quorvale
