#pragma once

// What the rules ask of whoever shows the game. They only ever ask for views and read nothing back, so no view can
// change a game. Positions are pixels of the playfield.
//
// Lifetimes. The game view must outlive the game. The models that are handed over by reference belong to the game: a
// view may read them whenever it is drawn, but not when it is destroyed. Every other view ends itself.

#include "game/board/IBoardView.h"
#include "game/objects/BonusType.h"
#include "game/rules/GUI.h"
#include "game/rules/MyButton.h"
#include "game/rules/Sight.h"
#include "game/rules/Toggles.h"
#include "math/Vec2.h"

namespace quorvale {

// The animations that play once at a point: the vanishing of an object at its position, or a ball's bounce.
enum class Pop {
    Peg,
    MultiplierPeg,
    SplitPeg,
    LitUp,
    BumperPeg,
    Carrot,
    ChiliLeft,
    ChiliRight,
    MiniChiliLeft,
    MiniChiliRight,
    BounceEffect,
    BounceEffectSmall,
};

enum class PostLevelSign { TimesUp, NoBallsLeft, LevelComplete };

class IGameView {
public:
    virtual ~IGameView() = default;

    // Asked for while the game is made, in this order. The game view owns the board view.
    [[nodiscard]] virtual IBoardView& createBoardView() = 0;
    // The model holds no balls yet, so that the launcher is seen to be loaded.
    virtual void createGUIView(GUI& gui) = 0;
    virtual void createSight(const Sight& sight) = 0;
    virtual void createButton(Toggle toggle, const MyButton& button) = 0;

    virtual void createShootEffectView(Vec2 pos) = 0;
    virtual void createPopView(Pop pop, Vec2 pos) = 0;
    virtual void createScorePopView(Vec2 pos, int value) = 0;
    virtual void createBucketScorePopView(Vec2 pos, int value) = 0;
    virtual void createInGameBonusView(int x, int y, BonusType type) = 0;

    virtual void createPreLevelSignView(int levelNr) = 0;
    virtual void createPostLevelSignView(PostLevelSign sign) = 0;
    virtual void createPostLevelSignExtraBallView() = 0;
};

} // namespace quorvale
