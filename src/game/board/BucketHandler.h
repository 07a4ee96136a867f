#pragma once

// The five buckets, and the six round rims between and beside them. A level is won when every bucket is lit.

#include "game/objects/Bucket.h"
#include "game/objects/Message.h"
#include "math/MtRandom.h"
#include "pegphysics/PegPhysics.h"

#include <array>
#include <cstddef>
#include <memory>

namespace quorvale {

class BucketHandler {
public:
    static constexpr std::size_t NR_BUCKETS = 5;
    using Buckets = std::array<std::shared_ptr<Bucket>, NR_BUCKETS>;

    // Puts the buckets and then the rims into the world. The buckets send their messages to the receiver.
    BucketHandler(IReceiver& receiver, PegPhysics& world);

    // From left to right.
    [[nodiscard]] const Buckets& buckets() const { return _buckets; }
    [[nodiscard]] bool allBucketsColored() const;

    // Makes every bucket grey and empty.
    void makeReady();
    // Lights one grey bucket, if there is any. Every try takes a number, also when all are lit already.
    void litUpBucket(MtRandom& random);
    // Buckets stand still: a tick changes nothing.
    void tick() {}
    void reset();
    void debugFill();

private:
    [[nodiscard]] Bucket* _firstGrayBucket() const;

    Buckets _buckets;
};

} // namespace quorvale
