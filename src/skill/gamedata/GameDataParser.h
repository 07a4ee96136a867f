#pragma once

// Reads the document that the host hands to a session: one top element with a "randomseed" attribute, whose children
// are the visible texts ("text" elements, keyed by "id") and the data elements (everything else, keyed by name).
// The document comes from outside: no entity that it declares is expanded, and no file is ever opened for it.

#include "reflect/Type.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace quorvale {

using TextMap = std::map<std::string, std::string, std::less<>>;

class GameDataParser {
public:
    static constexpr int NOT_PARSED = -1;

    // The empty text is not parsed.
    explicit GameDataParser(std::string_view document = {});

    // Throws std::runtime_error for a text that is not well-formed XML.
    void parse(std::string_view document);

    int getRandomSeed() const { return randomSeed; }
    const TextMap& getDataElements() const { return dataElements; }
    const TextMap& getTextElements() const { return textElements; }

    ValueKind getDataElementType(std::string_view name) const;
    std::string getAsString(std::string_view name) const;
    int getAsInt(std::string_view name) const;
    double getAsNumber(std::string_view name) const;
    bool getAsBoolean(std::string_view name) const;

    // Each element with the value of its own kind.
    void forEachDataElement(const std::function<void(const std::string& name, const Value& value)>& callback) const;
    void writeDataElementsToObject(const Type& target) const;

private:
    void readElement(const pugi::xml_node& element);

    int randomSeed = NOT_PARSED;
    TextMap dataElements;
    TextMap textElements;
};

} // namespace quorvale
