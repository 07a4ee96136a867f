#pragma once

// An SVG document that stands alone: whatever it borrows from other drawings has been copied into it.

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvale::art {

// A region of a drawing, in its own units.
struct View {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class Drawing {
public:
    // The id of the group that holds everything.
    static constexpr const char* WHOLE = "*";

    explicit Drawing(const std::filesystem::path& file) : Drawing(file, 0) {}

    [[nodiscard]] pugi::xml_node root() const { return document.document_element(); }
    [[nodiscard]] View view() const;
    void frame(const View& view, int width, int height);
    [[nodiscard]] std::string svg() const;

private:
    Drawing(const std::filesystem::path& file, int borrowers);

    void borrowParts(const std::filesystem::path& folder, int borrowers);

    pugi::xml_document document;
};

// The element itself counts too. Copies of a part share their ids, so there may be several; none is an error.
std::vector<pugi::xml_node> findParts(pugi::xml_node element, const std::string& id);

// Also takes the property out of the element's style, where it would win over the attribute.
void setAttribute(pugi::xml_node element, const std::string& name, const std::string& value);

bool isHidden(pugi::xml_node element);
void setHidden(pugi::xml_node element, bool hidden);

} // namespace quorvale::art
