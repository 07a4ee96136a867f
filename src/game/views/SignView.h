#pragma once

// A sign in the middle of the board, before or after a level. It rises as it fades in, stands, and rises again as it
// fades out. It is faded as one picture, so its board never shows through its letters.

#include "game/rules/GameData.h"
#include "game/rules/IGameView.h"
#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvale {

class SignView final : public BaseView {
public:
    struct Text {
        const char* field;
        std::string text;
    };

    struct Design {
        const char* clip;
        std::vector<Text> texts;
        double y;
        double depth;
        int ticksShown;
        bool fadesIn = true;
        // A last step up as the fade-in ends.
        double settlingRise = 0;
        // Otherwise it goes at once when the fade-out would begin.
        bool fadesOut = true;
    };

    [[nodiscard]] static Design preLevel(const GameData& gameData, int levelNr);
    [[nodiscard]] static Design postLevel(const GameData& gameData, PostLevelSign sign);
    // It covers the sign of a completed level, and fades out in its place.
    [[nodiscard]] static Design extraBall(const GameData& gameData);

    SignView(Design design, const ImageLoader& load);

private:
    enum class State { In, Normal, Out };

    void _draw() override;
    void _fadeIn();
    void _stand();
    void _fadeOut();
    void _fade(double direction);

    Design _design;
    SharedBitmap _fullPicture;
    std::shared_ptr<Bitmap> _fadedPicture;
    BitmapRenderObject _image;
    State _state;
    double _y;
    double _opacity;
    double _paintedOpacity = 0;
};

} // namespace quorvale
