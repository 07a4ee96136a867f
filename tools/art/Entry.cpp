/*
 * Turns recipe records into entries and reads their values in the right scope. expand is the way
 * in: it resolves a record, adds its definitions, multiplies it by its repetitions and applies its
 * delay. The getters evaluate a key in the entry's scope, and the visiting methods expand nested
 * records within that same scope, so inner records see the variables of outer ones. Entries point
 * to their JSON record instead of copying it.
 */
#include "art/Entry.h"

#include <algorithm>
#include <cmath>

namespace quorvale::art {
namespace {

const Json& asRecord(const Json& value) {
    if (!value.is_object()) {
        throw ArtError("expected a record in braces, not " + value.dump());
    }
    return value;
}

// Both ends of a range are included and may be formulas, rounded to whole numbers: "0..3" gives 0,
// 1, 2, 3. If the end lies below the start there are no values, and so no entries.
Json valuesToRepeat(const Json& listOrRange, const Scope& scope) {
    if (listOrRange.is_array()) {
        return listOrRange;
    }
    const std::string range = scope.text(listOrRange);
    const std::size_t dots = range.find("..");
    if (dots == std::string::npos) {
        throw ArtError("expected a list or a range such as \"0..9\", not '" + range + "'");
    }
    Json values = Json::array();
    const long last = std::lround(scope.number(range.substr(dots + 2)));
    for (long value = std::lround(scope.number(range.substr(0, dots))); value <= last; ++value) {
        values.push_back(value);
    }
    return values;
}

// Builds one scope per pair of existing scope and value; expand calls it again for each name, so
// lists of 2 and 3 values make 6 scopes. The values are resolved in each scope separately and can
// depend on names bound by earlier calls.
std::vector<Scope> repeat(const std::vector<Scope>& scopes, const std::string& name, const Json& values) {
    std::vector<Scope> repeated;
    for (const Scope& scope : scopes) {
        for (const Json& value : valuesToRepeat(scope.resolve(values), scope)) {
            repeated.push_back(scope.with(Json::object({{name, value}})));
        }
    }
    return repeated;
}

} // namespace

std::vector<Entry> Entry::expand(const Json& record, const Scope& outer) {
    Entry whole(asRecord(outer.resolve(record)), outer);
    if (whole.has("define")) {
        // Definitions come into force before "each" is read, so its lists and ranges can use them.
        whole.variables = outer.with(within("define", [&] { return asRecord(whole.value("define")); }));
    }
    // Starting from one scope gives a record without "each" exactly one entry.
    std::vector<Scope> scopes{whole.variables};
    whole.forEachMember("each", [&](const auto& name, const Json& values) { scopes = repeat(scopes, name, values); });

    std::vector<Entry> entries;
    for (const Scope& scope : scopes) {
        // Read once per repetition, so it can use the repeated variable: with i from 0 to 2, a
        // delay of i * 3 gives 0, 3 and 6.
        const double delay = Entry(*whole.record, scope).number("delay", 0);
        entries.push_back({*whole.record, scope.delayed(delay)});
    }
    return entries;
}

// "each" and "define" pass because expand handles them for any record. "delay" does not, so
// callers that accept it must list it.
void Entry::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& member : record->items()) {
        const std::string& key = member.key();
        if (key != "each" && key != "define" && std::ranges::find(keys, key) == keys.end()) {
            throw ArtError("unknown key '" + key + "'");
        }
    }
}

double Entry::number(const std::string& key) const {
    return within(key, [&] { return variables.number(value(key)); });
}

// The fallback covers only a missing key; a value that is present but cannot be read still throws.
double Entry::number(const std::string& key, double otherwise) const {
    return has(key) ? number(key) : otherwise;
}

std::string Entry::text(const std::string& key) const {
    return within(key, [&] { return variables.text(value(key)); });
}

std::string Entry::text(const std::string& key, const std::string& otherwise) const {
    return has(key) ? text(key) : otherwise;
}

std::vector<double> Entry::numbers(const std::string& key) const {
    std::vector<double> result;
    for (const Json& item : list(key)) {
        result.push_back(within(key, [&] { return variables.number(item); }));
    }
    return result;
}

std::vector<double> Entry::numbers(const std::string& key, std::size_t count) const {
    std::vector<double> result = numbers(key);
    if (result.size() != count) {
        throw ArtError(key + ": expected a list of " + std::to_string(count) + " numbers");
    }
    return result;
}

// Even a single record goes through expand, so an "each" in it calls the visitor several times.
void Entry::forRecord(const std::string& key, const Visitor& visit) const {
    if (has(key)) {
        within(key, [&] { std::ranges::for_each(expand(value(key), variables), visit); });
    }
}

void Entry::forEachInList(const std::string& key, const Visitor& visit) const {
    if (!has(key)) {
        return;
    }
    const Json& items = list(key);
    for (std::size_t index = 0; index < items.size(); ++index) {
        within(key + "[" + std::to_string(index) + "]",
               [&] { std::ranges::for_each(expand(items[index], variables), visit); });
    }
}

// Member names are evaluated as text in this scope, but values are passed on as written, for the
// visitor to resolve in whichever scope it needs.
void Entry::forEachMember(const std::string& key,
                          const std::function<void(const std::string&, const Json&)>& visit) const {
    if (!has(key)) {
        return;
    }
    within(key, [&] {
        for (const auto& member : asRecord(value(key)).items()) {
            within(member.key(), [&] { visit(variables.text(member.key()), member.value()); });
        }
    });
}

// The message leaves the key out because callers wrap this call in within(key).
const Json& Entry::value(const std::string& key) const {
    if (!has(key)) {
        throw ArtError("is missing");
    }
    return variables.resolve((*record)[key]);
}

// Names the key in its own message, since numbers and forEachInList call it outside within.
const Json& Entry::list(const std::string& key) const {
    if (!has(key) || !value(key).is_array()) {
        throw ArtError(key + ": expected a list");
    }
    return value(key);
}

Placement::Placement(const Entry& entry)
    : x(entry.number("x", 0)),
      y(entry.number("y", 0)),
      turn(entry.number("turn", 0)),
      scaleX(entry.number("scaleX", 1)),
      scaleY(entry.number("scaleY", 1)) {
    const double scale = entry.number("scale", 1);
    const double squash = entry.number("squash", 1);
    if (squash <= 0) {
        throw ArtError("squash: must be above 0");
    }
    // Squash stretches one axis by as much as it shrinks the other, which keeps the area: scale 2
    // with squash 1.25 gives factors of 2.5 and 1.6, whose product is still 4.
    scaleX *= scale * squash;
    scaleY *= scale / squash;
}

} // namespace quorvale::art
