#pragma once

// The label of a bonus, near the place where it was earned. It lasts by ticks and drifts upwards by the frame.

#include "game/objects/BonusType.h"
#include "game/rules/GameData.h"
#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"
#include "math/Vec2.h"

#include <map>

namespace quorvale {

class InGameBonusView final : public BaseView {
public:
    using Labels = std::map<BonusType, BitmapRenderObject>;

    [[nodiscard]] static Labels loadLabels(const ImageLoader& load, const GameData& gameData);

    // The centre is moved clear of the edges of the board.
    InGameBonusView(const BitmapRenderObject& label, int x, int y);

private:
    void _draw() override;

    const BitmapRenderObject& _label;
    Vec2 _pos;
};

} // namespace quorvale
