/*
 * Sets up the buckets and their rims from fixed tables and keeps track of which buckets are lit.
 * Lighting tries random buckets first and then falls back on the leftmost grey one; the same
 * search for a grey bucket tells whether all are lit.
 */
#include "game/board/BucketHandler.h"

#include "game/objects/PhysicsIds.h"

namespace quorvale {

namespace {

struct Opening {
    Vec2 topLeft;
    int width;
};

struct Rim {
    Vec2 centre;
    double diameter;
};

constexpr int BUCKET_HEIGHT = 25;
// The position in the table becomes the bucket's number. The first spans x from 13 to 136.
constexpr std::array<Opening, BucketHandler::NR_BUCKETS> OPENINGS{
    {{{13, 614}, 123}, {{145, 612}, 140}, {{308, 610}, 123}, {{445, 619}, 160}, {{620, 619}, 135}}};
constexpr std::array<Rim, BucketHandler::NR_BUCKETS + 1> RIMS{
    {{{12, 602}, 40}, {{137, 605}, 40}, {{298, 601}, 40}, {{446, 605}, 48}, {{609, 607}, 40}, {{754, 598}, 40}}};

constexpr int LIGHTING_TRIES = 10;

} // namespace

BucketHandler::BucketHandler(IReceiver& receiver, PegPhysics& world) {
    for (std::size_t index = 0; index < NR_BUCKETS; ++index) {
        const Opening& opening = OPENINGS[index];
        _buckets[index] = std::make_shared<Bucket>(receiver, world, opening.topLeft, opening.width, BUCKET_HEIGHT,
                                                   static_cast<int>(index));
    }
    // The rims are kept by the collision world alone and share one id, so a hit does not tell
    // which rim it was.
    for (const Rim& rim : RIMS) {
        CircleObjectDef def;
        def.pos = rim.centre;
        def.diameter = rim.diameter;
        def.customId = PHYSICS_ID_BUCKET_EDGES;
        world.createCircleObject(def);
    }
}

bool BucketHandler::allBucketsColored() const {
    return _firstGrayBucket() == nullptr;
}

void BucketHandler::makeReady() {
    for (const auto& bucket : _buckets) {
        bucket->setNrBalls(0);
        bucket->makeGray();
    }
}

void BucketHandler::litUpBucket(MtRandom& random) {
    // With four of five lit, ten tries all miss about 11% of the time (0.8 to the tenth). The
    // fallback below then lights the last one without drawing a number.
    for (int tries = 0; tries < LIGHTING_TRIES; ++tries) {
        if (Bucket& bucket = *_buckets[random.nextIndex(NR_BUCKETS)]; !bucket.isColored()) {
            bucket.litUp();
            return;
        }
    }
    if (Bucket* const bucket = _firstGrayBucket()) {
        bucket->litUp();
    }
}

void BucketHandler::reset() {
    for (const auto& bucket : _buckets) {
        bucket->reset();
    }
}

void BucketHandler::debugFill() {
    for (const auto& bucket : _buckets) {
        bucket->debugFill();
    }
}

Bucket* BucketHandler::_firstGrayBucket() const {
    for (const auto& bucket : _buckets) {
        if (!bucket->isColored()) {
            return bucket.get();
        }
    }
    return nullptr;
}

} // namespace quorvale
