/*
 * Composes the game picture in two steps: every view queues its images with a depth, and the
 * buffer then draws the queue. The create methods only add views, which first show at the next
 * render. Short-lived views share one list that is swept after each frame, while scenery, board,
 * display and buttons are kept apart from it. Images for effects that come and go are loaded once
 * in the constructor and handed to each new view.
 */
#include "game/views/GameView.h"

#include "game/views/Depths.h"
#include "game/views/SightView.h"
#include "game/views/SignView.h"

namespace quorvale {
namespace {

// Width of the side beams in pixels. The right one starts this far from the right edge, and the
// top one begins where the left one ends.
constexpr double FRAME_WIDTH = 22;

} // namespace

// The initializers build on one another in the order of the members: the buffer first, then the
// loader that refers to it, then whatever loads images. Moving a member in the class can break
// this.
GameView::GameView(const GameData& gameData, ArtLibrary& art, CarrotPictures& carrots, IRandomSource& random, int width,
                   int height)
    : _gameData(gameData),
      _bitmapRender(width, height, *this),
      _load{art, _bitmapRender},
      _scenery{{_load.image("bkg2"), {0, 0}, depth::BACKGROUND},
               {_load.image("frameLeft"), {0, 0}, depth::FRAME},
               {_load.image("frameRight"), {GAME_WIDTH - FRAME_WIDTH, 0}, depth::FRAME},
               {_load.image("frameTop"), {FRAME_WIDTH, 0}, depth::FRAME}},
      _popLooks(OneShotView::loadPopLooks(_load)),
      _shootEffectLook(OneShotView::loadShootEffectLook(_load)),
      _scorePopLook(_load),
      _bucketScoreDigits(BucketScorePopView::loadDigits(_load)),
      _bonusLabels(InGameBonusView::loadLabels(_load, gameData)),
      _boardView(_load, carrots, Whim(random)) {}

void GameView::render(int tick) {
    for (const auto& [image, pos, depth] : _scenery) {
        image.render(pos.x, pos.y, depth);
    }
    _boardView.render(tick);
    _baseViews.render(tick);
    // There is no display until createGUIView has been called.
    if (_guiView) {
        _guiView->render(tick);
    }
    // What is queued before this call belongs to this frame, and what is queued after it waits for
    // the next.
    _bitmapRender.render();
    // Sweeping comes after the drawing, so no view leaves the list between queueing its images and
    // having them drawn.
    _baseViews.sweep();
    // The buttons head the next frame's queue, which puts them under the rest of the heads-up display.
    for (const MyButtonBitmapView& button : _buttonViews) {
        // A button therefore shows its state one frame late, and is missing from the first frame
        // after it was made.
        button.render();
    }
}

void GameView::createGUIView(GUI& gui) {
    // A second call replaces the earlier display.
    _guiView.emplace(gui, _load);
}

void GameView::createSight(const Sight& sight) {
    _baseViews.add<SightView>(sight, _load);
}

void GameView::createButton(Toggle toggle, const MyButton& button) {
    _buttonViews.emplace_back(toggle, button, _load);
}

void GameView::createShootEffectView(Vec2 pos) {
    // The look is a member of this class, so it is there for as long as the view in the list.
    _baseViews.add<OneShotView>(_shootEffectLook, pos);
}

void GameView::createPopView(Pop pop, Vec2 pos) {
    _baseViews.add<OneShotView>(_popLooks.at(pop), pos);
}

void GameView::createScorePopView(Vec2 pos, int value) {
    _baseViews.add<AnimatedScorePopView>(_scorePopLook, pos, value);
}

void GameView::createBucketScorePopView(Vec2 pos, int value) {
    _baseViews.add<BucketScorePopView>(_bucketScoreDigits, pos, value);
}

void GameView::createInGameBonusView(int x, int y, BonusType type) {
    _baseViews.add<InGameBonusView>(_bonusLabels.at(type), x, y);
}

void GameView::createPreLevelSignView(int levelNr) {
    _baseViews.add<SignView>(SignView::preLevel(_gameData, levelNr), _load);
}

void GameView::createPostLevelSignView(PostLevelSign sign) {
    _baseViews.add<SignView>(SignView::postLevel(_gameData, sign), _load);
}

void GameView::createPostLevelSignExtraBallView() {
    _baseViews.add<SignView>(SignView::extraBall(_gameData), _load);
}

} // namespace quorvale
