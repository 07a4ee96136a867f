#pragma once

// The pointer as the rules see it during one tick, in whole pixels of the playfield.

namespace quorvale {

class Input {
public:
    // Ends the tick: a press and a release last for one only.
    void reset() {
        _mousePressed = false;
        _mouseReleased = false;
    }

    void setMousePos(int x, int y) { _mouse = {x, y}; }
    [[nodiscard]] int getXMouse() const { return _mouse.x; }
    [[nodiscard]] int getYMouse() const { return _mouse.y; }

    void setMousePressed(int x, int y) {
        _pressedAt = {x, y};
        _mousePressed = true;
        _mouseDown = true;
    }
    [[nodiscard]] bool mouseIsPressed() const { return _mousePressed; }
    [[nodiscard]] int getPressedXMouse() const { return _pressedAt.x; }
    [[nodiscard]] int getPressedYMouse() const { return _pressedAt.y; }

    void setMouseReleased(int x, int y) {
        _releasedAt = {x, y};
        _mouseReleased = true;
        _mouseDown = false;
    }
    [[nodiscard]] bool mouseIsReleased() const { return _mouseReleased; }
    [[nodiscard]] int getReleasedXMouse() const { return _releasedAt.x; }
    [[nodiscard]] int getReleasedYMouse() const { return _releasedAt.y; }

    [[nodiscard]] bool mouseIsDown() const { return _mouseDown; }

private:
    struct Point {
        int x = 0;
        int y = 0;
    };

    Point _mouse;
    Point _pressedAt;
    Point _releasedAt;
    bool _mousePressed = false;
    bool _mouseReleased = false;
    bool _mouseDown = false;
};

} // namespace quorvale
