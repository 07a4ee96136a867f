#pragma once

// One record of a recipe (an image, a pose, a clip, a child) with the scope in which its values are read. Errors name
// the key. An entry refers to the recipe's document, which must outlive it.

#include "art/ArtError.h"
#include "art/Json.h"
#include "art/Scope.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale::art {

class Entry {
public:
    using Visitor = std::function<void(const Entry&)>;

    // One entry for every combination of the record's "each", with its "define" and its "delay" in force.
    static std::vector<Entry> expand(const Json& record, const Scope& outer);

    // Refuses all keys but these, "each" and "define".
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    [[nodiscard]] Entry at(Moment moment) const { return {*record, variables.at(moment)}; }
    [[nodiscard]] const Scope& scope() const { return variables; }
    [[nodiscard]] bool has(const std::string& key) const { return record->contains(key); }

    [[nodiscard]] double number(const std::string& key) const;
    [[nodiscard]] double number(const std::string& key, double otherwise) const;
    [[nodiscard]] std::string text(const std::string& key) const;
    [[nodiscard]] std::string text(const std::string& key, const std::string& otherwise) const;
    [[nodiscard]] std::vector<double> numbers(const std::string& key) const;
    [[nodiscard]] std::vector<double> numbers(const std::string& key, std::size_t count) const;

    // These do nothing if the key is missing.
    void forRecord(const std::string& key, const Visitor& visit) const;
    void forEachInList(const std::string& key, const Visitor& visit) const;
    void forEachMember(const std::string& key, const std::function<void(const std::string&, const Json&)>& visit) const;

private:
    Entry(const Json& record, Scope variables) : record(&record), variables(std::move(variables)) {}

    [[nodiscard]] const Json& value(const std::string& key) const;
    [[nodiscard]] const Json& list(const std::string& key) const;

    const Json* record;
    Scope variables;
};

// What a pose and a clip's child have in common: scaled, then turned (degrees), then moved.
struct Placement {
    explicit Placement(const Entry& entry);

    double x;
    double y;
    double turn;
    double scaleX;
    double scaleY;
};

} // namespace quorvale::art
