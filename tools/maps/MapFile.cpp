/*
 * Turns map files into records and refuses anything that departs from their format, naming the
 * file and key where it can. A bank's files are opened by number, and each text is parsed with a
 * watch for repeated keys. The name is checked next and then the objects are read in the order of
 * their numbers. That order matters, because the loop over the objects counts on the name being
 * there.
 */
#include "maps/MapFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>

namespace quorvale {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* NAME_KEY = "name";
constexpr std::size_t OBJECT_FIELDS = 7;

[[noreturn]] void refuse(const std::string& origin, const std::string& key, const std::string& fault) {
    throw MapError(origin + ": key \"" + key + "\": " + fault);
}

// The JSON reader would let the later of two equal keys win in silence.
Json parseJson(std::string_view text, const std::string& origin) {
    std::string entry;
    std::set<std::string> entries;
    std::set<std::string> fields;
    const auto watchKeys = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            entry = parsed.get<std::string>();
            fields.clear();
            if (!entries.insert(entry).second) {
                refuse(origin, entry, "it comes twice");
            }
        } else if (event == Json::parse_event_t::key && !fields.insert(parsed.get<std::string>()).second) {
            refuse(origin, entry, parsed.dump() + " comes twice");
        }
        // True tells the parser to keep the value.
        return true;
    };

    try {
        return Json::parse(text, watchKeys);
    } catch (const Json::exception& error) {
        // Before the first key there is no entry to name. After it, the message names the entry
        // last begun. The MapError of a repeated key passes by this handler, as it is no
        // Json::exception.
        if (entries.empty()) {
            throw MapError(origin + ": " + error.what());
        }
        refuse(origin, entry, error.what());
    }
}

// A code such as 2.5 equals no integer and fails at once, so the cast in readObject() loses
// nothing. MiniChili is tested by itself because it lies outside the run of the other codes.
bool isTypeCode(double code) {
    const auto is = [](MapObjectType type) { return static_cast<int>(type); };
    const bool isWhole = code == toInt32(code);
    return isWhole && ((code >= is(MapObjectType::Peg) && code <= is(MapObjectType::CarrotPartStraight)) ||
                       code == is(MapObjectType::MiniChili));
}

MapObject readObject(const Json& map, const std::string& key, const std::string& origin) {
    if (!map.contains(key)) {
        refuse(origin, key,
               "it is missing; the keys must run from \"0\" without a gap, with only \"name\" beside them");
    }
    const Json& entry = map.at(key);
    const auto number = [&](const std::string& field) {
        // An entry that is not an object contains no field, so it is refused here as well.
        if (!entry.contains(field) || !entry.at(field).is_number()) {
            refuse(origin, key, "\"" + field + "\" must be a number");
        }
        return entry.at(field).get<double>();
    };

    const double code = number("t");
    if (!isTypeCode(code)) {
        refuse(origin, key, "there is no type " + entry.at("t").dump());
    }
    // Braces evaluate from left to right, so of several bad fields the first in this order is
    // reported.
    const MapObject object{static_cast<MapObjectType>(toInt32(code)),
                           number("x"),
                           number("y"),
                           number("r"),
                           number("dx"),
                           number("dy"),
                           number("s")};
    // All seven fields have been found by now, so another size can only mean an extra one.
    if (entry.size() != OBJECT_FIELDS) {
        refuse(origin, key, "it has a field besides t, x, y, r, dx, dy and s");
    }
    return object;
}

std::string readName(const Json& map, const std::string& origin) {
    // A missing name becomes null, whose size is 0, so the test below refuses it too. The map must
    // already be known to be an object, or value() would throw.
    const Json entry = map.value(NAME_KEY, Json());
    if (entry.size() != 1 || !entry.contains(NAME_KEY) || !entry.at(NAME_KEY).is_string()) {
        refuse(origin, NAME_KEY, "it must hold {\"name\": TEXT}");
    }
    return entry.at(NAME_KEY).get<std::string>();
}

// Counts the .json files and then opens that many from 0 upwards. With 0, 1 and 3 present the
// count is 3, and opening 2.json fails, which is how a gap is noticed. Any other .json file in the
// folder counts as well. A missing folder gives an empty bank.
std::vector<MapFile> readBank(const fs::path& folder) {
    std::vector<MapFile> bank;
    if (!fs::is_directory(folder)) {
        return bank;
    }
    const auto isMap = [](const fs::directory_entry& file) { return file.path().extension() == ".json"; };
    const auto slots = std::count_if(fs::directory_iterator(folder), fs::directory_iterator(), isMap);
    for (int slot = 0; slot < slots; ++slot) {
        bank.push_back(readMap(folder / (std::to_string(slot) + ".json")));
    }
    return bank;
}

} // namespace

MapFile parseMap(std::string_view text, const std::string& origin) {
    const Json map = parseJson(text, origin);
    if (!map.is_object()) {
        throw MapError(origin + ": a map must be a JSON object");
    }
    MapFile file{readName(map, origin), {}};
    // readName() has proved that "name" exists, so the size is at least 1 and the subtraction
    // cannot wrap. With three keys, "0" and "1" must be the other two; a stray key leaves one of
    // the expected numbers missing.
    for (std::size_t key = 0; key < map.size() - 1; ++key) {
        file.objects.push_back(readObject(map, std::to_string(key), origin));
    }
    return file;
}

MapFile readMap(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw MapError(file.string() + ": cannot be read");
    }
    return parseMap(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

MapFileBanks readBanks(const fs::path& folder) {
    MapFileBanks banks;
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        // The folders count from 1, so bank1 fills index 0.
        banks[bank] = readBank(folder / ("bank" + std::to_string(bank + 1)));
    }
    return banks;
}

} // namespace quorvale
