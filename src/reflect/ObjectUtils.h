#pragma once

// Two questions about objects in general.

#include <typeindex>

namespace quorvale::ObjectUtils {

// The most derived class of the object.
template <typename Object>
std::type_index getClass(const Object& object) {
    return typeid(object);
}

// The first of the objects that is present, or null.
template <typename Object, typename... Others>
Object* firstNonNull(Object* first, Others... others) {
    ((first = first != nullptr ? first : others), ...);
    return first;
}

} // namespace quorvale::ObjectUtils
