/*
 * Builds a chili from an unseen owner, a middle and two solid halves, and decides when the parts
 * go. A struck half sends its message to the owner, which counts the hit for that side, makes the
 * middle wince, wakes itself and passes the message on. The owner's next tick flags a half that
 * has had its hits, together with the middle, and puts the owner back to sleep. Both sizes run
 * through the same code and differ only in their style tables.
 */
#include "game/objects/Chili.h"

#include "game/objects/Outline.h"
#include "game/objects/PhysicsIds.h"

#include <cstddef>
#include <utility>

namespace quorvale {

namespace {

constexpr double BOUNCE_VALUE = 2;
constexpr std::size_t CORNERS = 6;

// Each half keeps a reference to its style, so a style must outlive the halves made from it, as
// the constants below do.
struct HalfStyle {
    ObjectKind kind;
    int customId;
    Message hit;
    Message deleted;
    // From the base point.
    Vec2 offset;
    // From the half's position.
    std::array<Vec2, CORNERS> outline;
};

// Offsets add up. A full-size chili centred at x 400 has its base point at 262, its right half at
// 393 and that half's first corner at 395.
struct ChiliStyle {
    // From the centre to the base point.
    Vec2 baseOffset;
    ObjectKind middleKind;
    Vec2 middleOffset;
    HalfStyle left;
    HalfStyle right;
};

// Measured from the base point, the left outline ends at x 143 and the right one starts at 131 + 2
// = 133, so the halves overlap and leave no gap. In the mini chili they meet likewise, at 64 and
// 58.
constexpr ChiliStyle FULL_SIZE{
    .baseOffset = {-138, -15},
    .middleKind = ObjectKind::ChiliMiddle,
    .middleOffset = {116, 0},
    .left = {.kind = ObjectKind::ChiliLeft,
             .customId = PHYSICS_ID_CHILI_LEFT,
             .hit = Message::ChiliLeftHit,
             .deleted = Message::ChiliLeftDeleted,
             .offset = {0, 0},
             .outline = {{{3, 10}, {109, 4}, {143, 4}, {143, 25}, {109, 25}, {3, 19}}}},
    .right = {.kind = ObjectKind::ChiliRight,
              .customId = PHYSICS_ID_CHILI_RIGHT,
              .hit = Message::ChiliRightHit,
              .deleted = Message::ChiliRightDeleted,
              .offset = {131, 0},
              .outline = {{{2, 4}, {39, 4}, {140, 11}, {140, 19}, {39, 25}, {2, 25}}}},
};

constexpr ChiliStyle MINI{
    .baseOffset = {-60, -10},
    .middleKind = ObjectKind::MiniChiliMiddle,
    .middleOffset = {48, 0},
    .left = {.kind = ObjectKind::MiniChiliLeft,
             .customId = PHYSICS_ID_MINI_CHILI_LEFT,
             .hit = Message::MiniChiliLeftHit,
             .deleted = Message::MiniChiliLeftDeleted,
             .offset = {0, 0},
             .outline = {{{3, 9}, {29, 2}, {64, 2}, {64, 18}, {29, 18}, {3, 12}}}},
    .right = {.kind = ObjectKind::MiniChiliRight,
              .customId = PHYSICS_ID_MINI_CHILI_RIGHT,
              .hit = Message::MiniChiliRightHit,
              .deleted = Message::MiniChiliRightDeleted,
              .offset = {56, 0},
              .outline = {{{2, 2}, {38, 2}, {64, 9}, {64, 12}, {38, 18}, {2, 18}}}},
};

const ChiliStyle& styleOf(ObjectKind kind) {
    return kind == ObjectKind::MiniChili ? MINI : FULL_SIZE;
}

class ChiliHalf final : public ChiliPart {
public:
    ChiliHalf(const HalfStyle& style, std::shared_ptr<Chili> owner, PegPhysics& world, Vec2 base)
        : ChiliPart(style.kind, *owner, base + style.offset), _style(style), _owner(std::move(owner)) {
        ComplexObjectDef def;
        def.edges.reserve(CORNERS);
        for (std::size_t corner = 0; corner < CORNERS; ++corner) {
            const Vec2 from = pos() + style.outline[corner];
            // The modulo closes the outline by joining the last corner to the first.
            const Vec2 to = pos() + style.outline[(corner + 1) % CORNERS];
            def.edges.push_back({Line{from, to}, outwardNormal(from, to)});
        }
        def.bounceValue = BOUNCE_VALUE;
        def.customId = style.customId;
        def.receiver = this;
        _setPhysicObject(world.createComplexObject(std::move(def)));
    }

private:
    void _onPhysicsCollision(const ICollisionObject& ball) override {
        hit();
        ++_nrHits;
        // The last value marks the finishing hit and is 1 only once: three hits before the half is
        // swept send 0, 1, 0.
        _sendFromHere(_style.hit, ball.getCustomId(), _nrHits == Chili::NR_HITS ? 1 : 0);
    }

    void _sendDeleted() const override { _sendFromHere(_style.deleted); }

    const HalfStyle& _style;
    std::shared_ptr<Chili> _owner;
    int _nrHits = 0;
};

void letGo(std::weak_ptr<ChiliPart>& watched) {
    // Emptying the watch makes a second call do nothing, so the middle can be let go from either
    // side.
    if (const auto part = std::exchange(watched, {}).lock()) {
        part->flagForRemoval();
    }
}

} // namespace

Chili::Whole Chili::create(ObjectKind kind, IReceiver& receiver, PegPhysics& world, Vec2 pos) {
    const ChiliStyle& style = styleOf(kind);
    const Vec2 base = pos + style.baseOffset;
    // The owner comes first because the halves need it as their receiver; it can watch the parts
    // only once they exist.
    const auto owner = std::make_shared<Chili>(kind, receiver, pos);
    const auto middle = std::make_shared<ChiliPart>(style.middleKind, receiver, base + style.middleOffset);
    const auto left = std::make_shared<ChiliHalf>(style.left, owner, world, base);
    const auto right = std::make_shared<ChiliHalf>(style.right, owner, world, base);
    owner->_middle = middle;
    owner->_left.half = left;
    owner->_right.half = right;
    return {{middle, left, right}, owner};
}

void Chili::messageReceiver(Message message, const MessageData& data) {
    const ChiliStyle& style = styleOf(kind());
    if (message == style.left.hit) {
        _countHit(_left);
    } else if (message == style.right.hit) {
        _countHit(_right);
    }
    // Everything is passed on, counted or not, including the deleted messages.
    _send(message, data);
}

void Chili::_countHit(Side& side) {
    ++side.hits;
    setAwake(true);
    if (const auto middle = _middle.lock()) {
        middle->hit();
    }
}

void Chili::tick() {
    for (Side* const side : {&_left, &_right}) {
        // Sides count apart: one hit on each half removes nothing.
        if (side->hits >= NR_HITS) {
            letGo(side->half);
            letGo(_middle);
        }
    }
    setAwake(false);
}

} // namespace quorvale
