/*
 * Puts a ball into the collision world, follows it there and turns its contacts into messages. A
 * contact is first added to the tally, then reported on its own if it was with a bucket, a bucket
 * edge or a wall, and last reported in a general form with the ball's velocity. Receivers
 * therefore see counts that already include the contact they hear about. A ball that enters a
 * bucket, leaves the field or grows too old is only flagged here; its deleted message waits for
 * the clean-up.
 */
#include "game/objects/Ball.h"

#include "game/objects/PhysicsIds.h"
#include "game/objects/Playfield.h"

namespace quorvale {

namespace {

// How far a ball's centre may get into a wall before the ball is given up.
constexpr int WALL_TOLERANCE = 5;

// False for a position that is not finite.
bool isOnField(Vec2 pos) {
    // A comparison with NaN is false, so a broken position fails without a check of its own. The
    // bottom gets no tolerance, unlike the other three sides.
    return pos.y >= PLAYFIELD_BORDER_TOP_Y - WALL_TOLERANCE && pos.y <= PLAYFIELD_BORDER_HEIGHT &&
           pos.x >= PLAYFIELD_BORDER_LEFT_X - WALL_TOLERANCE && pos.x <= PLAYFIELD_BORDER_RIGHT_X + WALL_TOLERANCE;
}

bool isPegOrChili(int customId) {
    switch (customId) {
    case PHYSICS_ID_PEG:
    case PHYSICS_ID_MULTIPLIER_PEG:
    case PHYSICS_ID_SPLIT_PEG:
    case PHYSICS_ID_LIT_UP_PEG:
    case PHYSICS_ID_BUBBLE_PEG:
    case PHYSICS_ID_BUMPER_PEG:
    case PHYSICS_ID_CHILI_LEFT:
    case PHYSICS_ID_CHILI_RIGHT:
    case PHYSICS_ID_CHILI_MIDDLE:
    case PHYSICS_ID_MINI_CHILI_LEFT:
    case PHYSICS_ID_MINI_CHILI_RIGHT:
    case PHYSICS_ID_MINI_CHILI_MIDDLE: return true;
    default: return false;
    }
}

} // namespace

// Ids run upwards from PHYSICS_ID_BALL_START_NR. `idOffset` must stay small enough that the id
// does not reach PHYSICS_ID_BUCKET_START_NR, or partners would take this ball for a bucket.
Ball::Ball(IReceiver& receiver, PegPhysics& world, Vec2 pos, Vec2 velocity, Type type, int idOffset)
    : BoardObject(ObjectKind::Ball, receiver, pos), _type(type), _id(PHYSICS_ID_BALL_START_NR + idOffset) {
    CircleObjectDef def;
    def.pos = pos;
    def.velocity = velocity;
    def.diameter = DIAMETER;
    def.customId = _id;
    def.receiver = this;
    _setPhysicObject(world.createBallObject(def));
}

void Ball::tick() {
    // Fetches the position first, so that the field test below judges where the ball is now.
    BoardObject::tick();
    ++_tickLifeCounter;
    if (!isOnField(pos()) || _tickLifeCounter >= MAX_LIFE_TICKS) {
        flagForRemoval();
    }
}

void Ball::_onPhysicsCollision(const ICollisionObject& partner) {
    const int partnerId = partner.getCustomId();
    _countContact(partnerId);
    _reportBoundaryContact(partnerId);

    const Vec2 velocity = getPhysicObject()->getInfo().velocity;
    // One of these two messages ends every contact, so a bucket gives BallHitBucket and then
    // BallOtherHit with a last value of 0.
    if (partnerId == PHYSICS_ID_SPLIT_PEG) {
        _sendFromHere(Message::BallHitSplit, velocity.x, velocity.y);
    } else {
        _sendFromHere(Message::BallOtherHit, velocity.x, velocity.y, isPegOrChili(partnerId) ? 1 : 0);
    }
}

void Ball::_countContact(int partnerId) {
    // Runs go by id: plain peg, another plain peg, left wall gives 1, 2, 1.
    _tally.consecutiveHits = partnerId == _lastHitType ? _tally.consecutiveHits + 1 : 1;
    _lastHitType = partnerId;
    // One comparison leaves out balls and buckets alike, because bucket ids lie above the ball
    // ids.
    if (partnerId < PHYSICS_ID_BALL_START_NR) {
        ++_tally.hits;
    }

    switch (partnerId) {
    // A plain peg raises both counts, the other three pegs only the group's.
    case PHYSICS_ID_PEG: ++_tally.pegHits; [[fallthrough]];
    case PHYSICS_ID_MULTIPLIER_PEG:
    case PHYSICS_ID_SPLIT_PEG:
    case PHYSICS_ID_LIT_UP_PEG: ++_tally.pegGroupHits; break;
    case PHYSICS_ID_BUBBLE_PEG: ++_tally.bubblePegHits; break;
    case PHYSICS_ID_BUMPER_PEG: ++_tally.bumperPegHits; break;
    case PHYSICS_ID_TOP_WALL: ++_tally.topWallHits; break;
    case PHYSICS_ID_LEFT_WALL: ++_tally.leftWallHits; break;
    case PHYSICS_ID_RIGHT_WALL: ++_tally.rightWallHits; break;
    default: break;
    }
}

// Walls and bucket edges have no board object to speak for them, and a bucket does not know the ball's score.
void Ball::_reportBoundaryContact(int partnerId) {
    if (partnerId >= PHYSICS_ID_BUCKET_START_NR) {
        _sendFromHere(Message::BallHitBucket, _tally.accumulatedScore, partnerId, _id);
        flagForRemoval();
    } else if (partnerId == PHYSICS_ID_BUCKET_EDGES) {
        _sendFromHere(Message::BallHitBucketEdge, _tally.consecutiveHits, MessageData::UNSET, _id);
    } else if (partnerId == PHYSICS_ID_TOP_WALL) {
        _sendFromHere(Message::BallHitTopWall, _tally.topWallHits, MessageData::UNSET, _id);
    } else if (partnerId == PHYSICS_ID_LEFT_WALL) {
        // The wall just hit comes first: after two left and one right contacts, another left one
        // sends 3 and 1.
        _sendFromHere(Message::BallHitLeftWall, _tally.leftWallHits, _tally.rightWallHits, _id);
    } else if (partnerId == PHYSICS_ID_RIGHT_WALL) {
        _sendFromHere(Message::BallHitRightWall, _tally.rightWallHits, _tally.leftWallHits, _id);
    }
}

void Ball::_sendDeleted() const {
    _send(Message::BallDeleted, {});
}

} // namespace quorvale
