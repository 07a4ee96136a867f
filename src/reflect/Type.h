#pragma once

// What an object tells of itself so that its variables can be set by name: its class's name and a table of its
// members. The table points into the object and must not outlive it.

#include "reflect/Value.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvale {

struct Member {
    std::string_view name;
    std::variant<int*, double*, bool*, std::string*> variable; // in the order of ValueKind

    ValueKind getKind() const { return static_cast<ValueKind>(variable.index()); }
    bool isOfSameKind(const Value& value) const { return variable.index() == value.index(); }

    // Converts the value to the member's kind.
    void set(const Value& value) const;
};

class NoSuchMember : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Type {
    std::string_view name;
    std::vector<Member> variables;

    // Null when there is no such member.
    const Member* findVariable(std::string_view variableName) const;

    // Throws NoSuchMember.
    void set(std::string_view variableName, const Value& value) const;
};

} // namespace quorvale
