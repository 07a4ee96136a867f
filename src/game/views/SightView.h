#pragma once

// The aiming arrow: an image for each whole step of power, turned about the launch point into a picture of the view's
// own. The picture is kept for as long as the aim rests.

#include "game/rules/Sight.h"
#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"

#include <optional>
#include <vector>

namespace quorvale {

class SightView final : public BaseView {
public:
    SightView(const Sight& sight, const ImageLoader& load);

private:
    struct Aim {
        int power;
        double radians;

        bool operator==(const Aim&) const = default;
    };

    void _draw() override;
    void _compose(const Aim& aim);

    const Sight& _sight;
    std::vector<const Bitmap*> _arrows;
    Bitmap _picture;
    BitmapRenderObject _image;
    std::optional<Aim> _composed;
};

} // namespace quorvale
