#pragma once

// Plays a clip as the game would and lays chosen frames side by side on the garden's dusk.

#include "art/Canvas.h"
#include "render/ArtLibrary.h"

#include <string>
#include <vector>

namespace quorvale::art {

struct ClipPreview {
    std::string clip;
    std::vector<int> frames{1}; // counted in display frames from the start
    // What the game would do to the clip: "[FRAME ]PATH=TEXT" or "[FRAME ]PATH:PROPERTY=NUMBER".
    std::vector<std::string> changes;
    int columns = 2;
    int zoom = 1;

    [[nodiscard]] Canvas render(ArtLibrary& art) const;
};

} // namespace quorvale::art
