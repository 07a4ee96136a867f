/*
 * Runs the levels of a game. initLevel seeds a generator, draws a map and builds its entries; an
 * object that can be seen gets its view before it joins the list. A tick steps the physics, ticks
 * the awake objects and then the balls, and finally sweeps out what was flagged. Pegs change kind
 * by replacement: the old one is flagged and a new one with the same motion is added. Since
 * flagged objects stay listed for a while, counts and picks have to leave them out.
 */
#include "game/board/Board.h"

#include "game/objects/PhysicsIds.h"
#include "game/objects/Playfield.h"
#include "util/Int32.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

namespace quorvale {

namespace {

// The time step is one over the tick rate because tick() updates the world exactly once.
constexpr WorldSettings WORLD{.width = GAME_WIDTH,
                              .height = GAME_HEIGHT,
                              .cellSize = 40,
                              .timeStep = 1.0 / GAME_TICK_RATE,
                              .maxIterationSteps = 1,
                              .gravity = 700,
                              .damping = 0.985,
                              .maxSpeed = 800};

struct Wall {
    int customId;
    Vec2 topLeft;
    double width;
    double height;
};

// The walls lie outside the playfield, with their inner faces on its border. The side walls start
// 50 above the border and are 50 taller to match, and the top wall sticks out 50 on both sides, so
// the corners are closed. There is no wall at the bottom.
constexpr double WALL_THICKNESS = 50;
constexpr std::array WALLS{
    Wall{PHYSICS_ID_TOP_WALL,
         {PLAYFIELD_BORDER_TOP_X - WALL_THICKNESS, PLAYFIELD_BORDER_TOP_Y - WALL_THICKNESS},
         PLAYFIELD_BORDER_WIDTH + 2 * WALL_THICKNESS,
         WALL_THICKNESS},
    Wall{PHYSICS_ID_RIGHT_WALL,
         {PLAYFIELD_BORDER_RIGHT_X, PLAYFIELD_BORDER_RIGHT_Y - WALL_THICKNESS},
         WALL_THICKNESS,
         PLAYFIELD_BORDER_HEIGHT + WALL_THICKNESS},
    Wall{PHYSICS_ID_LEFT_WALL,
         {PLAYFIELD_BORDER_LEFT_X - WALL_THICKNESS, PLAYFIELD_BORDER_LEFT_Y - WALL_THICKNESS},
         WALL_THICKNESS,
         PLAYFIELD_BORDER_HEIGHT + WALL_THICKNESS},
};

constexpr double MIN_SHOT_SPEED = 200;
constexpr Vec2 STRAIGHT_DOWN{0, 1};

// Radians. The range is not centred on 0, so split balls mostly veer clockwise: recorded games depend on it.
constexpr double SPLIT_ANGLE_RANGE = std::numbers::pi / 4 + 0.3;
// A draw from 0 to 1 gives angles from about -0.09 to 0.99, or -5 to 57 degrees.
constexpr double SPLIT_ANGLE_OFFSET = std::numbers::pi / 8 - 0.3;

Vec2 pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// A negative seed wraps to unsigned: -1 becomes 4294967295.
MtRandom generatorFor(int seed, const IClock& clock) {
    return MtRandom(static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(toInt32(clock.getMilliseconds())));
}

bool isLive(const BoardObject& object, ObjectKind kind) {
    return object.kind() == kind && !object.removeFlag();
}

} // namespace

// The initialisers depend on the order of the members: the generator needs the seed and the clock,
// and the buckets need the collision world. The generator made here serves only until initLevel
// replaces it.
Board::Board(IBoardView& view, IReceiver& receiver, const LevelSource& levels)
    : _view(view),
      _receiver(receiver),
      _clock(levels.clock),
      _seed(levels.seed),
      _mtRandom(generatorFor(_seed, _clock)),
      _maps(levels.catalogue),
      _pegPhysics(WORLD),
      _bucketHandler(receiver, _pegPhysics) {
    // The buckets enter the list before anything else, so the objects of a level come after them.
    for (const auto& bucket : _bucketHandler.buckets()) {
        _view.createBucketView(bucket);
        _add(bucket);
    }
    _createPlayfieldBox();
}

void Board::_createPlayfieldBox() {
    for (const Wall& wall : WALLS) {
        ComplexObjectDef def = ComplexObjectDef::box(wall.topLeft, wall.width, wall.height);
        def.customId = wall.customId;
        _pegPhysics.createComplexObject(std::move(def));
    }
}

void Board::initLevel() {
    _ballIdOffset = 0;
    // Seeded before the seed moves on: starting from 7, the levels use 7, 8, 9. The addition wraps
    // at the largest int instead of overflowing.
    _mtRandom = generatorFor(_seed, _clock);
    _seed = wrappingAdd(_seed, 1);
    // Otherwise a lit-up peg could appear where a peg of the previous level stood.
    _vacatedPlaces.clear();

    const MapRecord& map = _maps.getRandomMap(_mtRandom);
    // A map without a name keeps the name shown before.
    _mapName = map.name.value_or(_mapName);
    map.forEachInBuildOrder([this](const MapObject& entry) { _build(entry); });
}

void Board::_build(const MapObject& entry) {
    const Vec2 pos = pointAt(entry.wholeX(), entry.wholeY());
    // Only pegs use the motion, and a bumper takes just its position. Carrots and chilis are built
    // from the position alone.
    const PegMotion motion{pos, {entry.dx, entry.dy}, static_cast<double>(entry.wholeSpeed())};
    const int rotationType = entry.rotationType();

    switch (entry.t) {
    case MapObjectType::Peg: _addPeg(ObjectKind::Peg, motion); break;
    case MapObjectType::BubblePeg: _addPeg(ObjectKind::BubblePeg, motion); break;
    case MapObjectType::BumperPeg: _addPeg(ObjectKind::BumperPeg, motion); break;
    case MapObjectType::SplitPeg: _addPeg(ObjectKind::SplitPeg, motion); break;
    case MapObjectType::CarrotPart: _addCarrotPart(ObjectKind::CarrotPart, pos, rotationType); break;
    case MapObjectType::CarrotHeadPart: _addCarrotPart(ObjectKind::CarrotHeadPart, pos, rotationType); break;
    case MapObjectType::CarrotTailPart: _addCarrotPart(ObjectKind::CarrotTailPart, pos, rotationType); break;
    case MapObjectType::CarrotPartStraight: _addCarrotPart(ObjectKind::CarrotPartStraight, pos, rotationType); break;
    case MapObjectType::Chili: _addChili(ObjectKind::Chili, pos); break;
    case MapObjectType::MiniChili: _addChili(ObjectKind::MiniChili, pos); break;
    }
}

void Board::_addPeg(ObjectKind kind, const PegMotion& motion) {
    if (kind == ObjectKind::BubblePeg) {
        const auto bubble = std::make_shared<BubblePeg>(_receiver, _pegPhysics, motion);
        _view.createBubblePegView(bubble);
        _add(bubble);
    } else if (kind == ObjectKind::BumperPeg) {
        const auto bumper = std::make_shared<BumperPeg>(_receiver, _pegPhysics, motion.pos);
        _view.createBumperPegView(bumper);
        _add(bumper);
    } else {
        // Serves plain, split, multiplier and lit-up pegs, which differ only in the kind passed
        // on.
        const auto peg = std::make_shared<Peg>(kind, _receiver, _pegPhysics, motion);
        _view.createPegView(peg);
        _add(peg);
    }
}

void Board::_addCarrotPart(ObjectKind kind, Vec2 pos, int rotationType) {
    const auto part = std::make_shared<CarrotPart>(kind, _receiver, _pegPhysics, pos, rotationType);
    _view.createCarrotPartView(part);
    _add(part);
}

void Board::_addChili(ObjectKind kind, Vec2 pos) {
    const Chili::Whole chili = Chili::create(kind, _receiver, _pegPhysics, pos);
    for (const auto& part : chili.parts) {
        _view.createChiliPartView(part);
        _add(part);
    }
    // The owner is listed after its parts and gets no view, since only the parts are drawn.
    _add(chili.owner);
}

void Board::_add(std::shared_ptr<BoardObject> object) {
    // The kind has to be read before the next line moves the pointer away.
    _countAsListed(object->kind(), 1);
    _boardObjects.add(std::move(object));
}

void Board::_countAsListed(ObjectKind kind, int change) {
    // Goes through all groups because a kind may belong to more than one.
    for (std::size_t group = 0; group < OBJECT_GROUP_COUNT; ++group) {
        if (belongsTo(kind, static_cast<ObjectGroup>(group))) {
            _listedPerGroup[group] += change;
        }
    }
}

int Board::count(ObjectGroup group) const {
    // Starts from the listed total and takes off the flagged: 30 listed with 2 flagged gives 28.
    // This avoids walking the whole list, but relies on each addition and sweep keeping the totals
    // in step.
    int live = _listedPerGroup[static_cast<std::size_t>(group)];
    _boardObjects.forEachFlagged([&](const BoardObject& object) { live -= belongsTo(object.kind(), group) ? 1 : 0; });
    return live;
}

Ball& Board::createBall(int x, int y, double force) {
    const Vec2 start = pointAt(BALL_START_X, BALL_START_Y);
    const Vec2 target = pointAt(x, y);
    // A zero-length vector has no direction to normalise.
    const Vec2 direction = target == start ? STRAIGHT_DOWN : (target - start).normalize();
    // A force of 150 is raised to 200, while 500 stays as it is.
    return _addBall(start, direction * std::max(force, MIN_SHOT_SPEED), Ball::Type::Normal);
}

Ball& Board::createSplitBall(Vec2 pos, Vec2 velocity) {
    // Takes one number from the level's generator, so each split shifts the picks that follow.
    const double angle = _mtRandom.nextDouble() * SPLIT_ANGLE_RANGE - SPLIT_ANGLE_OFFSET;
    return _addBall(pos, velocity.rotate(angle), Ball::Type::Multi);
}

Ball& Board::_addBall(Vec2 pos, Vec2 velocity, Ball::Type type) {
    // Shots and split balls share one run of ids, which restarts at 0 with each level.
    const auto ball = std::make_shared<Ball>(_receiver, _pegPhysics, pos, velocity, type, _ballIdOffset++);
    _view.createBallView(ball);
    _balls.add(ball);
    _nrNormalBalls += type == Ball::Type::Normal ? 1 : 0;
    return *ball;
}

BallTally& Board::tallyOf(int ballId) {
    for (const auto& ball : _balls) {
        if (ball->getBallID() == ballId) {
            return ball->tally();
        }
    }
    // Blanked on each miss, so that changes made after an earlier miss do not show up.
    _blankTally = {};
    return _blankTally;
}

const Ball* Board::getBallAtTick(int ticks) const {
    for (const auto& ball : _balls) {
        if (ball->getLifeTicks() == ticks) {
            return ball.get();
        }
    }
    return nullptr;
}

void Board::makeMultiplierPeg() {
    if (Peg* const peg = _pickPlainPeg()) {
        _replacePeg(*peg, ObjectKind::MultiplierPeg);
    }
}

int Board::makeLitUpPeg() {
    PegMotion place;
    if (Peg* const peg = _pickPlainPeg()) {
        // Copied, as the x is still needed after the replacement. If neither branch runs, the
        // default motion supplies the 0.
        place = peg->motion();
        _replacePeg(*peg, ObjectKind::LitUpPeg);
    } else if (!_vacatedPlaces.empty()) {
        place = _vacatedPlaces.back();
        // Each vacated place is used once.
        _vacatedPlaces.pop_back();
        _addPeg(ObjectKind::LitUpPeg, place);
    }
    return toInt32(place.pos.x);
}

void Board::makeAllLitUpToMultipliers() {
    // Fixed beforehand because replacing adds to the list during the loop; the new pegs need no
    // visit.
    const std::size_t listed = _boardObjects.size();
    for (std::size_t slot = 0; slot < listed; ++slot) {
        if (BoardObject& object = *_boardObjects[slot]; isLive(object, ObjectKind::LitUpPeg)) {
            _replacePeg(static_cast<Peg&>(object), ObjectKind::MultiplierPeg);
        }
    }
}

// Takes a number only if there is a peg to pick.
Peg* Board::_pickPlainPeg() {
    const auto pegs = static_cast<std::size_t>(count(ObjectGroup::Pegs));
    std::size_t toSkip = pegs == 0 ? 0 : _mtRandom.nextIndex(pegs);
    for (const auto& object : _boardObjects) {
        // The countdown moves only on live plain pegs, as the kind is tested first. A draw of 2
        // passes over two of them and returns the third.
        if (isLive(*object, ObjectKind::Peg) && toSkip-- == 0) {
            return static_cast<Peg*>(object.get());
        }
    }
    return nullptr;
}

// The old peg stays solid until the next sweep that reaches it.
void Board::_replacePeg(Peg& peg, ObjectKind kind) {
    // Keeps the sweep from noting this place as vacated, since the successor already stands there.
    peg.disableDeleteMessage();
    peg.flagForRemoval();
    _addPeg(kind, peg.motion());
}

void Board::tick() {
    _pegPhysics.update();
    _boardObjects.forEachAwakeSlot([this](std::size_t slot) { _boardObjects[slot]->tick(); });
    for (const auto& ball : _balls) {
        ball->tick();
    }
    // Sweeping comes last, so that objects flagged during the tick stay in their lists while
    // others are still being ticked.
    _removeFlaggedBalls();
    _removeFlaggedBoardObjects();
}

void Board::_removeFlaggedBalls() {
    _balls.sweep([this](Ball& ball) {
        ball.cleanUp();
        // A flagged normal ball counts until this point.
        _nrNormalBalls -= ball.getType() == Ball::Type::Normal ? 1 : 0;
    });
}

void Board::_removeFlaggedBoardObjects() {
    _boardObjects.sweep([this](BoardObject& object) {
        // Lit-up, split, bubble and bumper pegs leave no place behind, nor does a peg that was
        // replaced.
        if (object.kind() == ObjectKind::Peg || object.kind() == ObjectKind::MultiplierPeg) {
            if (const auto& peg = static_cast<const Peg&>(object); !peg.getDisabledDeleteMessage()) {
                _vacatedPlaces.push_back(peg.motion());
            }
        }
        object.cleanUp();
        // Matches the +1 from _add; count() would drift without it.
        _countAsListed(object.kind(), -1);
    });
}

void Board::clearLevel() {
    for (const auto& object : _boardObjects) {
        // The buckets serve every level. The rest stays listed until swept, but count() leaves it
        // out at once.
        if (object->kind() != ObjectKind::Bucket) {
            object->flagForRemoval();
        }
    }
}

} // namespace quorvale
