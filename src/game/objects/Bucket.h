#pragma once

// One of the buckets at the bottom of the board: a rectangle that a ball passes into without bouncing. It is grey until
// a ball enters it or the rules light it. The position is its top left corner. Buckets last for the whole game.

#include "game/objects/BoardObject.h"
#include "pegphysics/PegPhysics.h"

namespace quorvale {

class Bucket final : public BoardObject {
public:
    Bucket(IReceiver& receiver, PegPhysics& world, Vec2 topLeft, int width, int height, int index);

    // From the left, starting at 0.
    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] bool isColored() const { return _colored; }

    // Sends BucketLit, or BucketNotLit if the bucket was lit already.
    void litUp();
    void makeGray();
    // Makes the bucket grey and empty without any change for the view to play.
    void reset();
    // What a ball does on entering.
    void debugFill() { _takeBall(); }

    void setNrBalls(int nrBalls) { _nrBalls = nrBalls; }
    [[nodiscard]] int getNrBalls() const { return _nrBalls; }

    // Set at every change between grey and lit, cleared by the view.
    bool changeColorView = false;
    // Tells the view to show the grey bucket at once; the view then clears both flags.
    bool resetView = true;

private:
    void _onPhysicsCollision(const ICollisionObject& /*ball*/) override { _takeBall(); }
    void _takeBall();

    int _index;
    int _nrBalls = 0;
    bool _colored = false;
};

} // namespace quorvale
