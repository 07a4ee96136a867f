/*
 * Expands a recipe entry into one recipe per frame and draws each of them. framesOf binds the
 * entry to every frame in the range; render loads the drawing anew, poses its parts, swaps colours
 * in the resulting SVG text and rasterises it. Poses made for one frame therefore never reach
 * another.
 */
#include "art/ImageRecipe.h"

#include "art/Drawing.h"
#include "art/Poser.h"

#include <cmath>

namespace quorvale::art {
namespace {

constexpr int LONGEST_SIDE = 4096;

View viewOf(const Entry& entry, const Drawing& drawing) {
    if (!entry.has("view")) {
        return drawing.view();
    }
    const std::vector<double> view = entry.numbers("view", 4);
    return {view[0], view[1], view[2], view[3]};
}

int toPixels(double length) {
    // Tested before rounding, so 0.6 is refused although it would round to 1.
    if (length < 1 || length > LONGEST_SIDE) {
        throw ArtError("an image cannot be " + formatNumber(length) + " pixels across");
    }
    return static_cast<int>(std::lround(length));
}

ColourSwaps swapsOf(const Entry& entry, const Palette& palette) {
    ColourSwaps swaps;
    entry.forEachMember("recolour", [&](const std::string& from, const Json& to) {
        // merge keeps keys already present, so where two members swap the same colour, the first
        // wins.
        swaps.merge(palette.swaps(from, entry.scope().text(to)));
    });
    return swaps;
}

} // namespace

std::vector<ImageRecipe> ImageRecipe::framesOf(const Entry& entry, const std::filesystem::path& file) {
    entry.allowOnly({"name", "drawing", "frames", "view", "zoom", "only", "recolour", "parts"});
    const std::vector<double> range = entry.has("frames") ? entry.numbers("frames", 2) : std::vector{1.0, 1.0};
    const auto first = static_cast<int>(range[0]);
    const auto last = static_cast<int>(range[1]);
    if (last < first) {
        throw ArtError("frames: the last comes before the first");
    }
    std::vector<ImageRecipe> recipes;
    for (int frame = first; frame <= last; ++frame) {
        const Entry posed = entry.at({frame, first, last});
        recipes.push_back({posed.text("name"), file, posed});
    }
    return recipes;
}

Image ImageRecipe::render(const Palette& palette) const {
    return within(file.string() + ": " + name, [&] {
        Drawing drawing(file.parent_path() / entry.text("drawing"));
        const View view = viewOf(entry, drawing);
        const double zoom = entry.number("zoom", 1);
        Canvas canvas(toPixels(view.width * zoom), toPixels(view.height * zoom));
        // The canvas has whole pixels, so the frame is derived back from it to keep the scale at
        // the zoom: a view 10.3 wide at zoom 2 gives 21 pixels and a frame 10.5 wide.
        drawing.frame({view.left, view.top, canvas.width() / zoom, canvas.height() / zoom}, canvas.width(),
                      canvas.height());
        Poser(drawing, palette).poseParts(drawing.root(), entry);

        const std::string only = entry.text("only", "");
        if (!only.empty()) {
            // Follows the posing, so the chosen part shows even if a pose hid it.
            setHidden(findParts(drawing.root(), only).front(), false);
        }
        canvas.drawSvg(swapColours(drawing.svg(), swapsOf(entry, palette)), only);
        return Image{name, std::move(canvas), -view.left * zoom, -view.top * zoom};
    });
}

} // namespace quorvale::art
