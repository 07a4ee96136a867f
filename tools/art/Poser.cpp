/*
 * Rewrites a drawing's SVG tree in place to suit the poses of an entry. poseParts finds the parts
 * that each record names; a single pose is applied to the part itself, several to copies of it,
 * and pose calls poseParts again for the parts nested inside. Transforms go on the part, opacity
 * and colour filters on groups wrapped round it, and the filters themselves are added to the root
 * under numbered ids.
 */
#include "art/Poser.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quorvale::art {
namespace {

// A transform that cannot be undone is an error in SVG, so a part this small is hidden.
constexpr double SMALLEST_SCALE = 0.001;
// Half the side of a filter's region, which is cut down to the image.
constexpr int EVERYWHERE = 4000;
// The weights add up to 1, so greying leaves white and every grey as they are.
constexpr std::array<double, 3> LUMINANCE{0.2126, 0.7152, 0.0722};

// The group takes the part's id and visibility, so that it stands for the part wherever that is used or chosen.
pugi::xml_node wrapInGroup(pugi::xml_node part) {
    // Inserted at the part's own place, so the drawing order stays the same.
    pugi::xml_node group = part.parent().insert_child_before("g", part);
    group.append_move(part);
    group.append_copy(part.attribute("id"));
    part.remove_attribute("id");
    // Copied to the group before the part's own flag is cleared; the other way round the part
    // would always show.
    setHidden(group, isHidden(part));
    setHidden(part, false);
    return group;
}

void choose(pugi::xml_node part, const std::string& id) {
    const pugi::xml_node chosen = part.find_child_by_attribute("id", id.c_str());
    if (chosen.empty()) {
        throw ArtError("choose: there is no child '" + id + "'");
    }
    for (const pugi::xml_node child : part.children()) {
        setHidden(child, child != chosen);
    }
}

void replaceText(pugi::xml_node part, const std::string& text) {
    // Vector editors put the letters, with their position, in a span.
    while (part.first_child().type() == pugi::node_element) {
        part = part.first_child();
    }
    part.text().set(text.c_str());
}

void place(pugi::xml_node part, const Entry& pose) {
    const Placement placement(pose);
    // Comes after "visible" in pose, so a part scaled to nothing is hidden even if the pose shows
    // it. Absolute values let a negative scale through as a mirror image.
    if (std::min(std::abs(placement.scaleX), std::abs(placement.scaleY)) < SMALLEST_SCALE) {
        setHidden(part, true);
        return;
    }
    const std::vector<double> pivot = pose.has("pivot") ? pose.numbers("pivot", 2) : std::vector<double>(2);
    std::ostringstream transform;
    // SVG applies the rightmost transform first: the part's own, then the pivot is moved to the
    // origin, scaled, skewed, turned and moved back with the offset. With pivot 10 0, scale 2 and
    // x 5, the point 10 0 lands on 15 0 and 12 0 on 19 0.
    transform << "translate(" << placement.x + pivot[0] << ' ' << placement.y + pivot[1] << ") rotate("
              << placement.turn << ") skewX(" << pose.number("skew", 0) << ") scale(" << placement.scaleX << ' '
              << placement.scaleY << ") translate(" << -pivot[0] << ' ' << -pivot[1] << ") "
              << part.attribute("transform").value();
    setAttribute(part, "transform", transform.str());
}

// Greys, then brightens, then tints.
std::string colourMatrix(const Entry& pose, const Palette& palette) {
    const double saturation = pose.number("saturation", 1);
    const double tintAmount = pose.has("tint") ? pose.number("tintAmount", 1) : 0;
    // The tint replaces its share of the colour: an amount of 0.25 at brightness 1 keeps 0.75 of
    // the picture and adds a quarter of the tint. Brightness does not scale the tint.
    const double gain = pose.number("brightness", 1) * (1 - tintAmount);
    const auto tint = channelsOf(palette.colour(pose.text("tint", "#000000")));
    std::ostringstream matrix;
    for (std::size_t row = 0; row < tint.size(); ++row) {
        for (std::size_t column = 0; column < LUMINANCE.size(); ++column) {
            // Saturation 1 gives the identity, 0 gives three equal rows of weights, and values
            // between blend the two.
            matrix << gain * std::lerp(LUMINANCE[column], row == column ? 1 : 0, saturation) << ' ';
        }
        matrix << "0 " << tint[row] * tintAmount << ' ';
    }
    // Alpha passes through unchanged.
    matrix << "0 0 0 1 0";
    return matrix.str();
}

// The defaults must match those in colourMatrix, or a change would be skipped or a filter added
// for nothing.
bool changesColour(const Entry& pose) {
    return pose.number("saturation", 1) != 1 || pose.number("brightness", 1) != 1 ||
           (pose.has("tint") && pose.number("tintAmount", 1) != 0);
}

} // namespace

