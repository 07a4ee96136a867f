#pragma once

// Reads the map files. A file is one JSON object: the board objects under the keys "0" to "N-1", in any order, each
// with exactly the numbers t, x, y, r, dx, dy and s; and the level's name under "name", as {"name": "..."}.

#include "levels/MapRecord.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

// Its message names the file and, where there is one, the key at fault.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MapFile {
    std::string name;
    std::vector<MapObject> objects;

    // Points into this file.
    [[nodiscard]] MapRecord record() const { return {name, objects}; }
};

using MapFileBanks = std::array<std::vector<MapFile>, MAP_BANK_COUNT>;

// These throw MapError. `origin` is what the message calls the text.
[[nodiscard]] MapFile parseMap(std::string_view text, const std::string& origin);
[[nodiscard]] MapFile readMap(const std::filesystem::path& file);
// From bank1/0.json to bank9/N.json. A bank may be missing, but not a slot before another: that would shift the draws.
[[nodiscard]] MapFileBanks readBanks(const std::filesystem::path& folder);

} // namespace quorvale
