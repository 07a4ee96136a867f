#pragma once

// Every kind of thing on the board. Kinds that differ only in data share a class, so this is what the board counts by
// and what a view picks its pictures by.

namespace quorvale {

enum class ObjectKind {
    Peg,
    MultiplierPeg,
    LitUpPeg,
    SplitPeg,
    BubblePeg,
    BumperPeg,

    CarrotPart,
    CarrotPartStraight,
    CarrotHeadPart,
    CarrotTailPart,

    Chili,
    ChiliMiddle,
    ChiliLeft,
    ChiliRight,

    MiniChili,
    MiniChiliMiddle,
    MiniChiliLeft,
    MiniChiliRight,

    Bucket,
    Ball,
};

} // namespace quorvale
