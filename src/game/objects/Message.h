#pragma once

// The game's event bus: a chain of receivers that call one another directly, from the objects on the board up to the
// rules. There is no queue. A receiver may send further messages, or add to the board, before it returns, and it
// ignores what it does not know.

#include "math/Vec2.h"
#include "util/Real.h"

#include <string_view>

namespace quorvale {

// Unless noted, value1 and value2 are the sender's position as of its latest tick.
enum class Message {
    // value3 is the id of the ball that hit.
    PegHit,
    MultiplierHit,
    LitUpPegHit,
    SplitPegHit,
    BubblePegHit, // value4: the hits that the peg has taken
    BumperPegHit,
    ChiliLeftHit, // value4 of all four halves: 1 for the hit that finishes the half, else 0
    ChiliRightHit,
    MiniChiliLeftHit,
    MiniChiliRightHit,
    CarrotPartHit,

    PegDeleted,
    MultiplierPegDeleted,
    LitUpPegDeleted,
    SplitPegDeleted,
    BubblePegDeleted,
    BumperDeleted,
    ChiliLeftDeleted,
    ChiliRightDeleted,
    MiniChiliLeftDeleted,
    MiniChiliRightDeleted,
    CarrotPartDeleted,

    // value5 is the ball's id.
    BallHitBucket,     // value3: the ball's accumulated score; value4: the bucket's id
    BallHitBucketEdge, // value3: edges hit in a row
    BallHitTopWall,    // value3: hits on this wall
    BallHitLeftWall,   // value3: hits on this wall; value4: hits on the opposite one
    BallHitRightWall,

    // One of these two follows every contact. value3 and value4 are the ball's velocity after it.
    BallHitSplit,
    BallOtherHit, // value5: 1 if the partner is a peg, a bumper or a chili half, else 0

    // No values.
    BallDeleted,
    BucketLit,
    BucketNotLit,

    // value1 is the button's id.
    ButtonTurnedOn,
    ButtonTurnedOff,
};

// The first two groups above: a ball has hit an object, and an object has left the board.
[[nodiscard]] constexpr bool isHitMessage(Message message) {
    return message >= Message::PegHit && message <= Message::CarrotPartHit;
}

[[nodiscard]] constexpr bool isDeletedMessage(Message message) {
    return message >= Message::PegDeleted && message <= Message::CarrotPartDeleted;
}

// For example "peg_hit".
[[nodiscard]] std::string_view messageName(Message message);

struct MessageData {
    static constexpr double UNSET = NOT_A_NUMBER;

    double value1 = UNSET;
    double value2 = UNSET;
    double value3 = UNSET;
    double value4 = UNSET;
    double value5 = UNSET;

    [[nodiscard]] Vec2 pos() const { return {value1, value2}; }
};

class IReceiver {
public:
    virtual ~IReceiver() = default;

    virtual void messageReceiver(Message message, const MessageData& data) = 0;
};

} // namespace quorvale
