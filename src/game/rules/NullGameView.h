#pragma once

// The view of a game that nobody watches.

#include "game/board/NullBoardView.h"
#include "game/rules/IGameView.h"

namespace quorvale {

class NullGameView : public IGameView {
public:
    IBoardView& createBoardView() override { return _boardView; }
    void createGUIView(GUI& /*gui*/) override {}
    void createSight(const Sight& /*sight*/) override {}
    void createButton(Toggle /*toggle*/, const MyButton& /*button*/) override {}

    void createShootEffectView(Vec2 /*pos*/) override {}
    void createPopView(Pop /*pop*/, Vec2 /*pos*/) override {}
    void createScorePopView(Vec2 /*pos*/, int /*value*/) override {}
    void createBucketScorePopView(Vec2 /*pos*/, int /*value*/) override {}
    void createInGameBonusView(int /*x*/, int /*y*/, BonusType /*type*/) override {}

    void createPreLevelSignView(int /*levelNr*/) override {}
    void createPostLevelSignView(PostLevelSign /*sign*/) override {}
    void createPostLevelSignExtraBallView() override {}

private:
    NullBoardView _boardView;
};

} // namespace quorvale
