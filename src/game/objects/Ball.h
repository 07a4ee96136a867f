#pragma once

// A ball on the board. It tallies its contacts, tells the rules about each, and flags itself when it drops into a
// bucket or leaves the field.

#include "game/objects/BallTally.h"
#include "game/objects/BoardObject.h"
#include "pegphysics/PegPhysics.h"

namespace quorvale {

class Ball final : public BoardObject {
public:
    enum class Type {
        // Shot by the player.
        Normal,
        // Split off another ball.
        Multi,
    };

    static constexpr int DIAMETER = 22;
    // Play stops only when the board is empty of balls, so one that is trapped must go in the end.
    static constexpr int MAX_LIFE_TICKS = 14400;

    // `idOffset` is the ball's number within the level.
    Ball(IReceiver& receiver, PegPhysics& world, Vec2 pos, Vec2 velocity, Type type, int idOffset);

    [[nodiscard]] int getBallID() const { return _id; }
    [[nodiscard]] Type getType() const { return _type; }
    [[nodiscard]] int getLifeTicks() const { return _tickLifeCounter; }
    [[nodiscard]] BallTally& tally() { return _tally; }

    void tick() override;

private:
    void _onPhysicsCollision(const ICollisionObject& partner) override;
    void _sendDeleted() const override;

    void _countContact(int partnerId);
    void _reportBoundaryContact(int partnerId);

    Type _type;
    int _id;
    int _tickLifeCounter = 0;
    int _lastHitType = 0;
    BallTally _tally;
};

} // namespace quorvale
