#pragma once

// The base of a game's typed view of the host's document. The derived class names its members, among them an integer
// "randomSeed", and each is set from the data element of the same name; the visible texts are served by id.

#include "reflect/Type.h"
#include "skill/gamedata/GameDataParser.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvale {

class AbstractGameData {
public:
    // Argument i takes the place of every "{i}". An id without a text gives the id in braces.
    std::string getText(std::string_view id, std::initializer_list<Value> arguments = {}) const;

protected:
    // For the body of the derived constructor, where the members exist. Throws what the parser throws.
    void bind(std::string_view gameData, const Type& self);

private:
    TextMap textElements;
};

} // namespace quorvale