void Poser::poseParts(pugi::xml_node element, const Entry& entry) {
    entry.forEachMember("parts", [&](const std::string& id, const Json& record) {
        const std::vector<Entry> poses = Entry::expand(record, entry.scope());
        for (const pugi::xml_node part : findParts(element, id)) {
            if (poses.size() == 1) {
                pose(part, poses.front());
            } else {
                poseCopies(part, poses);
            }
        }
    });
}

// Each copy is taken from the part before any pose touches it, so the part is removed only at the
// end. Later poses are drawn over earlier ones, and the id stays on the group alone.
void Poser::poseCopies(pugi::xml_node part, const std::vector<Entry>& poses) {
    pugi::xml_node group = wrapInGroup(part);
    // Hands visibility back to the part, so that every copy starts with it and can override it; a
    // hidden group would hide them all.
    setHidden(part, isHidden(group));
    setHidden(group, false);
    for (const Entry& copy : poses) {
        pose(group.append_copy(part), copy);
    }
    group.remove_child(part);
}

void Poser::pose(pugi::xml_node part, const Entry& pose) {
    pose.allowOnly({"x",          "y",      "turn",    "skew",    "pivot",      "scale",      "scaleX",
                    "scaleY",     "squash", "opacity", "visible", "saturation", "brightness", "tint",
                    "tintAmount", "choose", "text",    "set",     "parts",      "delay"});
    // First, because place puts its transform in front of whatever "transform" is set here.
    pose.forEachMember(
        "set", [&](const std::string& name, const Json& value) { setAttribute(part, name, pose.scope().text(value)); });
    if (pose.has("text")) {
        replaceText(part, pose.text("text"));
    }
    if (pose.has("choose")) {
        choose(part, pose.text("choose"));
    }
    if (pose.has("visible")) {
        setHidden(part, pose.number("visible") == 0);
    }
    // Follows "choose", so a nested pose can still show or hide a child.
    poseParts(part, pose);
    place(part, pose);

    // These go on a group of their own, since the part may have an opacity and a filter already.
    if (const double opacity = pose.number("opacity", 1); opacity < 1) {
        part = wrapInGroup(part);
        setAttribute(part, "opacity", formatNumber(std::max(opacity, 0.0)));
    }
    // The part may by now be the opacity group, in which case the filter wraps that and the id
    // moves outwards again.
    if (changesColour(pose)) {
        setAttribute(wrapInGroup(part), "filter", "url(#" + addColourFilter(pose) + ")");
    }
}

std::string Poser::addColourFilter(const Entry& pose) {
    // Ids are unique only within one Poser, so a drawing should be posed by a single one.
    std::string id = "pose-colour-" + std::to_string(++filters);
    pugi::xml_node filter = drawing.root().append_child("filter");
    setAttribute(filter, "id", id);
    // SVG filters work in linear RGB by default, which would shift the tint away from the
    // palette's colour.
    setAttribute(filter, "color-interpolation-filters", "sRGB");
    setAttribute(filter, "filterUnits", "userSpaceOnUse");
    setAttribute(filter, "x", std::to_string(-EVERYWHERE));
    setAttribute(filter, "y", std::to_string(-EVERYWHERE));
    setAttribute(filter, "width", std::to_string(2 * EVERYWHERE));
    setAttribute(filter, "height", std::to_string(2 * EVERYWHERE));
    setAttribute(filter.append_child("feColorMatrix"), "values", colourMatrix(pose, palette));
    return id;
}

} // namespace quorvale::art
