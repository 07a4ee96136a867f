#pragma once

// A chili or mini chili: an unseen owner and three parts, each a board object of its own. The two halves are solid and
// go after two hits each; the middle only winces at their hits, and goes with the first of them. The halves' messages
// pass through the owner.
//
// Lifetimes. A half shares the ownership of its owner, because the sweep that clears a level may drop the owner before
// the half has sent its last message. The owner only watches its parts.

#include "game/objects/BoardObject.h"
#include "pegphysics/PegPhysics.h"

#include <array>
#include <memory>

namespace quorvale {

// The middle, and the base of the halves. The position is the top left corner of the part's pictures.
class ChiliPart : public BoardObject {
public:
    ChiliPart(ObjectKind kind, IReceiver& receiver, Vec2 pos) : BoardObject(kind, receiver, pos) {}

    void tick() final {}
    void hit() { startViewHit = true; }

    // Cleared by the view.
    bool startViewHit = false;
};

class Chili final : public BoardObject, public IReceiver {
public:
    static constexpr int NR_HITS = 2;

    struct Whole {
        // The middle, the left half and the right half: the order in which they join the board, ahead of the owner.
        std::array<std::shared_ptr<ChiliPart>, 3> parts;
        std::shared_ptr<Chili> owner;
    };

    // `kind` is Chili or MiniChili, and `pos` is the centre.
    [[nodiscard]] static Whole create(ObjectKind kind, IReceiver& receiver, PegPhysics& world, Vec2 pos);

    // Makes the owner alone.
    Chili(ObjectKind kind, IReceiver& receiver, Vec2 pos) : BoardObject(kind, receiver, pos) {}

    void messageReceiver(Message message, const MessageData& data) override;
    void tick() override;

private:
    struct Side {
        std::weak_ptr<ChiliPart> half;
        int hits = 0;
    };

    void _countHit(Side& side);

    Side _left;
    Side _right;
    std::weak_ptr<ChiliPart> _middle;
};

} // namespace quorvale
