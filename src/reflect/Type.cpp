/*
 * Sets an object's variables by name: a search through the member table finds the entry, which
 * converts the value to its own kind and writes it through its pointer into the object.
 */
#include "reflect/Type.h"

#include <algorithm>

namespace quorvale {

void Member::set(const Value& value) const {
    // The kind is the index of the pointer held, so each std::get asks for the alternative that is
    // there and cannot throw.
    switch (getKind()) {
    case ValueKind::Integer: *std::get<int*>(variable) = asInteger(value); break;
    case ValueKind::Real: *std::get<double*>(variable) = asReal(value); break;
    case ValueKind::Boolean: *std::get<bool*>(variable) = asBoolean(value); break;
    case ValueKind::Text: *std::get<std::string*>(variable) = asText(value); break;
    }
}

const Member* Type::findVariable(std::string_view variableName) const {
    const auto found = std::find_if(variables.begin(), variables.end(),
                                    [&](const Member& member) { return member.name == variableName; });
    // The pointer leads into the table itself and is good only while the vector is unchanged.
    return found == variables.end() ? nullptr : &*found;
}

void Type::set(std::string_view variableName, const Value& value) const {
    const Member* member = findVariable(variableName);
    if (member == nullptr) {
        throw NoSuchMember(std::string(name) + " has no member '" + std::string(variableName) + "'.");
    }
    member->set(value);
}

} // namespace quorvale
