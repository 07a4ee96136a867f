#pragma once

// The round targets. Plain, multiplier, lit-up and split pegs go at their first hit and differ only in their messages;
// a bubble peg takes three hits, and a bumper any number.

#include "game/objects/BoardObject.h"
#include "pegphysics/PegPhysics.h"

namespace quorvale {

// Where a peg is and how it moves: all that it takes to put another in its place, even after it has gone.
struct PegMotion {
    Vec2 pos;
    // The path in pixels. With none the peg stands still, whatever its speed.
    Vec2 movement;
    // Path lengths a second.
    double speed = 0;
    AnimationInfo phase{.startPos = pos};
};

class Peg : public BoardObject {
public:
    static constexpr int DIAMETER = 18;

    // `kind` is one of the four that go at their first hit.
    Peg(ObjectKind kind, IReceiver& receiver, PegPhysics& world, const PegMotion& motion);

    // Until the clean-up.
    [[nodiscard]] PegMotion motion() const;

    // For a peg that is replaced by another: it leaves in silence. Split pegs, bubble pegs and bumpers take no notice.
    void disableDeleteMessage();
    [[nodiscard]] bool getDisabledDeleteMessage() const { return _disabledDeleteMessage; }

protected:
    void _sendHit(const ICollisionObject& ball, double value4 = MessageData::UNSET) const;

private:
    void _onPhysicsCollision(const ICollisionObject& ball) override;
    void _sendDeleted() const final;

    bool _disabledDeleteMessage = false;
};

class BubblePeg final : public Peg {
public:
    static constexpr int NR_COLOR_CHANGES = 3;

    BubblePeg(IReceiver& receiver, PegPhysics& world, const PegMotion& motion);

    // 0, 1 or 2: a step for each hit.
    [[nodiscard]] int color() const;

private:
    void _onPhysicsCollision(const ICollisionObject& ball) override;

    int _hits = 0;
};

class BumperPeg final : public Peg {
public:
    static constexpr int DIAMETER = 40;

    BumperPeg(IReceiver& receiver, PegPhysics& world, Vec2 pos);

    // Set at every hit, cleared by the view.
    bool startViewBump = false;

private:
    void _onPhysicsCollision(const ICollisionObject& ball) override;
};

} // namespace quorvale
