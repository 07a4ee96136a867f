#pragma once

// Every frame of every kind of carrot piece at each of the sixteen turns. Turning them takes longer than a frame lasts,
// so it is done once, ahead of any game, and all pieces of one kind and turn share the result.

#include "bitmap_classes/BitmapRender.h"
#include "game/objects/ObjectKind.h"
#include "render/ArtLibrary.h"

#include <array>
#include <map>
#include <vector>

namespace quorvale {

class CarrotPictures {
public:
    explicit CarrotPictures(ArtLibrary& art);

    // The whole piece and then its hit, each centred on the piece's position. Any rotation type will do.
    [[nodiscard]] const std::vector<SharedBitmap>& get(ObjectKind kind, int rotationType) const;

private:
    static constexpr int TURNS = 16;

    std::map<ObjectKind, std::array<std::vector<SharedBitmap>, TURNS>> _pictures;
};

} // namespace quorvale
