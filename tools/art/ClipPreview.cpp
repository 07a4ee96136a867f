/*
 * Plays a clip and lays chosen frames of it out on one enlarged sheet. render() steps through one
 * copy of the clip to find the area to show, then plays a second copy, which that search has not
 * moved. In each frame it applies the changes that are due, draws the clip into the cells that ask
 * for this frame, and advances last.
 */
#include "art/ClipPreview.h"

#include "art/ArtError.h"
#include "art/Palette.h"
#include "render/TextField.h"
#include "util/Text.h"

#include <algorithm>
#include <regex>

namespace quorvale::art {
namespace {

constexpr PixelRect SCREEN{0, 0, 754, 640};
constexpr int GAP = 4;

void setProperty(Clip& clip, const std::string& path, const std::string& property, double value) {
    if (property == "x") {
        clip.getChild(path).setX(value);
    } else if (property == "y") {
        clip.getChild(path).setY(value);
    } else if (property == "opacity") {
        clip.getChild(path).setOpacity(value);
    } else if (property == "visible") {
        clip.getChild(path).setVisible(value != 0);
    } else if (property == "stop") {
        clip.getClip(path).gotoAndStop(static_cast<int>(value));
    } else if (property == "play") {
        clip.getClip(path).gotoAndPlay(static_cast<int>(value));
    } else {
        throw ArtError("unknown property '" + property + "'");
    }
}

void applyIfDue(Clip& clip, const std::string& change, int frame) {
    static const std::regex FORM(R"((?:(\d+) +)?([\w.]+)(?::(\w+))?=(.*))");
    std::smatch parts;
    if (!std::regex_match(change, parts, FORM)) {
        throw ArtError("expected [FRAME ]PATH=TEXT or [FRAME ]PATH:PROPERTY=NUMBER");
    }
    // Without a number a change is due in frame 1: "title=Hi" sets a text there, and "12 arm:x=5"
    // moves a child in frame 12. The form is checked first, so a malformed change fails even if
    // its frame never comes.
    if (frame != (parts[1].matched ? std::stoi(parts[1]) : 1)) {
        return;
    }
    if (parts[3].matched) {
        setProperty(clip, parts[2], parts[3], std::stod(parts[4]));
    } else {
        clip.getTextField(parts[2].str()).setText(replaceAll(parts[4].str(), "\\n", "\n"));
    }
}

// All that the clip ever shows; for a whole screen, what lies beyond its edges is left out.
PixelRect viewOf(Clip& clip) {
    Rect bounds;
    for (int frame = 1; frame <= clip.getFrameCount(); ++frame) {
        clip.gotoAndStop(frame);
        bounds = bounds.joinedWith(clip.getBounds());
    }
    const PixelRect view = pixelsUnder(bounds);
    // A clip at least 754 wide counts as a whole screen.
    return view.width() >= SCREEN.width() ? SCREEN : view;
}

Canvas enlarged(const Bitmap& picture, int zoom) {
    Canvas canvas(picture.getWidth() * zoom, picture.getHeight() * zoom);
    // Moves on by one per canvas pixel, so the loops must go row by row. With a zoom of 3, columns
    // 0 to 2 all read picture column 0.
    auto pixel = canvas.pixels().begin();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            *pixel++ = swapRedAndBlue(picture.getPixel(x / zoom, y / zoom));
        }
    }
    return canvas;
}

} // namespace

Canvas ClipPreview::render(ArtLibrary& art) const {
    const PixelRect view = viewOf(*art.createClip(clip));
    const int count = static_cast<int>(frames.size());
    const int stepX = view.width() + GAP;
    const int stepY = view.height() + GAP;
    // Five frames in 3 columns need (5 + 3 - 1) / 3 = 2 rows. The last column and row have no gap
    // after them, hence the GAP taken off. There must be at least one frame and one column.
    Bitmap sheet(std::min(count, columns) * stepX - GAP, (count + columns - 1) / columns * stepY - GAP, BLACK);

    const std::unique_ptr<Clip> playing = art.createClip(clip);
    // Counts the steps played, not the clip's own position, which a "stop" or "play" change can
    // move elsewhere.
    for (int frame = 1; frame <= std::ranges::max(frames); ++frame) {
        for (const std::string& change : changes) {
            within(change, [&] { applyIfDue(*playing, change, frame); });
        }
        // Goes through all cells, so the frames may be listed in any order and more than once.
        // Cell 4 of 3 columns lands in column 1, row 1.
        for (int cell = 0; cell < count; ++cell) {
            if (frames[cell] == frame) {
                Bitmap picture(view.width(), view.height(), swapRedAndBlue(DUSK) | BLACK);
                playing->draw(picture, Matrix::translation(-view.left, -view.top));
                sheet.copy(picture, cell % columns * stepX, cell / columns * stepY);
            }
        }
        playing->advanceFrame();
    }
    return enlarged(sheet, zoom);
}

} // namespace quorvale::art
