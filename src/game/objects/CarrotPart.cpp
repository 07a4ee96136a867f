#include "game/objects/CarrotPart.h"

#include "game/objects/Outline.h"
#include "game/objects/PhysicsIds.h"

#include <array>
#include <cstddef>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace quorvale {

namespace {

constexpr double RADIANS_PER_ROTATION_TYPE = 2 * std::numbers::pi / 16;

// Indices into a piece's points.
struct Segment {
    std::size_t from;
    std::size_t to;
};

// A piece's points are offsets from its position: first the corners of its outline, then the ends of its cuts. Segment
// i stands for side i of the outline and takes that side's normal. A cut is set in a little from the corners, so that a
// ball rolling from one piece to the next does not catch on it.
struct CarrotShape {
    int customId;
    double elasticity;
    std::span<const Vec2> points;
    std::span<const Segment> segments;
    // If given, they are turned with the piece instead of being worked out from its corners.
    std::span<const Vec2> normals;
};

// clang-format off
constexpr auto CURVED_POINTS = std::to_array<Vec2>({
    {-18.3, -8.8}, {-9.7, -8.6}, {0.9, -7.1}, {9.8, -4.9}, {19.9, -1.3},
    {14.6, 11.7}, {7.2, 9}, {-1.2, 6.8}, {-10.9, 5.5}, {-18.3, 5.2},
    {-18.3, -7.8}, {19.5, -0.3}, {15.1, 10.7}, {-18.3, 4.2}});
constexpr auto CURVED_SEGMENTS = std::to_array<Segment>({
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {11, 12}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {13, 10}});

constexpr auto STRAIGHT_POINTS = std::to_array<Vec2>({
    {-15, -7}, {15, -7}, {15, 7}, {-15, 7},
    {-15, -6.5}, {15, -6.5}, {15, 6.5}, {-15, 6.5}});
constexpr auto STRAIGHT_SEGMENTS = std::to_array<Segment>({{0, 1}, {5, 6}, {2, 3}, {4, 7}});
constexpr auto STRAIGHT_NORMALS = std::to_array<Vec2>({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});

constexpr auto HEAD_POINTS = std::to_array<Vec2>({
    {-14, -7}, {8, -7}, {14, -4}, {14, 5}, {11, 7}, {-14, 7},
    {-14, -6}, {-14, 6}});
constexpr auto HEAD_SEGMENTS = std::to_array<Segment>({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {7, 6}});

constexpr auto TAIL_POINTS = std::to_array<Vec2>({
    {-15, -7}, {-2, -7}, {5.5, -4.5}, {14, 2}, {3, 6}, {-5, 7}, {-15, 7},
    {-15, -6}, {-15, 6}});
constexpr auto TAIL_SEGMENTS = std::to_array<Segment>({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {8, 7}});
// clang-format on

constexpr CarrotShape CURVED{PHYSICS_ID_CARROT_PART, -0.2, CURVED_POINTS, CURVED_SEGMENTS, {}};
constexpr CarrotShape STRAIGHT{PHYSICS_ID_CARROT_STRAIGHT, 0, STRAIGHT_POINTS, STRAIGHT_SEGMENTS, STRAIGHT_NORMALS};
constexpr CarrotShape HEAD{PHYSICS_ID_CARROT_HEAD, 0, HEAD_POINTS, HEAD_SEGMENTS, {}};
constexpr CarrotShape TAIL{PHYSICS_ID_CARROT_TAIL, 0, TAIL_POINTS, TAIL_SEGMENTS, {}};

const CarrotShape& shapeOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::CarrotPartStraight: return STRAIGHT;
    case ObjectKind::CarrotHeadPart: return HEAD;
    case ObjectKind::CarrotTailPart: return TAIL;
    default: return CURVED;
    }
}

std::vector<ComplexObjectDef::Edge> layOut(const CarrotShape& shape, Vec2 pos, double angle) {
    std::vector<Vec2> points;
    points.reserve(shape.points.size());
    for (const Vec2 offset : shape.points) {
        // Going out to the board and back rounds the offset, and even an angle of 0 shortens it a little.
        points.push_back(((pos + offset) - pos).rotate(angle) + pos);
    }

    const std::size_t sides = shape.segments.size();
    std::vector<ComplexObjectDef::Edge> edges;
    edges.reserve(sides);
    for (std::size_t side = 0; side < sides; ++side) {
        const Segment segment = shape.segments[side];
        const Vec2 normal = shape.normals.empty() ? outwardNormal(points[side], points[(side + 1) % sides])
                                                  : shape.normals[side].rotate(angle);
        edges.push_back({Line{points[segment.from], points[segment.to]}, normal});
    }
    return edges;
}

} // namespace

CarrotPart::CarrotPart(ObjectKind kind, IReceiver& receiver, PegPhysics& world, Vec2 pos, int rotationType)
    : BoardObject(kind, receiver, pos), _rotationType(rotationType) {
    const CarrotShape& shape = shapeOf(kind);
    ComplexObjectDef def;
    def.edges = layOut(shape, pos, RADIANS_PER_ROTATION_TYPE * rotationType);
    def.elasticity = shape.elasticity;
    def.customId = shape.customId;
    def.receiver = this;
    _setPhysicObject(world.createComplexObject(std::move(def)));
}

void CarrotPart::tick() {
    if (_isHit && ++_deleteCounter == DELETE_TIME) {
        flagForRemoval();
    }
}

void CarrotPart::_onPhysicsCollision(const ICollisionObject& ball) {
    if (!_isHit) {
        _sendFromHere(Message::CarrotPartHit, ball.getCustomId());
        _isHit = true;
        setAwake(true);
    }
    startViewHit = true;
}

void CarrotPart::_sendDeleted() const {
    _sendFromHere(Message::CarrotPartDeleted);
}

} // namespace quorvale
