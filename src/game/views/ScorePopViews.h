#pragma once

// The points of a hit or of a catch, as a number that swells in, stands and shrinks away. Its phases go by ticks, but
// it rises by the frame.

#include "game/views/BaseView.h"
#include "game/views/ImageLoader.h"
#include "math/Vec2.h"

#include <array>
#include <vector>

namespace quorvale {

class ScoreDigits {
public:
    enum class Phase { In1, In2, In3, Normal, Out1, Out2, Out3 };

    struct Style {
        const char* stem;
        // The age in ticks at which each phase after the first begins.
        std::array<int, static_cast<std::size_t>(Phase::Out3)> phaseStarts;
        int spacing;
        int height;
        double depth;
    };

    ScoreDigits(const Style& style, const ImageLoader& load);

    [[nodiscard]] Phase phaseAt(int age) const;
    void render(int value, Phase phase, Vec2 centre) const;

private:
    Style _style;
    std::vector<BitmapRenderSequence> _digitsByPhase;
};

class AnimatedScorePopView final : public BaseView {
public:
    struct Look {
        explicit Look(const ImageLoader& load);

        ScoreDigits digits;
        BitmapRenderSequence burst;
    };

    AnimatedScorePopView(const Look& look, Vec2 pos, int value);

private:
    void _draw() override;

    const Look& _look;
    Vec2 _pos;
    int _value;
    double _rise = 0;
};

class BucketScorePopView final : public BaseView {
public:
    [[nodiscard]] static ScoreDigits loadDigits(const ImageLoader& load);

    BucketScorePopView(const ScoreDigits& digits, Vec2 pos, int value) : _digits(digits), _pos(pos), _value(value) {}

private:
    void _draw() override;

    const ScoreDigits& _digits;
    Vec2 _pos;
    int _value;
};

} // namespace quorvale
