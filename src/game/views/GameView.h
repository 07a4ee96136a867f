#pragma once

// The picture of the game phase. It makes the views that the rules ask for, and composes every frame from them in one
// drawing buffer. It owns the buffer and all views; the art, the carrots, the texts and the chance must outlive it.

#include "game/objects/Playfield.h"
#include "game/rules/GameData.h"
#include "game/rules/IGameView.h"
#include "game/views/BoardView.h"
#include "game/views/GUIView.h"
#include "game/views/InGameBonusView.h"
#include "game/views/MyButtonBitmapView.h"
#include "game/views/OneShotView.h"
#include "game/views/ScorePopViews.h"
#include "game/views/ViewList.h"

#include <optional>
#include <vector>

namespace quorvale {

class GameView final : public DisplayObjectContainer, public IGameView {
public:
    // A smaller picture shows the top left corner of the playfield; one of no size queues all and copies nothing.
    GameView(const GameData& gameData, ArtLibrary& art, CarrotPictures& carrots, IRandomSource& random,
             int width = GAME_WIDTH, int height = GAME_HEIGHT);

    // Once per display frame, after that frame's ticks, with the last of them.
    void render(int tick);

    [[nodiscard]] const BitmapRender& getBuffer() const { return _bitmapRender; }

    [[nodiscard]] IBoardView& createBoardView() override { return _boardView; }
    void createGUIView(GUI& gui) override;
    void createSight(const Sight& sight) override;
    void createButton(Toggle toggle, const MyButton& button) override;

    void createShootEffectView(Vec2 pos) override;
    void createPopView(Pop pop, Vec2 pos) override;
    void createScorePopView(Vec2 pos, int value) override;
    void createBucketScorePopView(Vec2 pos, int value) override;
    void createInGameBonusView(int x, int y, BonusType type) override;

    void createPreLevelSignView(int levelNr) override;
    void createPostLevelSignView(PostLevelSign sign) override;
    void createPostLevelSignExtraBallView() override;

private:
    struct Scenery {
        BitmapRenderObject image;
        Vec2 pos;
        double depth;
    };

    const GameData& _gameData;
    BitmapRender _bitmapRender;
    ImageLoader _load;

    std::vector<Scenery> _scenery;
    OneShotView::PopLooks _popLooks;
    OneShotView::Look _shootEffectLook;
    AnimatedScorePopView::Look _scorePopLook;
    ScoreDigits _bucketScoreDigits;
    InGameBonusView::Labels _bonusLabels;

    BoardView _boardView;
    ViewList _baseViews;
    std::optional<GUIView> _guiView;
    std::vector<MyButtonBitmapView> _buttonViews;
};

} // namespace quorvale
