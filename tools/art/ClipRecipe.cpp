/*
 * Works a clip entry out frame by frame and stores, for each child, keys only where its pose or
 * image changes. bakeClip reads the length and the stops, then bakeChildren and bakeChild call
 * each other down the nested children, all with the same frame count. Position, scale, turn,
 * opacity, visibility and image are evaluated anew at each frame, while a text's style and content
 * are read once. Numbers are rounded before poses are compared, so the rounding decides how many
 * keys are kept.
 */
#include "art/ClipRecipe.h"

#include "art/Formula.h"

#include <algorithm>
#include <cmath>

namespace quorvale::art {
namespace {

constexpr double DEFAULT_OUTLINE_WIDTH = 2;
constexpr double DEFAULT_LINE_HEIGHT = 1.1;
constexpr const char* DEFAULT_SHADOW_COLOUR = "#06141f";

// Far finer than the eye can tell. Rounding makes the pack smaller and lets a child that has settled stay put.
constexpr double STEPS_PER_PIXEL = 64;
// Used for scales, opacity and turns in radians, so one step of a turn is about 0.014 degrees.
constexpr double STEPS_PER_UNIT = 4096;

// Snaps to the nearest multiple of 1 / steps: 1.3 at 64 steps becomes 83 / 64 = 1.296875.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

// Serves both axes: the caller passes the words that mean start and end, such as left and right or
// top and bottom. A missing key means centre.
Alignment alignmentOf(const Entry& text, const std::string& key, const std::string& start, const std::string& end) {
    const std::string name = text.text(key, "centre");
    if (name == "centre") {
        return Alignment::Centre;
    }
    if (name != start && name != end) {
        throw ArtError(key + ": expected " + start + ", centre or " + end);
    }
    return name == start ? Alignment::Start : Alignment::End;
}

// The recipe gives the box as left, top, width and height, but the style stores its edges: [10,
// 20, 100, 40] becomes 10, 20, 110, 60.
TextStyle styleOf(const Entry& text, const Palette& palette) {
    text.allowOnly({"box", "size", "colour", "colourBelow", "outline", "outlineWidth", "shadow", "align",
                    "verticalAlign", "lineHeight", "content"});
    const std::vector<double> box = text.numbers("box", 4);
    // One test covers width, height and size, since the smallest of the three decides.
    if (std::min({box[2], box[3], text.number("size")}) < 1) {
        throw ArtError("the box and the size must be at least a pixel");
    }
    // Kept as a name because colourBelow falls back to it, which gives a text without colourBelow
    // the same colour above and below.
    const std::string colour = text.text("colour", "cream.light");
    // An outlineWidth without an outline is ignored. The style still gets an outline colour then,
    // but a width of 0.
    const double outlineWidth = text.has("outline") ? text.number("outlineWidth", DEFAULT_OUTLINE_WIDTH) : 0;
    return {.box = {box[0], box[1], box[0] + box[2], box[1] + box[3]},
            .size = text.number("size"),
            .lineHeight = text.number("lineHeight", DEFAULT_LINE_HEIGHT),
            .align = alignmentOf(text, "align", "left", "right"),
            .verticalAlign = alignmentOf(text, "verticalAlign", "top", "bottom"),
            .colour = palette.colour(colour),
            .colourBelow = palette.colour(text.text("colourBelow", colour)),
            .outline = palette.colour(text.text("outline", DEFAULT_SHADOW_COLOUR)),
            .outlineWidth = std::max(outlineWidth, 0.0),
            .shadow = std::max(text.number("shadow", 0), 0.0)};
}

// Tells the kind by which key is present, not by its value, so an empty children list still makes
// a group. None or several of the four keys is an error.
ChildKind kindOf(const Entry& child) {
    const std::map<std::string, ChildKind> kinds{{"image", ChildKind::Image},
                                                 {"clip", ChildKind::Clip},
                                                 {"children", ChildKind::Group},
                                                 {"text", ChildKind::Text}};
    const auto isGiven = [&](const auto& kind) { return child.has(kind.first); };
    if (std::ranges::count_if(kinds, isGiven) != 1) {
        throw ArtError("a child needs exactly one of image, clip, children and text");
    }
    return std::ranges::find_if(kinds, isGiven)->second;
}

// Gives a name the same index each time, adding it only at first sight: adding a, b, a to an empty
// list yields 0, 1, 0. Indices stay valid because names are only appended.
int indexAdding(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) {
        names.push_back(name);
    }
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

// Expects an entry already set to this frame with at(), or its formulas would not see the frame. A
// missing from or until defaults to the frame itself and so passes. Both ends are included: from 5
// until 8 shows the child in frames 5, 6, 7 and 8.
Pose poseOf(const Entry& child, int frame) {
    const Placement placement(child);
    return {.x = rounded(placement.x, STEPS_PER_PIXEL),
            .y = rounded(placement.y, STEPS_PER_PIXEL),
            .scaleX = rounded(placement.scaleX, STEPS_PER_UNIT),
            .scaleY = rounded(placement.scaleY, STEPS_PER_UNIT),
            .turn = rounded(toRadians(placement.turn), STEPS_PER_UNIT),
            .opacity = rounded(std::clamp(child.number("opacity", 1), 0.0, 1.0), STEPS_PER_UNIT),
            .visible = child.number("visible", 1) != 0 && frame >= child.number("from", frame) &&
                       frame <= child.number("until", frame)};
}

// Declared ahead because bakeChild and bakeChildren call each other.
std::vector<ChildDefinition> bakeChildren(const Entry& parent, int frames, const Palette& palette);

ChildDefinition bakeChild(const Entry& entry, int frames, const Palette& palette) {
    entry.allowOnly({"name", "image", "clip", "children", "text", "x", "y", "turn", "scale", "scaleX", "scaleY",
                     "squash", "opacity", "visible", "from", "until", "delay"});
    ChildDefinition child;
    child.name = entry.text("name", "");
    child.kind = kindOf(entry);
    child.clip = entry.text("clip", "");
    // Safe to call for any kind: without a children key the list comes back empty.
    child.children = bakeChildren(entry, frames, palette);
    entry.forRecord("text", [&](const Entry& text) {
        child.style = styleOf(text, palette);
        child.text = text.text("content", "");
    });
    for (int frame = 1; frame <= frames; ++frame) {
        const Entry posed = entry.at({frame, 1, frames});
        PoseKey key{frame, poseOf(posed, frame)};
        // A formula need not name a real image in the frames that do not show it.
        if (child.kind == ChildKind::Image && key.pose.visible) {
            // The key stores an index into the child's own list of images, not a name.
            key.image = indexAdding(child.images, posed.text("image"));
        }
        // Frame 1 must be tested first, since keys is still empty then and back() would be
        // invalid. If x is 0, 0, 5, 5 over four frames, only frames 1 and 3 get keys. A key
        // therefore holds until the next one.
        if (frame == 1 || key.pose != child.keys.back().pose || key.image != child.keys.back().image) {
            child.keys.push_back(key);
        }
    }
    // A child that is hidden throughout has collected no image. One is added so that an image
    // child has at least one; it is read outside any single frame of the loop.
    if (child.kind == ChildKind::Image && child.images.empty()) {
        child.images.push_back(entry.text("image"));
    }
    return child;
}

std::vector<ChildDefinition> bakeChildren(const Entry& parent, int frames, const Palette& palette) {
    std::vector<ChildDefinition> children;
    // The visitor runs once per expanded entry, so a child with an "each" becomes several
    // siblings, in the order of expansion.
    parent.forEachInList("children",
                         [&](const Entry& child) { children.push_back(bakeChild(child, frames, palette)); });
    return children;
}

} // namespace

ClipDefinition bakeClip(const Entry& entry, const Palette& palette) {
    entry.allowOnly({"name", "frames", "stops", "children"});
    ClipDefinition clip;
    clip.name = entry.text("name");
    // The cast drops a fraction before the check, so 0.9 becomes 0 and is refused.
    clip.frames = static_cast<int>(entry.number("frames", 1));
    if (clip.frames < 1) {
        throw ArtError("frames: must be at least 1");
    }
    // Stops count from 1 and may include the last frame. Without the key the clip has none.
    for (const double stop : entry.has("stops") ? entry.numbers("stops") : std::vector<double>()) {
        if (stop < 1 || stop > clip.frames) {
            throw ArtError("stops: there is no frame " + formatNumber(stop));
        }
        clip.stops.push_back(static_cast<int>(stop));
    }
    clip.children = within(clip.name, [&] { return bakeChildren(entry, clip.frames, palette); });
    return clip;
}

} // namespace quorvale::art
