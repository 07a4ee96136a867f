#pragma once

// Every frame of every kind of carrot piece at each of the sixteen turns, shared by all pieces of one kind and turn.
// They are made when first asked for. A level's worth takes longer than a frame lasts, so it can be done ahead.

#include "bitmap_classes/BitmapRender.h"
#include "game/objects/ObjectKind.h"
#include "render/ArtLibrary.h"

#include <array>
#include <map>
#include <vector>

namespace quorvale {

class CarrotPictures {
public:
    explicit CarrotPictures(ArtLibrary& art) : _art(art) {}

    // The whole piece and then its hit, each centred on the piece's position. Any rotation type will do.
    [[nodiscard]] const std::vector<SharedBitmap>& get(ObjectKind kind, int rotationType);

    // Makes those of one more turn. False once all have been made.
    bool turnAhead();

private:
    static constexpr int TURNS = 16;

    const std::vector<SharedBitmap>& _atTurn(ObjectKind kind, int turn);

    ArtLibrary& _art;
    std::map<ObjectKind, std::array<std::vector<SharedBitmap>, TURNS>> _pictures;
    int _turnsAhead = 0;
};

} // namespace quorvale
