#pragma once

// Whatever stands there, blinks now and then and winces when it is hit: plain pegs, bumpers and the parts of chilis.

#include "game/objects/BoardObject.h"
#include "game/views/ImageLoader.h"
#include "game/views/ObjectView.h"
#include "game/views/Placement.h"
#include "game/views/Whim.h"

#include <map>
#include <optional>

namespace quorvale {

class BlinkingView final : public ObjectView<const BoardObject> {
public:
    struct Look {
        // Eyes open, then eyes shut.
        BitmapRenderSequence idle;
        BitmapRenderSequence hit;
        // One in so many frames starts a blink. None for a part without eyes.
        std::optional<int> blinkOdds;
        Placement placement;
    };
    using Looks = std::map<ObjectKind, Look>;

    [[nodiscard]] static Looks loadLooks(const ImageLoader& load);

    // For an object that does not survive a hit.
    BlinkingView(const std::shared_ptr<const BoardObject>& object, const Look& look, Whim whim);
    // `startHit` is the object's own flag, which the view clears.
    BlinkingView(const std::shared_ptr<const BoardObject>& object, const Look& look, Whim whim, bool& startHit)
        : ObjectView(object), _look(look), _whim(whim), _startHit(&startHit) {}

private:
    void _drawObject(const BoardObject& object) override;
    [[nodiscard]] int _driveBlink();

    const Look& _look;
    Whim _whim;
    bool* _startHit = nullptr;
    bool _wincing = false;
};

} // namespace quorvale
