/*
 * Prepares a picture for each bonus type and shows a chosen one as a label that floats upwards
 * until its time is up. loadLabels builds the map of pictures, and a view keeps only a reference
 * to its label, so the map must outlive the views. The constructor settles the start point, and
 * _draw then moves the label, queues it and in the end flags the view.
 */
#include "game/views/InGameBonusView.h"

#include "game/objects/Playfield.h"
#include "game/views/ClipPicture.h"
#include "game/views/Depths.h"
#include "render/TextField.h"

#include <algorithm>

namespace quorvale {
namespace {

constexpr double MARGIN_X = 105;
constexpr double MARGIN_Y = 103;
constexpr int TICKS_SHOWN = 180;
constexpr double RISE = 0.5;

BitmapRenderObject createLevelCleared(const ImageLoader& load, const GameData& gameData) {
    const auto clip = load.art.createClip("levelSignCleared");
    clip->getTextField("levelCleared").setText(gameData.getText("game_level_cleared"));
    return {load.buffer, pictureOf(*clip, Anchor::Centre)};
}

} // namespace

// The label for AllDeleted holds text from the game data, so it is painted from a clip, while the
// others are ready images.
InGameBonusView::Labels InGameBonusView::loadLabels(const ImageLoader& load, const GameData& gameData) {
    return {
        {BonusType::TakeMultiplier, load.image("bonus_multiplier")},
        {BonusType::RemoveAllBubbles, load.image("bonus_bubbles")},
        {BonusType::AllCarrots, load.image("bonus_carrots")},
        {BonusType::AllChilis, load.image("bonus_chilis")},
        {BonusType::AllMiniChilis, load.image("bonus_greenChilis")},
        {BonusType::AllPegs, load.image("bonus_pegs")},
        {BonusType::BounceBumper10, load.image("bonus_blueberry")},
        {BonusType::Bounce5Barrels, load.image("bonus_bounceBucket")},
        {BonusType::DirectInBarrel, load.image("bonus_straightBucket")},
        {BonusType::TopWall, load.image("bonus_bounceRoof")},
        {BonusType::BothWalls, load.image("bonus_bounceWalls")},
        {BonusType::Bounce50, load.image("bonus_bounce50times")},
        {BonusType::AliveSeconds, load.image("bonus_20sec")},
        {BonusType::AllDeleted, createLevelCleared(load, gameData)},
    };
}

// Only the start is clamped: an x of 20 becomes 105, but the later rise may carry the label above
// the upper margin.
InGameBonusView::InGameBonusView(const BitmapRenderObject& label, int x, int y)
    : _label(label),
      _pos{std::clamp<double>(x, MARGIN_X, GAME_WIDTH - MARGIN_X),
           std::clamp<double>(y, MARGIN_Y, GAME_HEIGHT - MARGIN_Y)} {}

void InGameBonusView::_draw() {
    // Flagging does not end the call, so the label is still queued in this frame.
    if (_ticksSinceFirstRender() >= TICKS_SHOWN) {
        flagForRemoval();
    }
    _pos.y -= RISE;
    _label.renderMiddle(_pos.x, _pos.y, depth::BONUS_LABEL);
}

} // namespace quorvale
