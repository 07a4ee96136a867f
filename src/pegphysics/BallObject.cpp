/*
 * Moves a ball by one step and bounces it off what it meets. update stores the old position and
 * velocity before it moves the ball; findClosestCollision looks back along that path for the
 * contact nearest its start; collisionReaction then moves the ball to it and changes its velocity,
 * unless either side disables reactions, and tells both partners in any case. The search and
 * getTimeLeft read what update stored, so update has to run first.
 */
#include "pegphysics/BallObject.h"

#include <array>
#include <cstdint>

namespace quorvale {

namespace {

constexpr double FARTHEST_CONTACT = 999999;
// The gap that a bounce leaves between the ball and its partner.
constexpr double CONTACT_MARGIN = 0.1;
// A moving circle hands a ball a little more than its own motion, so that the ball gets away.
constexpr double PUSH_FACTOR = 1.1;
constexpr std::uint32_t RANDOM_TURN_SEED = 1;
constexpr double RANDOM_TURN_DIVISOR = 1000;

// The fractions of a step's path at which contact is sought. They are running sums, so the last is just short of 1.
constexpr auto PATH_SAMPLES = [] {
    constexpr double SPACING = 0.1;
    std::array<double, 11> samples{};
    for (std::size_t i = 1; i < samples.size(); ++i) {
        samples[i] = samples[i - 1] + SPACING;
    }
    return samples;
}();

} // namespace

BallObject::BallObject(const CircleObjectDef& def) : CircleObject(def, Kind::Ball), _velocity(def.velocity) {
    setAwake(true);
}

CollisionObjectInfo BallObject::getInfo() const {
    CollisionObjectInfo info = CircleObject::getInfo();
    info.velocity = _velocity;
    return info;
}

void BallObject::update(double dt, const WorldSettings& world) {
    _deltaTime = dt;
    _oldVelocity = _velocity;
    _oldPos = _centre;

    _velocity = (_velocity + Vec2{0, world.gravity} * dt) * world.damping;
    if (_velocity.lengthSqr() > world.maxSpeed * world.maxSpeed) {
        _velocity = _velocity.normalize() * world.maxSpeed;
    }
    _centre = _centre + _velocity * dt;
}

double BallObject::getTimeLeft() const {
    const double speed = _oldVelocity.length();
    // The way covered is timed at the speed from before the step: 3 pixels at 500 a second use
    // 0.006 of a step of 0.01 and leave 0.004.
    return _deltaTime - (speed < Vec2::EPSILON ? 0 : _centre.distance(_oldPos) / speed);
}

bool BallObject::_touchesCircleOf(const CollisionObject& other, Vec2 at) const {
    const double reach = _radius + other.radius();
    return other.centre().distanceSqr(at) <= reach * reach;
}

template <typename Touches>
Vec2 BallObject::_lastFreePoint(Touches touches) const {
    const Vec2 path = _centre - _oldPos;
    Vec2 free = _oldPos;
    // The start is tested too, so a ball that already touches there stays at its old position. On
    // a path of 10 pixels with contact from 6.5 on, the sample at 7 touches and the result lies at
    // 6.
    for (const double fraction : PATH_SAMPLES) {
        const Vec2 sample = _oldPos + path * fraction;
        if (touches(sample)) {
            break;
        }
        free = sample;
    }
    return free;
}

std::optional<BallObject::Contact>
BallObject::findClosestCollision(std::span<CollisionObject* const> candidates) const {
    std::optional<Contact> closest;
    double best = FARTHEST_CONTACT;
    const auto consider = [&](const Contact& contact) {
        // At equal distances the earlier candidate wins, so the order of the candidates matters.
        if (const double distance = _oldPos.distance(contact.point); distance < best) {
            best = distance;
            closest = contact;
        }
    };

    for (CollisionObject* const other : candidates) {
        // Contact is decided at the end of the step; the path serves only to find where it began.
        if (other == this || !_touchesCircleOf(*other, _centre)) {
            continue;
        }
        if (other->kind() != Kind::Complex) {
            consider({other, nullptr, _lastFreePoint([&](Vec2 at) { return _touchesCircleOf(*other, at); })});
            continue;
        }
        for (const ComplexObject::Edge& edge : static_cast<const ComplexObject*>(other)->edges()) {
            const auto touchesEdge = [&](Vec2 at) { return edge.line.circleIntersects(at, _radius); };
            // A ball that moves the way the normal points is already leaving the edge and must not
            // be caught by it again.
            if (_velocity.dot(edge.normal) <= 0 && touchesEdge(_centre)) {
                consider({other, &edge, _lastFreePoint(touchesEdge)});
            }
        }
    }
    return closest;
}

void BallObject::collisionReaction(const Contact& contact, const WorldSettings& world) {
    CollisionObject& partner = *contact.partner;
    if (!def().disableReactions && !partner.def().disableReactions) {
        _bounce(contact, world);
        if (def().removable) {
            remove();
        }
        if (partner.def().removable) {
            partner.remove();
        }
    }
    reportCollision(partner);
    partner.reportCollision(*this);
}

void BallObject::_bounce(const Contact& contact, const WorldSettings& world) {
    const CollisionObjectDef& other = contact.partner->def();
    const Response response{(def().bounceValue + other.bounceValue) / 2, (def().elasticity + other.elasticity) / 2};

    if (contact.edge == nullptr) {
        _centre = contact.point;
        _bounceOffCircle(static_cast<CircleObject&>(*contact.partner), response, world);
        return;
    }
    _centre = contact.point + contact.edge->normal * CONTACT_MARGIN;
    _velocity.reflectSelf(contact.edge->line.dir());
    _applyResponse(contact.edge->normal, response);
}

void BallObject::_bounceOffCircle(CircleObject& circle, Response response, const WorldSettings& world) {
    // This has to come before the normal is taken: it parts even coinciding centres, whose zero
    // vector would normalize to NaN.
    _offsetOutPos(circle);
    const Vec2 normal = (_centre - circle.centre()).normalize();
    if (circle.kind() == Kind::Ball) {
        _physicsResponse(static_cast<BallObject&>(circle), normal, response.bounce);
        return;
    }

    _velocity.reflectSelf(normal.normalRight());
    if (circle.turnsBallsAtRandom()) {
        _velocity.rotateSelf(_nextRandomTurn());
    }
    _applyResponse(normal, response);
    if (circle.kind() == Kind::AnimatedCircle) {
        _takePush(static_cast<const AnimatedCircleObject&>(circle).displacement(), normal, response, world);
    }
}

void BallObject::_offsetOutPos(const CircleObject& circle) {
    const Vec2 apart = _centre - circle.centre();
    const double distance = apart.length();
    // Negative if the ball stopped short of contact; it is then drawn closer, so the gap is the
    // margin either way. With radii that add up to 15 and a distance of 16, the ball moves 0.9
    // inwards and ends 15.1 away.
    const double overlap = (_radius + circle.radius()) - distance;
    const Vec2 wayOut = distance == 0 ? Vec2{1, 1} : apart;
    _centre = _centre + wayOut.normalize() * (overlap + CONTACT_MARGIN);
}

// The two balls trade momentum along the normal and keep what lies across it.
void BallObject::_physicsResponse(BallObject& other, Vec2 normal, double restitution) {
    const double mass = def().mass;
    const double otherMass = other.def().mass;
    const Vec2 along = normal * normal.dot(_velocity);
    const Vec2 otherAlong = normal * normal.dot(other._velocity);
    const Vec2 momentum = along * mass + otherAlong * otherMass;
    const double perMass = 1 / (mass + otherMass);

    // With equal masses and parts of 4 and 0 along the normal, a restitution of 1 swaps them and
    // one of 0 leaves 2 for each. The formula for the other ball reads the saved parts, so the new
    // _velocity does not disturb it.
    _velocity = (momentum + (otherAlong - along) * (otherMass * restitution)) * perMass + (_velocity - along);
    other._velocity =
        (momentum + (along - otherAlong) * (mass * restitution)) * perMass + (other._velocity - otherAlong);
}

void BallObject::_takePush(Vec2 displacement, Vec2 normal, Response response, const WorldSettings& world) {
    const Vec2 push = displacement * (1 / world.timeStep);
    // A circle that moves against the ball's new course gives no push. Otherwise the response acts
    // a second time, on the sum: a bounce of 0.5 halves the push and leaves a quarter of the
    // ball's own speed.
    if (push.dot(_velocity) > 0) {
        _centre = _centre + displacement * PUSH_FACTOR;
        _velocity = _velocity + push * PUSH_FACTOR;
        _applyResponse(normal, response);
    }
}

// The bounce value changes the speed, the elasticity only the direction.
void BallObject::_applyResponse(Vec2 normal, Response response) {
    _velocity = _velocity * response.bounce;
    if (response.elasticity > 1 + Vec2::EPSILON || response.elasticity < 1 - Vec2::EPSILON) {
        const Vec2 along = _velocity.project(normal);
        // Bends the direction and then restores the speed: (3, 4) with the normal (0, 1) and an
        // elasticity of 0.5 becomes (3, 2), stretched back to length 5 as about (4.16, 2.77).
        _velocity = (along * response.elasticity + (_velocity - along)).normalize() * _velocity.length();
    }
}

double BallObject::_nextRandomTurn() {
    if (!_mtRandom) {
        // Each ball gets its own generator at its first random turn, with a fixed seed, so its
        // turns come in the same sequence in every game.
        _mtRandom = std::make_unique<MtRandom>(RANDOM_TURN_SEED);
    }
    return _mtRandom->nextDouble() / RANDOM_TURN_DIVISOR;
}

} // namespace quorvale
