#pragma once

// The heads-up display along the top beam: the clock, the level's name, the balls, the multiplier and the score.

#include "game/rules/GUI.h"
#include "game/views/ImageLoader.h"
#include "game/views/LauncherView.h"

#include <memory>

namespace quorvale {

class GUIView {
public:
    GUIView(GUI& gui, const ImageLoader& load);

    void render(int tick);

private:
    struct ClockFace {
        BitmapRenderSequence digits;
        BitmapRenderObject colon;
        double colonDepth;
    };

    void _renderClock(const ClockFace& face) const;
    void _renderMapName();

    const GUI& _gui;
    BitmapRender& _bitmapRender;
    BitmapRenderSequence _scoreDigits;
    BitmapRenderSequence _multiplierDigits;
    BitmapRenderObject _multiplierIcon;
    BitmapRenderObject _multiplierSign;
    BitmapRenderSequence _ballDigits;
    BitmapRenderObject _ballSign;
    ClockFace _clock;
    ClockFace _warningClock;
    std::unique_ptr<Clip> _mapNameClip;
    TextField& _mapNameField;
    // Kept until the name changes.
    SharedBitmap _mapNamePicture;
    LauncherView _launcher;
};

} // namespace quorvale
