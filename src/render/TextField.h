#pragma once

// A box of outlined text. The text is painted when it changes; showing it costs what showing any bitmap does.

#include "render/DisplayObject.h"
#include "render/Font.h"
#include "render/TextStyle.h"

#include <string>
#include <string_view>

namespace quorvale {

class TextField : public DisplayObject {
public:
    // The font must outlive the field.
    TextField(const TextStyle& style, const Font& font) : style(style), font(font) {}

    const std::string& getText() const { return text; }
    void setText(std::string_view next);

    Rect getBounds() const override;
    void drawWithin(Bitmap& target, const PixelRect& area, const Matrix& transform, double opacity) const override;

private:
    TextStyle style;
    const Font& font;
    std::string text;
    Bitmap picture{0, 0};
};

} // namespace quorvale
