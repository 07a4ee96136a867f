/*
 * Loads the document with pugixml, has its shape checked through Debug, and sorts the children of
 * the top element into two maps of plain text. Conversion waits until a value is asked for: the
 * typed getters go through getAsString and name the kind they want, while forEachDataElement
 * leaves the kind to readValue. writeDataElementsToObject is that same walk with a member lookup.
 */
#include "skill/gamedata/GameDataParser.h"

#include "debug/Debug.h"
#include "util/NumberText.h"
#include "util/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace quorvale {
namespace {

// Line ends are left as they are, since a lone carriage return has to stay. Read as a fragment, a document of
// nothing but comments is no error of the reader's: the seed's assertions report it.
constexpr unsigned XML_OPTIONS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_fragment | pugi::parse_ws_pcdata;

bool isElement(const pugi::xml_node& node) {
    return node.type() == pugi::node_element;
}

// Joins the text and CDATA pieces directly below the node and trims the result, not the pieces:
// "a" followed by a CDATA section " b" gives "a b". A nested element has no value of its own and
// adds nothing.
std::string contentOf(const pugi::xml_node& element) {
    std::string content;
    for (const pugi::xml_node& child : element) {
        content += child.value();
    }
    return std::string(trim(content));
}

void load(pugi::xml_document& xml, std::string_view document) {
    const std::string refusal = "The game-data document is not XML: ";
    const auto result = xml.load_buffer(document.data(), document.size(), XML_OPTIONS, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(refusal + result.description() + " at byte " + std::to_string(result.offset) + ".");
    }
    // Fragment parsing accepts text beside the top element, so it has to be refused here. Blanks
    // and line ends there are trimmed away and pass.
    if (!contentOf(xml).empty()) {
        throw std::runtime_error(refusal + "there is text outside the top element.");
    }
}

} // namespace

GameDataParser::GameDataParser(std::string_view document) {
    if (!document.empty()) {
        parse(document);
    }
}

void GameDataParser::parse(std::string_view document) {
    Debug::check(!document.empty(), "GameData string must not be of 0 length.");
    // Everything is reset before loading, so when load throws, the parser holds no remains of an
    // earlier document.
    randomSeed = NOT_PARSED;
    dataElements.clear();
    textElements.clear();

    pugi::xml_document xml;
    load(xml, document);
    // A fragment may have no top element or several without a parse error; this count reports
    // both.
    Debug::check(std::count_if(xml.begin(), xml.end(), isElement) == 1, "Game data XML must only have 1 root child.");

    const pugi::xml_node top = xml.document_element();
    const pugi::xml_attribute seed = top.attribute("randomseed");
    Debug::check(!seed.empty(), "Game data XML must have root attribute with name 'randomseed'.");
    // A missing or unreadable seed becomes 0, so the check below reports it as well.
    randomSeed = readLeadingInteger(seed.value()).value_or(0);
    Debug::check(randomSeed != 0, "Attribute randomseed must not be 0.");

    for (const pugi::xml_node& child : top) {
        if (isElement(child)) {
            readElement(child);
        }
    }
}

void GameDataParser::readElement(const pugi::xml_node& element) {
    Debug::check(element.find_child(isElement).empty(), "Game data element must not have complex content.");
    if (std::string_view(element.name()) != "text") {
        // When a data element's name is repeated, the later content replaces the earlier, whereas
        // a repeated text id is reported.
        dataElements[element.name()] = contentOf(element);
        return;
    }
    const pugi::xml_attribute attribute = element.attribute("id");
    const std::string id = attribute.value();
    Debug::check(!attribute.empty(), "Text must contain attribute 'id'.");
    Debug::check(!id.empty(), "Value of text element attribute 'id' must not be of 0 length.");
    Debug::check(!textElements.contains(id), "Multiple text elements must not have the same value for attribute 'id'.");
    // The parser leaves line ends alone, so pairs are reduced here, for texts only: "a\r\nb\rc"
    // becomes "a\nb\rc".
    textElements[id] = replaceAll(contentOf(element), "\r\n", "\n");
}

std::string GameDataParser::getAsString(std::string_view name) const {
    const auto found = dataElements.find(name);
    if (found == dataElements.end()) {
        Debug::fail("No data element with name '" + std::string(name) + "' exists.");
        return {};
    }
    return found->second;
}

ValueKind GameDataParser::getDataElementType(std::string_view name) const {
    return kindOfText(getAsString(name));
}

int GameDataParser::getAsInt(std::string_view name) const {
    // The kind asked for must match the type taken out, since std::get throws
    // std::bad_variant_access on a mismatch.
    return std::get<int>(readValue(getAsString(name), ValueKind::Integer));
}

double GameDataParser::getAsNumber(std::string_view name) const {
    return std::get<double>(readValue(getAsString(name), ValueKind::Real));
}

bool GameDataParser::getAsBoolean(std::string_view name) const {
    return std::get<bool>(readValue(getAsString(name), ValueKind::Boolean));
}

void GameDataParser::forEachDataElement(const std::function<void(const std::string&, const Value&)>& callback) const {
    for (const auto& [name, text] : dataElements) {
        // The try block lies inside the loop, so one unknown member is reported and the walk goes
        // on. Other exceptions end it. Elements come in the order of their names, not of the
        // document.
        try {
            callback(name, readValue(text));
        } catch (const NoSuchMember& error) {
            Debug::fail(std::string("Callback function threw NoSuchMember: ") + error.what());
        }
    }
}

void GameDataParser::writeDataElementsToObject(const Type& target) const {
    forEachDataElement([&](const std::string& name, const Value& value) {
        if (const Member* member = target.findVariable(name)) {
            member->set(value);
        } else {
            Debug::fail("Target object must have assignable property with name '" + name + "'.");
        }
    });
}

} // namespace quorvale
