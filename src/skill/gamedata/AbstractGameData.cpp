/*
 * Serves visible texts with their placeholders filled in, and copies a parsed document into the
 * derived object's members through its reflected type. bind fills the text map, so until it has
 * run getText finds no id.
 */
#include "skill/gamedata/AbstractGameData.h"

#include "debug/Debug.h"
#include "util/Text.h"

namespace quorvale {

std::string AbstractGameData::getText(std::string_view id, std::initializer_list<Value> arguments) const {
    const auto inBraces = [](std::string_view name) { return std::string("{").append(name).append("}"); };
    const auto found = textElements.find(id);
    if (found == textElements.end()) {
        return inBraces(id);
    }
    std::string text = found->second;
    int index = 0;
    // Each argument is put in over the whole text before the next: "{0} of {1}" with 3 and 5
    // becomes "3 of {1}" and then "3 of 5".
    for (const Value& argument : arguments) {
        text = replaceAll(text, inBraces(std::to_string(index++)), asText(argument));
    }
    return text;
}

void AbstractGameData::bind(std::string_view gameData, const Type& self) {
    Debug::check(!gameData.empty(), "Argument 'gameData' must not be of length 0.");
    const GameDataParser parser(gameData);
    textElements = parser.getTextElements();

    const auto isDeclared = [&](const std::string& name) {
        return Debug::check(self.findVariable(name) != nullptr, "AbstractGameData implementation '" +
                                                                    std::string(self.name) +
                                                                    "' is missing member with name '" + name + "'.");
    };
    // The seed is an attribute and not a data element, so it is set apart from the walk, and
    // tested first because the walk's handling of NoSuchMember does not cover it.
    if (isDeclared("randomSeed")) {
        self.set("randomSeed", parser.getRandomSeed());
    }
    parser.forEachDataElement([&](const std::string& name, const Value& value) {
        isDeclared(name);
        self.set(name, value); // the walk reports a missing member once more, and goes on
    });
}

} // namespace quorvale
