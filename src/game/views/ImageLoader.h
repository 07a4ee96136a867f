#pragma once

// Turns names of the art library into images that are bound to the drawing buffer. It owns neither.
//
// Views do this when the game starts and never afterwards. Where a kind of view comes and goes, its images are kept in
// a "look", which all views of that kind share and which must outlive them.

#include "bitmap_classes/BitmapRenderSequence.h"
#include "render/ArtLibrary.h"

#include <string>
#include <vector>

namespace quorvale {

// A name, or a stem with a run of numbers after it: {"pop", 1, 3} is pop1, pop2, pop3. A run may count down.
class ImageRun {
public:
    // NOLINTBEGIN(google-explicit-constructor): lists of names read best without the type.
    ImageRun(const char* name) : _names{name} {}
    ImageRun(const std::string& name) : _names{name} {}
    // NOLINTEND(google-explicit-constructor)
    ImageRun(const std::string& stem, int first, int last);

    [[nodiscard]] const std::vector<std::string>& names() const { return _names; }

private:
    std::vector<std::string> _names;
};

struct ImageLoader {
    ArtLibrary& art;
    BitmapRender& buffer;

    [[nodiscard]] BitmapRenderObject image(const std::string& name) const { return {buffer, art.getImage(name)}; }
    [[nodiscard]] BitmapRenderSequence sequence(const std::vector<ImageRun>& runs) const;
    // The usual animation, numbered from 1.
    [[nodiscard]] BitmapRenderSequence frames(const std::string& stem, int count) const {
        return sequence({ImageRun(stem, 1, count)});
    }
};

} // namespace quorvale
