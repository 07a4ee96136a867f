/*
 * Builds the round pegs from one style for each kind and turns ball contacts into messages. The
 * constructor copies the style and the motion into a physics definition and names the peg as its
 * receiver, so that contacts come back to _onPhysicsCollision. From there _sendHit looks up the
 * style again for the message to send and adds the ball's id. Bubble pegs and bumpers override the
 * collision step to update their own state before they send.
 */
#include "game/objects/Peg.h"

#include "game/objects/PhysicsIds.h"

#include <algorithm>

namespace quorvale {

namespace {

struct PegStyle {
    int customId;
    Message hit;
    Message deleted;
    bool removable = true;
    int diameter = Peg::DIAMETER;
    double bounceValue = 1;
    bool random = false;
};

constexpr PegStyle PLAIN{PHYSICS_ID_PEG, Message::PegHit, Message::PegDeleted};
constexpr PegStyle MULTIPLIER{PHYSICS_ID_MULTIPLIER_PEG, Message::MultiplierHit, Message::MultiplierPegDeleted};
constexpr PegStyle LIT_UP{PHYSICS_ID_LIT_UP_PEG, Message::LitUpPegHit, Message::LitUpPegDeleted};
constexpr PegStyle SPLIT{PHYSICS_ID_SPLIT_PEG, Message::SplitPegHit, Message::SplitPegDeleted};
constexpr PegStyle BUBBLE{.customId = PHYSICS_ID_BUBBLE_PEG,
                          .hit = Message::BubblePegHit,
                          .deleted = Message::BubblePegDeleted,
                          .removable = false};
constexpr PegStyle BUMPER{.customId = PHYSICS_ID_BUMPER_PEG,
                          .hit = Message::BumperPegHit,
                          .deleted = Message::BumperDeleted,
                          .removable = false,
                          .diameter = BumperPeg::DIAMETER,
                          .bounceValue = 2,
                          .random = true};

const PegStyle& styleOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::MultiplierPeg: return MULTIPLIER;
    case ObjectKind::LitUpPeg: return LIT_UP;
    case ObjectKind::SplitPeg: return SPLIT;
    case ObjectKind::BubblePeg: return BUBBLE;
    case ObjectKind::BumperPeg: return BUMPER;
    // The plain peg lands here, and so would a kind that is no peg at all.
    default: return PLAIN;
    }
}

} // namespace

Peg::Peg(ObjectKind kind, IReceiver& receiver, PegPhysics& world, const PegMotion& motion)
    : BoardObject(kind, receiver, motion.pos) {
    const PegStyle& style = styleOf(kind);
    AnimatedCircleObjectDef def;
    def.pos = motion.pos;
    def.diameter = style.diameter;
    def.removable = style.removable;
    def.bounceValue = style.bounceValue;
    def.random = style.random;
    def.customId = style.customId;
    def.receiver = this;

    // Without a path the object is a plain circle, and speed and phase are dropped.
    if (motion.movement.length() == 0) {
        _setPhysicObject(world.createCircleObject(def));
        return;
    }
    def.animateVector = motion.movement;
    def.speedFactor = motion.speed;
    _setPhysicObject(world.createAnimatedCircleObject(def));
    // The phase can only go in once the object exists. With it, a peg built from another's
    // motion() carries on from the same point of the path.
    getPhysicObject()->setAnimateInfo(motion.phase);
    // A peg with a path but speed 0 is still an animated object, only not awake.
    setAwake(motion.speed != 0);
}

PegMotion Peg::motion() const {
    // Read back from the physics object, not from what the constructor was given, so the result is
    // where the peg is now.
    const CollisionObjectInfo info = getPhysicObject()->getInfo();
    return {info.pos, info.animateVector, info.speedFactor, getPhysicObject()->getAnimateInfo()};
}

void Peg::disableDeleteMessage() {
    _disabledDeleteMessage =
        kind() == ObjectKind::Peg || kind() == ObjectKind::MultiplierPeg || kind() == ObjectKind::LitUpPeg;
}

void Peg::_sendHit(const ICollisionObject& ball, double value4) const {
    _sendFromHere(styleOf(kind()).hit, ball.getCustomId(), value4);
}

void Peg::_onPhysicsCollision(const ICollisionObject& ball) {
    _sendHit(ball);
}

void Peg::_sendDeleted() const {
    if (!_disabledDeleteMessage) {
        _sendFromHere(styleOf(kind()).deleted);
    }
}

BubblePeg::BubblePeg(IReceiver& receiver, PegPhysics& world, const PegMotion& motion)
    : Peg(ObjectKind::BubblePeg, receiver, world, motion) {}

int BubblePeg::color() const {
    // 0, 1, 2 and 3 hits give 0, 1, 2 and 2. The cap keeps the result in range after the third
    // hit, when the peg is flagged but may not be cleaned up yet.
    return std::min(_hits, NR_COLOR_CHANGES - 1);
}

void BubblePeg::_onPhysicsCollision(const ICollisionObject& ball) {
    ++_hits;
    // Flagged before the message goes out, because receivers act at once: whoever hears of hit 3
    // finds the peg already on its way out.
    if (_hits >= NR_COLOR_CHANGES) {
        flagForRemoval();
    }
    _sendHit(ball, _hits);
}

BumperPeg::BumperPeg(IReceiver& receiver, PegPhysics& world, Vec2 pos)
    : Peg(ObjectKind::BumperPeg, receiver, world, {.pos = pos, .movement = {}}) {}

void BumperPeg::_onPhysicsCollision(const ICollisionObject& ball) {
    startViewBump = true;
    _sendHit(ball);
}

} // namespace quorvale
