/*
 * Loads an SVG, moves its contents into one group and copies in whatever its links take from other
 * files, so that the result can be rendered alone. The order matters: the contents are grouped
 * first, so borrowed drawings end up in defs outside that group. Each lender is loaded as a
 * Drawing too, which settles its own borrowing before it is copied. The free functions find parts
 * by id and change attributes while keeping the style property from overruling them.
 */
#include "art/Drawing.h"

#include "art/ArtError.h"
#include "art/Scope.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace quorvale::art {
namespace {

// A limit on nesting depth, not on the number of lenders. Drawings that borrow in a circle would
// otherwise load each other without end.
constexpr int MAX_BORROWERS = 8;

bool isLink(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

// Includes the root's own attributes. The list is complete before the caller changes anything, so
// edits and added nodes do not disturb the loop.
std::vector<pugi::xml_attribute> allAttributes(pugi::xml_node root) {
    std::vector<pugi::xml_attribute> attributes;
    for (const pugi::xpath_node& found : root.select_nodes(".//@*")) {
        attributes.push_back(found.attribute());
    }
    return attributes;
}

// Renames ids together with the references to them, so that parts of different drawings cannot
// clash. With the prefix "tree.", id "leaf" becomes "tree.leaf", "#leaf" becomes "#tree.leaf" and
// "url(#leaf)" becomes "url(#tree.leaf)".
void prefixIds(pugi::xml_node root, const std::string& prefix) {
    constexpr std::string_view REFERENCE = "url(#";
    for (pugi::xml_attribute attribute : allAttributes(root)) {
        std::string value = attribute.value();
        if (std::string_view(attribute.name()) == "id") {
            value.insert(0, prefix);
        } else if (isLink(attribute) && value.starts_with('#')) {
            value.insert(1, prefix);
        }
        // One value may hold several references, such as a style with both fill and stroke.
        // Starting one past the last match makes the search move on.
        for (std::size_t at = value.find(REFERENCE); at != std::string::npos; at = value.find(REFERENCE, at + 1)) {
            value.insert(at + REFERENCE.size(), prefix);
        }
        attribute.set_value(value.c_str());
    }
}

// Splits "fill: red; stroke:blue" into fill = red and stroke = blue. Blanks before a name or value
// are skipped, the last semicolon may be missing, and a repeated property keeps its last value.
std::map<std::string, std::string> styleOf(pugi::xml_node element) {
    std::map<std::string, std::string> properties;
    std::istringstream style(element.attribute("style").value());
    std::string name;
    std::string value;
    while (std::getline(style >> std::ws, name, ':') && std::getline(style >> std::ws, value, ';')) {
        properties[name] = value;
    }
    return properties;
}

} // namespace

Drawing::Drawing(const std::filesystem::path& file, int borrowers) {
    within(file.filename().string(), [&] {
        if (borrowers > MAX_BORROWERS) {
            throw ArtError("drawings borrow from each other in a circle");
        }
        const pugi::xml_parse_result result = document.load_file(file.c_str());
        if (!result) {
            throw ArtError(result.description() + (" at byte " + std::to_string(result.offset)));
        }
        pugi::xml_node whole = root().prepend_child("g");
        setAttribute(whole, "id", WHOLE);
        // Moves whatever follows the new group to its end, one node at a time, which preserves the
        // drawing order.
        while (!whole.next_sibling().empty()) {
            whole.append_move(whole.next_sibling());
        }
        borrowParts(file.parent_path(), borrowers);
    });
}

void Drawing::borrowParts(const std::filesystem::path& folder, int borrowers) {
    std::map<std::string, std::filesystem::path> lenders;
    for (pugi::xml_attribute link : allAttributes(root())) {
        const std::string target = link.value();
        const std::size_t hash = target.find('#');
        // Only links of the form file#part are borrowed. Those that begin with # already point
        // into this document, and those without # name no part.
        if (!isLink(link) || hash == 0 || hash == std::string::npos) {
            continue;
        }
        const std::filesystem::path file = (folder / target.substr(0, hash)).lexically_normal();
        // In "parts/tree.svg#leaf" the prefix is "tree." and the borrowed id is "tree.leaf". Only
        // the stem counts, so two files with the same stem would share ids and are refused below.
        const std::string prefix = file.stem().string() + ".";
        // The insertion succeeds only for the first link to a lender, so each lender is loaded and
        // copied once.
        if (lenders.emplace(prefix, file).second) {
            const Drawing lender(file, borrowers + 1);
            prefixIds(lender.root(), prefix);
            // Content in defs is not drawn by itself, only where a link uses it. The copied root
            // is renamed because a nested svg element would set up a viewport of its own.
            document.document_element().append_child("defs").append_copy(lender.root()).set_name("g");
        } else if (lenders.at(prefix) != file) {
            throw ArtError("borrows from two drawings named " + file.filename().string());
        }
        const std::string id = prefix + target.substr(hash + 1);
        // Called only for its error when the lender has no such part.
        findParts(root(), id);
        link.set_value(("#" + id).c_str());
    }
}

// SVG allows commas as well as blanks between the numbers, so "0,0,64,32" reads like "0 0 64 32".
View Drawing::view() const {
    std::string numbers = root().attribute("viewBox").value();
    std::ranges::replace(numbers, ',', ' ');
    View view;
    if (!(std::istringstream(numbers) >> view.left >> view.top >> view.width >> view.height)) {
        throw ArtError("the drawing has no viewBox");
    }
    return view;
}

// The view picks the region in drawing units, and width and height set the output size: 64 by 32
// units at 128 by 64 gives two pixels per unit.
void Drawing::frame(const View& view, int width, int height) {
    const pugi::xml_node svg = document.document_element();
    setAttribute(svg, "viewBox",
                 formatNumber(view.left) + " " + formatNumber(view.top) + " " + formatNumber(view.width) + " " +
                     formatNumber(view.height));
    setAttribute(svg, "width", std::to_string(width));
    setAttribute(svg, "height", std::to_string(height));
}

std::string Drawing::svg() const {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    return stream.str();
}

// The id is passed as an XPath variable, so quotes in it cannot break the expression.
std::vector<pugi::xml_node> findParts(pugi::xml_node element, const std::string& id) {
    pugi::xpath_variable_set variables;
    variables.set("id", id.c_str());
    std::vector<pugi::xml_node> parts;
    for (const pugi::xpath_node& found : element.select_nodes("descendant-or-self::*[@id = $id]", &variables)) {
        parts.push_back(found.node());
    }
    if (parts.empty()) {
        throw ArtError("there is no part '" + id + "'");
    }
    return parts;
}

// Setting fill to blue on an element with style "fill:red;opacity:.5" leaves fill="blue" and style
// "opacity:.5;". The style is rewritten only if it held the property, and then in alphabetical
// order. Setting style itself skips this step.
void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
    element.remove_attribute(name.c_str());
    element.append_attribute(name.c_str()).set_value(value.c_str());

    std::map<std::string, std::string> properties = styleOf(element);
    if (name != "style" && properties.erase(name) > 0) {
        std::ostringstream style;
        for (const auto& [property, setting] : properties) {
            style << property << ':' << setting << ';';
        }
        element.attribute("style").set_value(style.str().c_str());
    }
}

// emplace adds the attribute only if the style has no display, so the style wins, as it does in
// SVG. Hidden ancestors are not considered.
bool isHidden(pugi::xml_node element) {
    return styleOf(element).emplace("display", element.attribute("display").value()).first->second == "none";
}

void setHidden(pugi::xml_node element, bool hidden) {
    setAttribute(element, "display", hidden ? "none" : "inline");
}

} // namespace quorvale::art
