#pragma once

// The world of one game: the collision world, the buckets and walls that last throughout, the objects of the current
// level and the balls in flight. Everything on it sends its messages to the board's receiver, which may call back and
// add balls and pegs in the middle of a tick. Nothing leaves but in the two sweeps at the end of the tick.
//
// Each level has a generator of its own, which serves the map choice and then every pick of the level in the order in
// which things happen. The picks go by the order of the object list, so recorded games depend on that order too.
//
// The view, the receiver, the clock and the catalogue's maps must outlive the board. Of a peg that has gone the board
// keeps a copy of its motion, not its collision object.

#include "game/board/BucketHandler.h"
#include "game/board/IBoardView.h"
#include "game/board/ObjectGroup.h"
#include "game/objects/Ball.h"
#include "game/objects/Peg.h"
#include "levels/Maps.h"
#include "math/MtRandom.h"
#include "pegphysics/PegPhysics.h"
#include "platform/IClock.h"
#include "util/SlotList.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace quorvale {

// What decides the levels of a game.
struct LevelSource {
    MapCatalogue catalogue;
    // Of the first level; each further level adds 1.
    int seed;
    // Seeds the one level whose seed comes to 0, if there is such a level.
    const IClock& clock;
};

class Board {
public:
    // Throws std::invalid_argument if the catalogue holds no map. Sends no message.
    Board(IBoardView& view, IReceiver& receiver, const LevelSource& levels);

    // Draws the next map and builds it.
    void initLevel();
    void tick();
    // Flags every object but the buckets. Balls stay.
    void clearLevel();
    [[nodiscard]] std::string_view getMapName() const { return _mapName; }

    // Shoots from the launch point towards (x, y), or straight down if that is the launch point itself.
    Ball& createBall(int x, int y, double force);
    // The new ball's velocity is the given one, turned at random.
    Ball& createSplitBall(Vec2 pos, Vec2 velocity);

    // Replaces a plain peg, picked at random, if there is one.
    void makeMultiplierPeg();
    // Likewise, but with no plain peg left it takes the place of the latest plain or multiplier peg to have gone.
    // Gives the new peg's x, or 0 if none was made.
    int makeLitUpPeg();
    void makeAllLitUpToMultipliers();

    void makeBucketsReady() { _bucketHandler.makeReady(); }
    void litUpBucket() { _bucketHandler.litUpBucket(_mtRandom); }
    [[nodiscard]] bool allBucketsColored() const { return _bucketHandler.allBucketsColored(); }

    // Flagged objects do not count; flagged balls do.
    [[nodiscard]] int count(ObjectGroup group) const;
    [[nodiscard]] int getNrBallsOnBoard() const { return static_cast<int>(_balls.size()); }
    [[nodiscard]] int getNrNormalBallsOnBoard() const { return _nrNormalBalls; }

    // For an id that no ball on the board has, a blank tally whose changes are lost.
    [[nodiscard]] BallTally& tallyOf(int ballId);
    // The first ball that is exactly this old, or null.
    [[nodiscard]] const Ball* getBallAtTick(int ticks) const;

private:
    void _createPlayfieldBox();
    void _build(const MapObject& entry);
    void _addPeg(ObjectKind kind, const PegMotion& motion);
    void _addCarrotPart(ObjectKind kind, Vec2 pos, int rotationType);
    void _addChili(ObjectKind kind, Vec2 pos);
    void _add(std::shared_ptr<BoardObject> object);
    void _countAsListed(ObjectKind kind, int change);
    Ball& _addBall(Vec2 pos, Vec2 velocity, Ball::Type type);

    [[nodiscard]] Peg* _pickPlainPeg();
    void _replacePeg(Peg& peg, ObjectKind kind);

    void _removeFlaggedBalls();
    void _removeFlaggedBoardObjects();

    IBoardView& _view;
    IReceiver& _receiver;
    const IClock& _clock;
    int _seed;
    MtRandom _mtRandom;
    Maps _maps;
    std::string_view _mapName;

    PegPhysics _pegPhysics;
    BucketHandler _bucketHandler;
    SlotList<BoardObject> _boardObjects;
    // Flagged objects included.
    std::array<int, OBJECT_GROUP_COUNT> _listedPerGroup{};
    std::vector<PegMotion> _vacatedPlaces;

    SlotList<Ball> _balls;
    int _nrNormalBalls = 0;
    int _ballIdOffset = 0;
    BallTally _blankTally;
};

} // namespace quorvale
